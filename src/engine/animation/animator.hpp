#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

/// A state machine of animations, steered by named parameters. The first state is the one it starts in.
class Animator : public Component {
public:
    struct State {
        std::string name;
        float duration = 1;  ///< Seconds.
        bool loop = false;
        /// Poses the objects for a time in 0..1. During a cross-fade the new state's pose is laid over the old one's
        /// with a weight below 1.
        std::function<void(float time, float weight)> pose;
    };

    struct Transition {
        std::string from;  ///< Empty for any other state.
        std::string to;
        /// Without one, the transition is taken when its state has played to the end.
        std::function<bool(Animator&)> condition;
        float duration = 0;  ///< Seconds of cross-fade.
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
    float speed = 1;
    bool realTime = false;

    /// Jumps to a state, which is posed at the next update. Throws if there is none of that name.
    void Play(std::string_view stateName, float normalizedTime = 0);
    /// Advances by that many seconds, times `speed`, and poses. It is called once a frame while enabled.
    void Update(float seconds);

    bool HasState(std::string_view stateName) const;
    bool IsInState(std::string_view stateName) const;
    /// Times that the current state has played through. It counts on past 1.
    float NormalizedTime() const { return m_current.time; }
    bool IsInTransition() const { return m_fade.has_value(); }

    /// A parameter that was never set is 0, or false.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    /// For conditions: true once after each SetTrigger.
    bool TakeTrigger(std::string_view name);

private:
    struct Playback {
        std::size_t state = 0;
        float time = 0;
    };

    struct Fade {
        Playback next;
        float duration;
        float elapsed = 0;
    };

    void OnAnimate() override;

    std::size_t IndexOf(std::string_view stateName) const;
    void Advance(Playback& playback, float seconds) const;
    void Pose(const Playback& playback, float weight) const;
    void TakeDueTransition();

    Playback m_current;
    std::optional<Fade> m_fade;
    std::map<std::string, float, std::less<>> m_parameters;
};

}  // namespace engine
