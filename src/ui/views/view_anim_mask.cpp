/*
 * Forwards requests to the masked view, delay included, and copies its status and notifications
 * back through listeners. These are added before the first request goes on, so that its start is
 * heard.
 */
#include "ui/views/view_anim_mask.hpp"

namespace game {

void ViewAnimMask::OpenInternal(float duration, float delay, bool fireEvent) {
    InitIfNot();
    m_viewAnimToMask->Open(duration, delay, fireEvent);
}

void ViewAnimMask::CloseInternal(float duration, float delay, bool fireEvent) {
    InitIfNot();
    m_viewAnimToMask->Close(duration, delay, fireEvent);
}

void ViewAnimMask::InitIfNot() {
    if (std::exchange(m_initted, true)) return;
    auto& events = m_viewAnimToMask->ViewEvent();
    Follow(events.OnOpen, ViewStatus::Opening);
    Follow(events.OnOpened, ViewStatus::Opened);
    Follow(events.OnClose, ViewStatus::Closing);
    Follow(events.OnClosed, ViewStatus::Closed);
}

void ViewAnimMask::Follow(Event<ViewAnim&>& point, ViewStatus status) {
    point.Add(this, [this, status](ViewAnim& masked) {
        // The status comes first, so that the mask's listeners read the new one. They are handed
        // the masked view, not the mask.
        SetViewStatus(status);
        Raise(status, masked);
    });
}

}  // namespace game
