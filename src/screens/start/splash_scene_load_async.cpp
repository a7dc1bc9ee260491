/*
 * Starts the login on start and the stopwatch on the first frame, then loads the next scene once
 * the animation has played through. The login's token and the stopwatch sit in shared state, where
 * the gate picks them up.
 */
#include "screens/start/splash_scene_load_async.hpp"

#include "engine/scene/scenes.hpp"
#include "save/rira_daduv.hpp"
#include "services/remote_config/remote_config_manager.hpp"
#include "tracking/analytics_log_event_library.hpp"

namespace game {

void Stopwatch::Start() {
    if (!m_since) m_since = Time::RealNow();
}

void Stopwatch::Stop() {
    // Must be read before m_since is cleared, or the running stretch would be lost: 2 seconds
    // banked and 3 running make 5.
    m_banked = Elapsed();
    m_since.reset();
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
    return static_cast<std::int64_t>(Elapsed() * 1000);
}

void SplashSceneLoadAsync::OnStart() {
    twLogin() = RiraDaduv::LoginAsyncWithAutoPassword("guest", true);
    RemoteConfigManager::WaitFetchConfigFinished().OnFinish(
        [] { AnalyticsLogEventLibrary::LoadFirebaseDone(stopWatchLoadGame().ElapsedSeconds()); });
}

void SplashSceneLoadAsync::OnFrame() {
    if (std::exchange(m_updateFirst, false)) stopWatchLoadGame().Start();
    if (m_calledLoadScene || splashAnimator->NormalizedTime() < 1) return;
    m_calledLoadScene = true;
    State<engine::Scenes>().Load(nextScene);
}

}  // namespace game
