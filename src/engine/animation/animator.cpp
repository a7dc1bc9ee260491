/*
 * Plays one state at a time and cross-fades to the next. Each update advances the playback, looks
 * for a due transition if no fade is running, completes a fade that is over and then poses. Times
 * are kept as a share of the state's duration, so transitions and poses don't depend on its
 * length.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/base/math.hpp"
#include "engine/time/time.hpp"

namespace engine {

void Animator::Play(std::string_view stateName, float normalizedTime) {
    // An unknown name throws before anything is changed, so the current state and fade go on.
    m_current = {IndexOf(stateName), normalizedTime};
    m_fade.reset();
}

void Animator::Update(float seconds) {
    if (states.empty()) return;
    seconds *= speed;
    Advance(m_current, seconds);
    if (m_fade) {
        Advance(m_fade->next, seconds);
        m_fade->elapsed += seconds;
    } else {
        // Looked for only outside a fade, so a running fade can't be interrupted by another
        // transition.
        TakeDueTransition();
    }
    // This must come before the division below: a transition of duration 0 is completed here, in
    // the update that took it.
    if (m_fade && m_fade->elapsed >= m_fade->duration) {
        m_current = m_fade->next;
        m_fade.reset();
    }

    Pose(m_current, 1);
    // Laid over the old state's full pose: 0.05 s into a fade of 0.2 s the weight is 0.25.
    if (m_fade) Pose(m_fade->next, m_fade->elapsed / m_fade->duration);
}

bool Animator::HasState(std::string_view stateName) const {
    return std::any_of(states.begin(), states.end(), [&](const State& state) { return state.name == stateName; });
}

// During a fade this is still the old state.
bool Animator::IsInState(std::string_view stateName) const {
    return !states.empty() && states[m_current.state].name == stateName;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = m_parameters.find(name);
    return found == m_parameters.end() ? 0 : found->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    m_parameters.insert_or_assign(std::string(name), value);
}

// Asking clears the trigger, so a condition should test its other parameters first or it may use
// the trigger up in vain.
bool Animator::TakeTrigger(std::string_view name) {
    const bool set = GetBool(name);
    if (set) SetBool(name, false);
    return set;
}

void Animator::OnAnimate() {
    Update(realTime ? Time::RealDelta() : Time::Delta());
}

std::size_t Animator::IndexOf(std::string_view stateName) const {
    for (std::size_t index = 0; index < states.size(); ++index) {
        if (states[index].name == stateName) return index;
    }
    throw std::invalid_argument("The animator has no state \"" + std::string(stateName) + '"');
}

void Animator::Advance(Playback& playback, float seconds) const {
    const float duration = states[playback.state].duration;
    // In a state of 2 s, half a second adds 0.25. A state without a duration counts as played
    // through at once.
    playback.time = duration > 0 ? playback.time + seconds / duration : 1;
}

void Animator::Pose(const Playback& playback, float weight) const {
    const State& state = states[playback.state];
    // At time 2.25 a looping state is posed at 0.25, any other at its end, 1.
    if (state.pose) state.pose(state.loop ? glm::fract(playback.time) : Clamp01(playback.time), weight);
}

void Animator::TakeDueTransition() {
    for (const Transition& transition : transitions) {
        // With an empty `from`, the target itself is left out, or it would keep restarting.
        // Conditions of skipped transitions aren't called, so their triggers stay set.
        if (transition.from.empty() ? IsInState(transition.to) : !IsInState(transition.from)) continue;
        // The first due transition in the list wins, so their order is their priority.
        if (transition.condition ? transition.condition(*this) : m_current.time >= 1) {
            m_fade = Fade{{IndexOf(transition.to)}, transition.duration};
            return;
        }
    }
}

}  // namespace engine
