#pragma once

#include <any>
#include <array>
#include <optional>
#include <string_view>

#include "core/async/token_wait.hpp"
#include "ui/views/view_events.hpp"

namespace game {

class ViewAnim;

enum class ViewStatus { Null = -1, Opening, Opened, Closing, Closed };

std::string_view ToString(ViewStatus status);

/// What a view does by itself, unless it is opened or closed earlier.
struct FirstAction {
    enum class ActionType { Open, OpenInstant, Close, CloseInstant };

    WhenType m_when = WhenType::BeforeFirstFrame;
    ActionType m_actionType = ActionType::Open;
    bool m_fireEvent = true;
    float m_delay = 0;  ///< Seconds.
};

/// For callers that pass a way of opening around.
struct OpenOption {
    float duration = 0.5f;
    bool fireEvent = true;
    std::any extendedData;
};

/// For callers that pass a way of closing around.
struct CloseOption {
    float duration = 0.5f;
    bool fireEvent = true;
    bool disableWhenClosed = true;
    std::any extendedData;
};

using ViewEvent = TransitionEvents<ViewAnim>;
using ViewAction = TransitionEvents<ViewAnim>;

/// The base of every screen, popup and toast: it opens and closes, and tells of the start and the end of each. A
/// request for the way it is already going is ignored; the opposite one takes over, and the first then never reports
/// its end. A silent transition raises nothing, and leaves tokens and one-shot listeners waiting.
class ViewAnim : public Component {
public:
    float m_openDuration = 0.5f;   ///< Seconds.
    float m_closeDuration = 0.5f;  ///< Seconds.
    bool m_disableWhenClosed = true;
    bool m_ignoreTimeScale = true;  ///< Delays count real time.
    FirstAction m_firstAction;

    float OpenDuration() const { return m_openDuration; }
    float CloseDuration() const { return m_closeDuration; }
    game::ViewEvent& ViewEvent() { return m_viewEvent; }
    /// Listeners that hear one occurrence.
    ViewAction& ViewActionOnce() { return m_viewActionOnce; }

    ViewStatus GetViewStatus() const { return m_viewStatus; }
    bool IsOpening() const { return m_viewStatus == ViewStatus::Opening; }
    bool IsOpened() const { return m_viewStatus == ViewStatus::Opened; }
    bool IsClosing() const { return m_viewStatus == ViewStatus::Closing; }
    bool IsClosed() const { return m_viewStatus == ViewStatus::Closed; }
    bool IsOpeningOrOpened() const { return IsOpening() || IsOpened(); }
    bool IsClosingOrClosed() const { return IsClosing() || IsClosed(); }

    /// What is shown and hidden.
    virtual SceneObject& GetViewObject() const { return GetObject(); }

    void Open() { OpenInternal(m_openDuration, 0, true); }
    void Open(float duration, float delay, bool fireEvent) { OpenInternal(duration, delay, fireEvent); }
    void OpenSilent() { OpenInternal(m_openDuration, 0, false); }
    void OpenInstant() { OpenInternal(0, 0, true); }
    void OpenInstantSilent() { OpenInternal(0, 0, false); }
    void OpenDelay(float delay) { OpenInternal(m_openDuration, delay, true); }
    void OpenDelaySilent(float delay) { OpenInternal(m_openDuration, delay, false); }
    void OpenInstantDelay(float delay) { OpenInternal(0, delay, true); }
    void OpenInstantDelaySilent(float delay) { OpenInternal(0, delay, false); }
    void OpenInDuration(float duration) { OpenInternal(duration, 0, true); }
    void OpenInDurationSilent(float duration) { OpenInternal(duration, 0, false); }

    void Close() { CloseInternal(m_closeDuration, 0, true); }
    void Close(float duration, float delay, bool fireEvent) { CloseInternal(duration, delay, fireEvent); }
    void CloseSilent() { CloseInternal(m_closeDuration, 0, false); }
    void CloseInstant() { CloseInternal(0, 0, true); }
    void CloseInstantSilent() { CloseInternal(0, 0, false); }
    void CloseDelay(float delay) { CloseInternal(m_closeDuration, delay, true); }
    void CloseDelaySilent(float delay) { CloseInternal(m_closeDuration, delay, false); }
    void CloseInstantDelay(float delay) { CloseInternal(0, delay, true); }
    void CloseInstantDelaySilent(float delay) { CloseInternal(0, delay, false); }
    void CloseInDuration(float duration) { CloseInternal(duration, 0, true); }
    void CloseInDurationSilent(float duration) { CloseInternal(duration, 0, false); }

    void Reverse();

    /// Finished already if the view has passed that point on its present way.
    TokenWait<> WaitOpen() { return Wait(ViewStatus::Opening, IsOpeningOrOpened()); }
    TokenWait<> WaitOpened() { return Wait(ViewStatus::Opened, IsOpened()); }
    TokenWait<> WaitClose() { return Wait(ViewStatus::Closing, IsClosingOrClosed()); }
    TokenWait<> WaitClosed() { return Wait(ViewStatus::Closed, IsClosed()); }

protected:
    void OnCreate() override { RunFirstAction(WhenType::WhenCreated); }
    void OnEnable() override { RunFirstAction(WhenType::OnFirstEnable); }
    void OnStart() override { RunFirstAction(WhenType::BeforeFirstFrame); }

    /// Each of the four stops the running animation without calling its `onFinished`.
    virtual void ExecuteOpen(float duration, Callback<> onFinished) = 0;
    virtual void ExecuteOpenInstant() = 0;
    virtual void ExecuteClose(float duration, Callback<> onFinished) = 0;
    virtual void ExecuteCloseInstant() = 0;

    /// Every request comes through here, and a delayed one comes again when it is due.
    virtual void OpenInternal(float duration, float delay, bool fireEvent);
    virtual void CloseInternal(float duration, float delay, bool fireEvent);

    void SetViewStatus(ViewStatus status) { m_viewStatus = status; }
    /// Tells the listeners of the point at which `status` is entered.
    void Raise(ViewStatus status, ViewAnim& subject);

private:
    void RunFirstAction(WhenType moment);
    void FinishOpen(bool fireEvent);
    void FinishClose(bool fireEvent);
    TokenWait<> Wait(ViewStatus status, bool passed);

    game::ViewEvent m_viewEvent;
    ViewAction m_viewActionOnce;
    ViewStatus m_viewStatus = ViewStatus::Null;
    std::array<std::optional<TokenWait<>>, 4> m_pendingTokens;  ///< By the status that they wait for.
};

}  // namespace game
