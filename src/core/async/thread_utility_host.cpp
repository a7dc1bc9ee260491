/*
 * Collects actions from any thread and runs them in OnFrame, first the queued ones and then the
 * delayed ones that are due. Both lists share one mutex, which is taken afresh for each action.
 */
#include "core/async/thread_utility_host.hpp"

#include <deque>
#include <mutex>

namespace game {
namespace {

constexpr double kStopwatchTicksPerSecond = 10'000'000;

// The lock is never held while an action runs, so an action may wait for a thread that is handing over more.
struct HandedOver {
    std::mutex mutex;
    std::deque<Callback<>> actionQueue;
    std::vector<ActionDelay> listActionDelay;
};

}  // namespace

void ThreadUtilityHost::AddToActionQueue(Callback<> action) {
    HandedOver& work = State<HandedOver>();
    const std::lock_guard lock(work.mutex);
    work.actionQueue.push_back(std::move(action));
}

void ThreadUtilityHost::AddToListActionDelay(ActionDelay actionDelay) {
    HandedOver& work = State<HandedOver>();
    const std::lock_guard lock(work.mutex);
    work.listActionDelay.push_back(std::move(actionDelay));
}

void ThreadUtilityHost::AwaitException(const engine::Job& task) {
    task.OnFailure(engine::Report);
}

void ThreadUtilityHost::ExecuteQueueAction() const {
    HandedOver& work = State<HandedOver>();
    std::unique_lock lock(work.mutex);
    if (work.actionQueue.empty()) return;

    // With a RealDelta of 0.02 and a ticksPerSecond of 2,500,000, the budget is 50,000 ticks, or
    // 0.005 seconds.
    const auto budget = static_cast<std::int64_t>(Time::RealDelta() * static_cast<float>(ticksPerSecond));
    const double deadline = Time::RealNow() + static_cast<double>(budget) / kStopwatchTicksPerSecond;
    // The count is fixed up front, so actions queued during this loop wait for the next frame.
    for (std::size_t left = work.actionQueue.size(); left > 0; --left) {
        Callback<> action = std::move(work.actionQueue.front());
        work.actionQueue.pop_front();
        lock.unlock();
        // The exchange leaves `action` empty, so its captures are destroyed before the lock is
        // taken again.
        engine::Guard(std::exchange(action, nullptr));
        // Checked after the call, so at least one action runs however small the budget is.
        if (Time::RealNow() > deadline) return;
        lock.lock();
    }
}

void ThreadUtilityHost::ExecuteListActionDelay() {
    HandedOver& work = State<HandedOver>();
    // Kept across calls, so passed entries aren't checked twice. New ones join at the end, and one
    // without delay still runs in this pass.
    std::size_t index = 0;
    const auto takeNext = [&] {
        const std::lock_guard lock(work.mutex);
        return ActionDelay::TakeNextDue(work.listActionDelay, index);
    };
    while (const auto action = takeNext()) engine::Guard(*action);
}

void ThreadUtilityHost::OnFrame() {
    ExecuteQueueAction();
    ExecuteListActionDelay();
}

}  // namespace game
