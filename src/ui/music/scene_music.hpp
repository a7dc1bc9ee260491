#pragma once

#include "core/prelude.hpp"
#include "engine/sound/sound_entry.hpp"

namespace game {

/// Fades its scene's track in when the transition that loaded the scene has ended.
class FadePlayBGMusicWhenSceneTransitionEnd final : public Component {
public:
    float m_fadeDuration = 2;
    float m_delay = 0;
    bool m_realTime = true;  ///< Has no effect: fades always run in real time.
    engine::SoundEntry m_soundData;

private:
    void OnCreate() override;
    void OnTransitionEnd();
};

/// Fades the music out when a transition leaves its scene.
class FadeStopBGMusicWhenSceneLoadStart final : public Component {
public:
    // These have no effect: the fade begins at once and takes the controller's duration.
    float m_fadeDuration = 2;
    float m_delay = 0;
    bool m_realTime = true;

private:
    void OnCreate() override;
};

}  // namespace game
