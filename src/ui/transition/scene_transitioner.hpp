#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "engine/draw/sprite.hpp"

namespace engine {
class Image;
class Label;
class ProgressIndicator;
struct SceneLoad;
}  // namespace engine

namespace game {

class ViewAnim;

/// Which templates the transitioners are made of.
struct SceneTransitionerSetting {
    Template m_default;
    Template m_landscapeDefault;
    Template m_portraitDefault;

    /// Null if there is none.
    static std::shared_ptr<SceneTransitionerSetting> Instance();
};

/// Changes the scene behind a loading view: opens it, loads, holds it for a minimum time, and closes it again.
/// It outlives the load; unless it is the default one, it destroys itself when its transition has ended.
class SceneTransitioner final : public Component {
public:
    /// Carries the name of the scene being loaded.
    using LoadEvent = engine::Event<const std::string&>;
    using ProgressEvent = engine::Event<float>;

    /// But for the progress, a listener hears one occurrence.
    struct SceneTransitionerEvent {
        LoadEvent OnLoadStart;
        LoadEvent OnLoadDone;
        LoadEvent OnTransitionEnd;
        ProgressEvent OnProgressChanged;
    };

    /// Shared by all transitioners. Each list is emptied when it has fired, so a listener hears one transition.
    /// What joins as the new scene is created hears that transition's load done and end, and the next one's start.
    struct StaticEvents {
        LoadEvent onLoadStart;
        LoadEvent onLoadDone;
        LoadEvent onTransitionEnd;  ///< The loading view has closed.
        ProgressEvent onProgressChanged;
    };

    bool m_isDefault = false;
    bool m_isPortraitDefault = false;
    bool m_isLandscapeDefault = false;
    Ref<ViewAnim> m_viewAnimOfThis;
    Ref<engine::ProgressIndicator> m_progressor;
    Ref<engine::Image> m_mainBackground;
    Ref<engine::Label> m_textHint;
    float m_minDuration = 2;          ///< Real seconds from load start to load done.
    bool autoCloseOnLoadDone = true;  ///< If not, the view waits for CloseIfLoadDone.
    std::vector<Ref<SceneObject>> m_listDeactiveWhenWaitSceneActivation;

    static SceneTransitioner& Default();
    static StaticEvents& eventStatic() { return State<StaticEvents>(); }
    SceneTransitionerEvent& Event() { return m_event; }

    /// For an unknown scene the error is logged and the view closes again, with no load start or load done.
    void LoadSceneAsync(std::string sceneName);
    /// With false the loaded scene, and the view, wait for SetAllowSceneActivation.
    void LoadSceneAsync(std::string sceneName, bool allowSceneActivation);
    void SetAllowSceneActivation();
    void CloseIfLoadDone() { m_waitingCloseOnLoadDone = false; }

    // For one transition: call them after LoadSceneAsync, which restores the defaults.
    void SetMinDuration(float duration) { m_minDuration = duration; }
    void SetMainBackground(engine::Sprite sprite);
    /// There are no hints, so this has no effect.
    void SetHint(const std::string& /*hintGroup*/, const std::string& /*hintTag*/) {}

    void SetActiveListDeactiveWaitSceneActivation(bool value);

private:
    using Load = std::shared_ptr<engine::SceneLoad>;

    void OnCreate() override;

    bool ClaimRole();
    void InitIfNot();
    void Begin(std::string sceneName, bool allowSceneActivation);
    void SetParameterToDefault();
    void OnViewOpened();
    void OnViewClosed();

    Routine IELoadSceneAsync(std::string sceneName, bool allowSceneActivation);
    Routine ReportProgress(Load load);
    Routine ActivateAndClose(Load load);

    SceneTransitionerEvent m_event;
    Load m_asyncOperation;
    std::string m_sceneToLoad;
    bool m_allowSceneActivation = true;
    engine::Sprite m_defaultMainBackground;
    float m_defaultMinDuration = 0;
    bool m_inited = false;
    bool m_waitingCloseOnLoadDone = false;
};

}  // namespace game
