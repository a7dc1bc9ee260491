#pragma once

#include <optional>
#include <string>

#include "core/async/token_wait.hpp"
#include "core/prelude.hpp"
#include "engine/animation/animator.hpp"

namespace game {

/// Counts real time while it runs.
class Stopwatch {
public:
    void Start();
    void Stop();
    std::int64_t ElapsedMilliseconds() const;
    float ElapsedSeconds() const { return static_cast<float>(ElapsedMilliseconds()) / 1000; }

private:
    double Elapsed() const { return m_banked + (m_since ? Time::RealNow() - *m_since : 0); }

    double m_banked = 0;
    std::optional<double> m_since;
};

/// The first scene: it starts the guest's login and the load-time stopwatch, and leaves for the gate when its animation
/// has played once.
class SplashSceneLoadAsync final : public Component {
public:
    std::string nextScene = "Gate To Game";
    Ref<engine::Animator> splashAnimator;

    // These outlive the scene.
    static TokenWait<bool>& twLogin() { return State<Shared>().twLogin; }
    static Stopwatch& stopWatchLoadGame() { return State<Shared>().stopWatchLoadGame; }

private:
    struct Shared {
        TokenWait<bool> twLogin{false};
        Stopwatch stopWatchLoadGame;
    };

    void OnStart() override;
    void OnFrame() override;

    bool m_calledLoadScene = false;
    bool m_updateFirst = true;
};

}  // namespace game
