/*
 * Covers a scene change with a loading view. Begin stores the request and opens the view; once
 * that is open, a routine loads the scene, reports progress, lets it activate, waits out the
 * minimum time and closes the view, and OnViewClosed announces the end. If activation is withheld,
 * the routine stops after load done, and SetAllowSceneActivation activates the scene and closes
 * the view. Listeners for start, done and end, both the instance's and the shared ones, are
 * dropped as they are called.
 */
#include "ui/transition/scene_transitioner.hpp"

#include <fmt/format.h>

#include "core/single_instance.hpp"
#include "core/util/action_invoke_extension.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/progress_indicator.hpp"
#include "ui/settings_asset.hpp"
#include "ui/views/view_anim.hpp"

namespace game {
namespace {

// Frames that pass after activation is allowed before either routine goes on, so the view does not
// close at once over a scene that is just starting.
constexpr int kActivationFrames = 10;

// Tags that need no definition: each gives its layout a separate single-instance slot, beside the
// void one of the default.
struct PortraitRole;
struct LandscapeRole;

template <class Role>
bool Claim(SceneTransitioner& transitioner, std::string_view role) {
    const auto line = fmt::format("<color=red>Chỉ được có 1 SceneTransitioner {} tồn tại ---> Xóa</color>", role);
    return SingleInstance<SceneTransitioner, Role>::Claim(transitioner, Lifetime::Application, line);
}

/// Calls the listeners until one throws, and drops them all.
void Spend(SceneTransitioner::LoadEvent& event, const std::string& sceneName) {
    // The list is emptied before the first listener runs, so one that is added during the call is
    // kept for the next occurrence.
    std::exchange(event, {}).InvokeUnguarded(sceneName);
}

}  // namespace

std::shared_ptr<SceneTransitionerSetting> SceneTransitionerSetting::Instance() {
    return FindSetting<SceneTransitionerSetting>("Tovan");
}

SceneTransitioner& SceneTransitioner::Default() {
    SceneTransitioner& transitioner = DefaultInstance<SceneTransitioner>(
        &SceneTransitionerSetting::m_default, "Tovan/SceneTransitionerSample",
        "<color=red>You are using Scene Transitioner Sample. Create a default in the menu "
        "Tovan/Scene Transitioner/Setting</color>");
    // Works whether or not OnCreate has initialised it already, since the setup runs only once.
    transitioner.InitIfNot();
    return transitioner;
}

void SceneTransitioner::LoadSceneAsync(std::string sceneName) {
    Begin(std::move(sceneName), true);
}

void SceneTransitioner::LoadSceneAsync(std::string sceneName, bool allowSceneActivation) {
    if (m_viewAnimOfThis->IsOpened()) Log::Info("View Opened");
    Begin(std::move(sceneName), allowSceneActivation);
}

void SceneTransitioner::SetAllowSceneActivation() {
    // There is a load here only while one is held back. The exchange hands it over once, so a
    // second call does nothing.
    if (!m_asyncOperation) return;
    StartRoutine(ActivateAndClose(std::exchange(m_asyncOperation, nullptr)));
}

void SceneTransitioner::SetMainBackground(engine::Sprite sprite) {
    m_mainBackground->sprite = std::move(sprite);
}

void SceneTransitioner::SetActiveListDeactiveWaitSceneActivation(bool value) {
    for (const Ref<SceneObject>& object : m_listDeactiveWhenWaitSceneActivation) object->SetActive(value);
}

void SceneTransitioner::OnCreate() {
    if (ClaimRole()) InitIfNot();
}

// The first flag that is set decides the role. Without a role any number may exist, but the object
// must still outlive the old scene to finish its transition.
bool SceneTransitioner::ClaimRole() {
    if (m_isDefault) return Claim<void>(*this, "Default");
    if (m_isPortraitDefault) return Claim<PortraitRole>(*this, "Portrait Default");
    if (m_isLandscapeDefault) return Claim<LandscapeRole>(*this, "Landscape Default");
    GetObject().KeepAcrossScenes();
    return true;
}

void SceneTransitioner::InitIfNot() {
    // A second run would subscribe the handlers twice and could record values set for one
    // transition as the defaults.
    if (std::exchange(m_inited, true)) return;
    m_viewAnimOfThis->ViewEvent().OnOpened.Add(this, &SceneTransitioner::OnViewOpened);
    m_viewAnimOfThis->ViewEvent().OnClosed.Add(this, &SceneTransitioner::OnViewClosed);
    m_defaultMainBackground = m_mainBackground->sprite;
    m_defaultMinDuration = m_minDuration;
}

void SceneTransitioner::Begin(std::string sceneName, bool allowSceneActivation) {
    m_allowSceneActivation = allowSceneActivation;
    m_sceneToLoad = std::move(sceneName);
    // OnViewOpened reads both fields, so they are stored first. A view that is already open is not
    // opened again, so the handler is called directly.
    m_viewAnimOfThis->IsOpened() ? OnViewOpened() : m_viewAnimOfThis->Open();
    m_progressor->SetProgress(0);
    SetParameterToDefault();
}

void SceneTransitioner::SetParameterToDefault() {
    m_textHint->SetText("");
    SetActiveListDeactiveWaitSceneActivation(true);  // Hidden, the bar of a held load would never fill again.
    SetMainBackground(m_defaultMainBackground);
    SetMinDuration(m_defaultMinDuration);
}

void SceneTransitioner::OnViewOpened() {
    // The view was opened with no load requested.
    if (m_sceneToLoad.empty()) return;
    if (State<engine::Scenes>().Exists(m_sceneToLoad)) {
        StartRoutine(IELoadSceneAsync(m_sceneToLoad, m_allowSceneActivation));
    } else {
        Log::Error("There is no scene \"" + m_sceneToLoad + '"');
        m_viewAnimOfThis->Close();
    }
}

void SceneTransitioner::OnViewClosed() {
    // Cleared before the listeners run, so the name of a transition that one of them starts is not
    // wiped afterwards.
    const std::string sceneName = std::exchange(m_sceneToLoad, {});
    ActionInvokeExtension::TryCall([&] { Spend(m_event.OnTransitionEnd, sceneName); });
    ActionInvokeExtension::TryInvoke(std::exchange(eventStatic().onTransitionEnd, {}), sceneName);
    if (!m_isDefault) GetObject().Destroy();
}

Routine SceneTransitioner::IELoadSceneAsync(std::string sceneName, bool allowSceneActivation) {
    engine::Guard([&] {
        Spend(m_event.OnLoadStart, sceneName);
        Spend(eventStatic().onLoadStart, sceneName);
    });

    // Set for each load before it starts, so a CloseIfLoadDone that comes during the load is still
    // honoured at the end.
    m_waitingCloseOnLoadDone = true;
    const double startTime = Time::RealNow();
    const Load load = State<engine::Scenes>().LoadInBackground(sceneName);
    // Keeps the scene from activating while its progress is being reported.
    load->allowActivation = false;
    // Stored only for a held load, which leaves SetAllowSceneActivation without effect on the
    // others.
    m_asyncOperation = allowSceneActivation ? nullptr : load;
    co_await ReportProgress(load);

    // SetAllowSceneActivation may have released it already.
    load->allowActivation |= allowSceneActivation;
    co_await engine::EndsOfFrames(kActivationFrames);
    // Waits for the bar as well as the load, so load done is not announced over a bar that is
    // still filling.
    co_await engine::Until([this] { return m_progressor->Progress() == 1; });
    // Read only now, so a SetMinDuration made after LoadSceneAsync counts. With a minimum of 2
    // seconds and 1.2 gone since the start, 0.8 remain.
    const double remaining = m_minDuration - (Time::RealNow() - startTime);
    if (remaining > 0) co_await engine::RealSeconds(remaining);

    ActionInvokeExtension::TryCall([&] {
        Spend(m_event.OnLoadDone, sceneName);
        Spend(eventStatic().onLoadDone, sceneName);
    });
    // For a held load the closing is left to ActivateAndClose, and autoCloseOnLoadDone plays no
    // part.
    if (!allowSceneActivation) co_return SetActiveListDeactiveWaitSceneActivation(false);
    co_await engine::Until([this] { return autoCloseOnLoadDone || !m_waitingCloseOnLoadDone; });
    m_viewAnimOfThis->Close();
}

Routine SceneTransitioner::ReportProgress(Load load) {
    // Ends at kReady and not at activation, which is decided by the caller or by
    // SetAllowSceneActivation.
    while (load->progress < engine::SceneLoad::kReady) {
        m_progressor->SetProgress(load->progress);
        m_event.OnProgressChanged.Invoke(load->progress);
        eventStatic().onProgressChanged.Invoke(load->progress);
        co_await engine::EndOfFrame();
    }
    m_progressor->SetValue(1);
    m_event.OnProgressChanged.Invoke(1);
    eventStatic().onProgressChanged.InvokeOnce(load->progress);
}

Routine SceneTransitioner::ActivateAndClose(Load load) {
    load->allowActivation = true;
    co_await engine::EndsOfFrames(kActivationFrames);
    m_viewAnimOfThis->Close();
}

}  // namespace game
