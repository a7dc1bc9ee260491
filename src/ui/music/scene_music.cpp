/*
 * Ties the background music to the scene transitions: one component starts its track when a
 * transition ends, the other fades the current one out when a load starts. Both ask for the
 * controller at the time of the event and only log a message if there is none.
 */
#include "ui/music/scene_music.hpp"

#include "ui/music/background_music_controller.hpp"
#include "ui/transition/scene_transitioner.hpp"

namespace game {
namespace {

Ref<BackgroundMusicController> ControllerOrComplain() {
    const auto controller = BackgroundMusicController::Instance();
    if (!controller) {
        Log::Info(
            "<color=red>Không hoạt động vì BackgroundMusicController chưa có Instance. Load từ scene Intro mới có "
            ":)))</color>");
    }
    return controller;
}

void OnLoadStart() {
    // This is the overload with one argument, so 0 is the delay and not the duration.
    if (const auto controller = ControllerOrComplain()) controller->FadeStop(0);
}

}  // namespace

void FadePlayBGMusicWhenSceneTransitionEnd::OnCreate() {
    SceneTransitioner::eventStatic().onTransitionEnd.Add(this, &FadePlayBGMusicWhenSceneTransitionEnd::OnTransitionEnd);
}

void FadePlayBGMusicWhenSceneTransitionEnd::OnTransitionEnd() {
    if (const auto controller = ControllerOrComplain()) controller->FadePlay(m_soundData, m_fadeDuration, m_delay);
}

void FadeStopBGMusicWhenSceneLoadStart::OnCreate() {
    SceneTransitioner::eventStatic().onLoadStart.Add(OnLoadStart);
}

}  // namespace game
