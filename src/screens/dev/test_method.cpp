/*
 * Opens the prize popup on a key press, and sends the outcome of a trial login to the log alone.
 */
#include "screens/dev/test_method.hpp"

#include "engine/input/input.hpp"
#include "screens/rewards/popup_prize_manager_v2.hpp"
#include "services/social/fb_api.hpp"

namespace game {

void TestMethod::LoginFB() {
    // The result handed to the callback is ignored; the line logged comes from the API's own state
    // at that moment.
    FB_API::Instance().Login({this, [](const sdk::Facebook::LoginResult&) {
                                  Log::Info(FB_API::Instance().IsLoggedIn() ? "login fb: True" : "login fb: False");
                              }});
}

void TestMethod::OnFrame() {
    if (State<engine::Input>().WentDown(engine::Key::Digit1)) PopupPrizeManagerV2::Instance().viewAnim->Open();
}

}  // namespace game
