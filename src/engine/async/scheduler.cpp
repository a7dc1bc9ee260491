/*
 * Steps coroutines from one wait to the next. Start runs a routine up to its first wait; Resume
 * asks the waiters due at a point of the frame and continues the routines whose wait is over.
 * Stopping a routine or losing its owner just makes IsRunning false, and the coroutine's memory is
 * left to Sweep or StopAll.
 */
#include "engine/async/scheduler.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"
#include "engine/base/storage.hpp"

namespace engine {

struct detail::RunningRoutine {
    RunningRoutine(Owner owner, Routine routine) : owner(std::move(owner)), routine(std::move(routine)) {
        // Awaited tasks are handed this same pointer, so the object has to stay at its address.
        this->routine.m_coroutine.promise().suspension = &suspension;
        suspension.innermost = this->routine.m_coroutine;
    }

    bool IsRunning() const { return !ended && owner.IsAlive(); }

    void Resume() {
        suspension.waiter = nullptr;
        // If A awaits B and B waits for a frame, B goes on here, and at its end it switches back
        // to A.
        suspension.innermost.resume();
        if (!routine.m_coroutine.done()) return;
        ended = true;
        if (const auto& error = routine.m_coroutine.promise().error) Report(error);
    }

    Owner owner;
    Suspension suspension;
    Routine routine;
    bool ended = false;
};

void RoutineHandle::Stop() const {
    if (const auto routine = m_routine.lock()) routine->ended = true;
}

bool RoutineHandle::IsRunning() const {
    const auto routine = m_routine.lock();
    return routine && routine->IsRunning();
}

RoutineHandle StartAsync(const Owner& owner, Routine routine) {
    return State<Scheduler>().Start(owner, std::move(routine));
}

RoutineHandle Scheduler::Start(const Owner& owner, Routine routine) {
    if (!owner.IsAlive()) return {};
    const auto running = std::make_shared<detail::RunningRoutine>(owner, std::move(routine));
    m_routines.push_back(running);
    running->Resume();
    return RoutineHandle(running);
}

void Scheduler::Resume(ResumePoint point) {
    // Routines started from here have had their turn already.
    const std::size_t count = m_routines.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Refers to the routine and not to the vector's element, since a routine started during
        // this step can make the vector reallocate.
        detail::RunningRoutine& routine = *m_routines[index];
        if (routine.suspension.point != point || !routine.IsRunning()) continue;
        bool waiting = true;
        if (!Guard([&] { waiting = routine.suspension.waiter->KeepWaiting(); })) routine.ended = true;
        // IsRunning is checked again because the condition may have stopped the routine or
        // destroyed its owner.
        if (!waiting && routine.IsRunning()) routine.Resume();
    }
}

void Scheduler::Sweep() {
    // Taken out first: the destructors of a routine's locals may start other routines.
    std::vector<std::shared_ptr<detail::RunningRoutine>> ended;
    for (auto& routine : m_routines) {
        if (!routine->IsRunning()) ended.push_back(std::move(routine));
    }
    if (!ended.empty()) std::erase(m_routines, nullptr);
}

// The list is emptied before the routines are destroyed. Their locals' destructors may start
// others, so it repeats until none are left.
void Scheduler::StopAll() {
    while (!m_routines.empty()) std::exchange(m_routines, {});
}

}  // namespace engine
