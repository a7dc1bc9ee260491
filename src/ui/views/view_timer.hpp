#pragma once

#include "core/prelude.hpp"

namespace game {

/// Runs timers for objects that may be inactive while they wait.
class ViewTimer final : public Component {
public:
    static ViewTimer& Instance();

    /// Calls the action if its owner is still there by then; at once for a delay of 0 or less.
    static RoutineHandle ExecuteAfter(const Ref<SceneObject>& owner, float delay, bool realTime,
                                      const Callback<>& action);
    static void StopCroutine(const RoutineHandle& handle) { handle.Stop(); }

private:
    void OnCreate() override;
};

}  // namespace game
