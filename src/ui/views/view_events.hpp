#pragma once

#include <array>
#include <utility>

#include "core/prelude.hpp"

namespace game {

/// The moment in a component's life at which it acts by itself.
enum class WhenType { WhenCreated, OnFirstEnable, BeforeFirstFrame };

/// One list of listeners for each point that a transition passes.
template <class Subject>
struct TransitionEvents {
    using Point = Event<Subject&> TransitionEvents::*;

    Event<Subject&> OnOpen;
    Event<Subject&> OnOpened;
    Event<Subject&> OnClose;
    Event<Subject&> OnClosed;

    static constexpr std::array<Point, 4> kPoints{&TransitionEvents::OnOpen, &TransitionEvents::OnOpened,
                                                  &TransitionEvents::OnClose, &TransitionEvents::OnClosed};
};

/// Calls a point's permanent listeners and then its one-shot ones, which are spent whatever happens. An exception is
/// logged and skips the rest; the answer is then false.
template <class Subject>
bool RaisePoint(const Event<Subject&>& permanent, Event<Subject&>& once, Subject& subject) {
    const bool passed = engine::Guard([&] {
        permanent.InvokeUnguarded(subject);
        std::exchange(once, {}).InvokeUnguarded(subject);
    });
    if (!passed) once.Clear();
    return passed;
}

}  // namespace game
