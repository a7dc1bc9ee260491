#pragma once

#include <functional>
#include <utility>

#include "engine/async/job.hpp"
#include "engine/base/errors.hpp"

namespace game {

/// Lets a routine wait for a task on the pool. Its failure is only kept, not logged.
class WaitForTaskEnd {
public:
    explicit WaitForTaskEnd(std::function<void()> actionToExecuteInAnotherThread)
        : WaitForTaskEnd(engine::Job(std::move(actionToExecuteInAnotherThread)), true) {}

    WaitForTaskEnd(engine::Job task, bool startTask) : m_task(std::move(task)) {
        if (startTask) m_task.Start();
    }

    const engine::Job& task() const { return m_task; }
    std::exception_ptr Exception() const { return m_task.Exception(); }
    bool keepWaiting() const { return !m_task.IsDone(); }

private:
    engine::Job m_task;
};

enum class ThreadPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

/// Runs an action on a thread of its own, always at the default priority. A failure is logged and ends the wait.
class WaitForThreadedTask {
public:
    explicit WaitForThreadedTask(std::function<void()> task, ThreadPriority = ThreadPriority::Normal)
        : m_job([task = std::move(task)] { engine::Guard(task); }) {
        m_job.StartOnOwnThread();
    }

    bool keepWaiting() const { return !m_job.IsDone(); }

private:
    engine::Job m_job;
};

}  // namespace game
