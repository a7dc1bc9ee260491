/*
 * Remembers which thread is the main one and passes actions on to ThreadUtilityHost. AutoInstall
 * must be called on the main thread, because it records its caller's id.
 */
#include "core/async/thread_utility.hpp"

#include <atomic>
#include <thread>

#include "core/async/thread_utility_host.hpp"
#include "core/single_instance.hpp"

namespace game::ThreadUtility {
namespace {

struct Installation {
    // Atomic, since any thread may ask. Until it is set, it holds an id that matches no running
    // thread.
    std::atomic<std::thread::id> mainThread;
};

}  // namespace

void AutoInstall() {
    Log::Info("Auto Install Thread Utility");
    State<Installation>().mainThread = std::this_thread::get_id();
    SingleInstance<ThreadUtilityHost>::GetOrCreate("Thread Utility", Lifetime::Application);
}

bool IsMainThread() {
    return State<Installation>().mainThread.load() == std::this_thread::get_id();
}

void ExecuteInMainThread(Callback<> action) {
    ThreadUtilityHost::AddToActionQueue(std::move(action));
}

void ExecuteInMainThread(Callback<> action, float delay, bool ignoreTimeScale) {
    ThreadUtilityHost::AddToListActionDelay(ActionDelay::After(delay, ignoreTimeScale, std::move(action)));
}

engine::Job StartTask(std::function<void()> action) {
    const engine::Job task(std::move(action));
    // Attached before the start, so even an immediate failure is reported.
    ThreadUtilityHost::AwaitException(task);
    return task.Start();
}

}  // namespace game::ThreadUtility
