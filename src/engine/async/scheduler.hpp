#pragma once

#include <memory>
#include <vector>

#include "engine/async/routine.hpp"

namespace engine {

/// Steps the started routines, in the order they were started.
class Scheduler {
public:
    RoutineHandle Start(const Owner& owner, Routine routine);
    void Resume(ResumePoint point);
    /// Frees the routines that have ended, while their owners' memory is still there.
    void Sweep();
    void StopAll();

private:
    std::vector<std::shared_ptr<detail::RunningRoutine>> m_routines;
};

}  // namespace engine
