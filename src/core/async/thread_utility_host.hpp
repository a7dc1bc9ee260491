#pragma once

#include <cstdint>

#include "core/async/action_delay.hpp"
#include "engine/async/job.hpp"

namespace game {

/// Runs the actions handed to the main thread, once a frame. Its lists are there before it is, so early work waits.
class ThreadUtilityHost final : public Component {
public:
    /// Turns the last frame's length into the queue's budget. A tick is 100 ns, so this allows half a frame.
    std::int64_t ticksPerSecond = 5'000'000;

    // For any thread.
    static void AddToActionQueue(Callback<> action);
    static void AddToListActionDelay(ActionDelay actionDelay);
    static void AwaitException(const engine::Job& task);

    /// At least one action, and at most those queued by now, for as long as the budget lasts.
    void ExecuteQueueAction() const;
    /// The due ones, in the order they were added.
    static void ExecuteListActionDelay();

private:
    void OnFrame() override;
};

}  // namespace game
