#pragma once

#include <functional>
#include <type_traits>

#include "core/async/main_thread.hpp"
#include "core/async/token_wait.hpp"
#include "engine/async/job.hpp"

/// The way back to the main thread, and out to the pool.
namespace game::ThreadUtility {

/// A start-up hook: records the main thread, and creates the host that runs the handed actions.
void AutoInstall();

/// Calls `func` on the main thread. What it throws is logged, and fails the token.
template <class T>
TokenWait<T> ExecuteInMainThread(std::type_identity_t<std::function<T()>> func) {
    TokenWait<T> token;
    ExecuteInMainThread([token, func = std::move(func)] {
        try {
            token.SetResult(func());
        } catch (...) {
            engine::Report(std::current_exception());
            token.SetException(std::current_exception());
        }
    });
    return token;
}

/// Runs the action on the pool, and logs its failure.
engine::Job StartTask(std::function<void()> action);

}  // namespace game::ThreadUtility
