/*
 * Runs a view through its statuses: a request sets Opening or Closing, tells the listeners and
 * hands the animation to the subclass, whose callback sets Opened or Closed and tells them again.
 * The status changes before each notification, so a listener may already start the opposite
 * transition, and the request that raised it then stops.
 */
#include "ui/views/view_anim.hpp"

namespace game {
namespace {

std::size_t IndexOf(ViewStatus status) {
    return static_cast<std::size_t>(status);
}

}  // namespace

std::string_view ToString(ViewStatus status) {
    constexpr std::array kNames{"Opening", "Opened", "Closing", "Closed"};
    // `Null` is -1 and has no place in the table, so it is answered first.
    return status == ViewStatus::Null ? "Null" : kNames.at(IndexOf(status));
}

void ViewAnim::Reverse() {
    IsOpeningOrOpened() ? Close() : Open();
}

void ViewAnim::OpenInternal(float duration, float delay, bool fireEvent) {
    // The status is looked at only when the request is due, so one that was redundant when made
    // can still take effect.
    if (delay != 0) {
        const Callback<> request{this, [=, this] { OpenInternal(duration, 0, fireEvent); }};
        return ThreadUtility::ExecuteInMainThread(request, delay, m_ignoreTimeScale);
    }
    // A view without a status takes the closed pose first, so that the open animation has a place
    // to start from.
    if (m_viewStatus == ViewStatus::Null) ExecuteCloseInstant();
    if (IsOpeningOrOpened()) return;

    // Set before the activation: if that runs `OnEnable`, the first action no longer finds `Null`
    // and stays out.
    m_viewStatus = ViewStatus::Opening;
    GetViewObject().SetActive(true);
    if (fireEvent) Raise(ViewStatus::Opening, *this);
    if (!IsOpening()) return;  // A listener has turned it round.

    if (duration > 0 && GetViewObject().IsActive()) {
        ExecuteOpen(duration, {this, [=, this] { FinishOpen(fireEvent); }});
    } else {
        ExecuteOpenInstant();
        FinishOpen(fireEvent);
    }
}

void ViewAnim::CloseInternal(float duration, float delay, bool fireEvent) {
    if (delay != 0) {
        const Callback<> request{this, [=, this] { CloseInternal(duration, 0, fireEvent); }};
        return ThreadUtility::ExecuteInMainThread(request, delay, m_ignoreTimeScale);
    }
    if (m_viewStatus == ViewStatus::Null) ExecuteOpenInstant();
    if (IsClosingOrClosed()) return;

    m_viewStatus = ViewStatus::Closing;
    if (fireEvent) Raise(ViewStatus::Closing, *this);
    if (!IsClosing()) return;

    if (duration > 0 && GetViewObject().IsActive()) {
        ExecuteClose(duration, {this, [=, this] { FinishClose(fireEvent); }});
    } else {
        ExecuteCloseInstant();
        FinishClose(fireEvent);
    }
}

void ViewAnim::Raise(ViewStatus status, ViewAnim& subject) {
    // The statuses and `kPoints` share one order: `Closing` is 2 and picks `OnClose`.
    const auto point = game::ViewEvent::kPoints.at(IndexOf(status));
    const bool passed = RaisePoint(m_viewEvent.*point, m_viewActionOnce.*point, subject);
    // Taken out before it is finished, so that a wait begun by its continuation gets a new token.
    // It is finished after the listeners, and only if none of them threw.
    const auto token = std::exchange(m_pendingTokens.at(IndexOf(status)), std::nullopt);
    if (token && passed) token->SetFinished();
}

void ViewAnim::RunFirstAction(WhenType moment) {
    if (m_viewStatus != ViewStatus::Null || m_firstAction.m_when != moment) return;
    const auto [when, type, fireEvent, delay] = m_firstAction;
    switch (type) {
        case FirstAction::ActionType::Open:
            return OpenInternal(m_openDuration, delay, fireEvent);
        case FirstAction::ActionType::OpenInstant:
            return OpenInternal(0, delay, fireEvent);
        case FirstAction::ActionType::Close:
            return CloseInternal(m_closeDuration, delay, fireEvent);
        case FirstAction::ActionType::CloseInstant:
            return CloseInternal(0, delay, fireEvent);
    }
}

void ViewAnim::FinishOpen(bool fireEvent) {
    m_viewStatus = ViewStatus::Opened;
    if (fireEvent) Raise(ViewStatus::Opened, *this);
}

void ViewAnim::FinishClose(bool fireEvent) {
    m_viewStatus = ViewStatus::Closed;
    // Done before the notification, so that a listener which opens the view again is not undone.
    if (m_disableWhenClosed) GetViewObject().SetActive(false);
    if (fireEvent) Raise(ViewStatus::Closed, *this);
}

TokenWait<> ViewAnim::Wait(ViewStatus status, bool passed) {
    if (passed) return TokenWait<>::CreateFinished();
    // Those who wait for the same status share one token until `Raise` takes it.
    auto& pending = m_pendingTokens.at(IndexOf(status));
    return pending ? *pending : pending.emplace();
}

}  // namespace game
