/*
 * Registers an active selecter for its view's opening and only then runs its own wiring;
 * AnnounceUnlock toasts an unlock.
 */
#include "screens/setup/selecters/selecter.hpp"

#include "ui/toasts/toast_multiple.hpp"

namespace game {

void Selecter::AnnounceUnlock(const char* noun) {
    ToastMultiple::Show(fmt::format("Unlock {} success!", noun));
}

void Selecter::OnCreate() {
    if (!active) return;
    viewAnimRoot->ViewEvent().OnOpen.Add(this, &Selecter::OnViewOpen);
    Wire();
}

}  // namespace game
