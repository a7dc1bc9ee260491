/*
 * Creates the objects that carry the game's services, one child for each manager, and describes
 * the object that counts the time played. The services are added at once, whereas the time counter
 * is returned as a template for the caller to create later.
 */
#include "content/service_managers.hpp"

#include "data/history/time_online_manager.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "services/firebase/firebase_manager.hpp"
#include "services/remote_config/remote_config_manager.hpp"
#include "tracking/analytics_log_money_on_changed.hpp"

namespace game {

void AddServiceManagers(SceneObject& root) {
    root.AddChild("Firebase Manager").Add<FirebaseManager>();
    root.AddChild("Remote Config Manager").Add<RemoteConfigManager>();

    SceneObject& analytics = root.AddChild("Analytics Manager");
    auto& manager = analytics.Add<AnalyticsManager>();
    // Both analysts live on the manager's own object, so they share its lifetime.
    manager.listAnalyst = {analytics.Add<FirebaseAnalyst>(), analytics.Add<EngineAnalyst>()};
    analytics.Add<AnalyticsLogMoneyOnChanged>();
}

Template TimeOnlineTemplate() {
    return {"Time Online", [](SceneObject& root) {
                root.Add<TimeOnlineManager>();
                root.Add<DefineActionPerformedWhenResetDay>();
            }};
}

}  // namespace game
