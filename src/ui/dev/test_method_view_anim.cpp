/*
 * Tries out a view's opening and closing and logs each stage. OpenView1 and CloseView1 start the
 * action and then await its stages in order, while listeners added in OnCreate log the same view's
 * events with its status, so the two accounts can be compared in the log.
 */
#include "ui/dev/test_method_view_anim.hpp"

#include <fmt/format.h>

#include "ui/popups/popup_notify_small.hpp"
#include "ui/views/view_resources.hpp"

namespace game {

Routine TestMethodViewAnim::OpenView1() {
    viewAnim1->Open();
    co_await viewAnim1->WaitOpen();
    Log::Info("Wait open");
    co_await viewAnim1->WaitOpened();
    Log::Info("Wait opened");
}

Routine TestMethodViewAnim::CloseView1() {
    viewAnim1->CloseDelay(2);
    co_await viewAnim1->WaitClose();
    Log::Info("Wait close");
    co_await viewAnim1->WaitClosed();
    Log::Info("Wait closed");
}

void TestMethodViewAnim::OpenForce(std::string_view viewName) const {
    ViewResources::Instance().OpenViewForce(viewName);
}

void TestMethodViewAnim::OpenNotifySmall() const {
    PopupNotifySmall::Default().Show("Hello", "This is the small popup, with a text long enough to be wrapped.");
}

void TestMethodViewAnim::OnCreate() {
    const auto log = [this](Event<ViewAnim&>& point, const char* name) {
        point.Add(this, [name](ViewAnim& view) {
            Log::Info(fmt::format("ViewAnim 1 {}: {}", name, ToString(view.GetViewStatus())));
        });
    };
    // viewAnim1 must be set before this component is created, since it is used here without a
    // test.
    ViewEvent& events = viewAnim1->ViewEvent();
    // Pass string literals as names: the listener keeps just the pointer, and it outlives this
    // function.
    log(events.OnOpen, "open");
    log(events.OnOpened, "opened");
    log(events.OnClose, "close");
    log(events.OnClosed, "closed");
}

}  // namespace game
