/*
 * Brings a test up to a logged-in guest: the engine starts first, then LogIn adds the service
 * managers and runs until the login has finished. A restart goes through the same LogIn.
 */
#include "support/player_test.hpp"

#include "content/content.hpp"
#include "content/service_managers.hpp"
#include "save/rira_daduv.hpp"
#include "services/analytics/analytics_config_library.hpp"

namespace game {

void PlayerTest::SetUp() {
    StartEngine();
    LogIn();
}

void PlayerTest::BeforeStart() {
    RegisterContent();
    AnalyticsConfigLibrary::AutoInitAnalyticsConfigLibrary();
}

void PlayerTest::RestartAndLogIn() {
    Restart();
    LogIn();
}

void PlayerTest::LogIn() {
    SceneObject::Create("Services", nullptr, AddServiceManagers);
    const auto login = RiraDaduv::LoginAsyncWithAutoPassword("guest", true);
    // The result is read only after this wait has succeeded.
    ASSERT_TRUE(RunUntil([&] { return login.IsFinished(); }));
    ASSERT_TRUE(login.Result());
}

}  // namespace game
