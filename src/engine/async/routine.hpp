#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/base/ref.hpp"

namespace engine {

/// Where in the frame a waiting routine goes on.
enum class ResumePoint { AfterFrameWork, AfterPhysicsStep, EndOfFrame };

/// Anything with keepWaiting() can be awaited: it is copied, and asked at once and then once a frame. With a member
/// kResumePoint it is asked at that point instead, and never at once.
template <class T>
concept Waitable = requires(T wait) {
    { wait.keepWaiting() } -> std::convertible_to<bool>;
};

template <class T>
class Task;

namespace detail {

class Waiter {
public:
    virtual bool KeepWaiting() = 0;

protected:
    ~Waiter() = default;
};

/// Where a started routine stands, however deep its calls are nested.
struct Suspension {
    std::coroutine_handle<> innermost;
    Waiter* waiter = nullptr;
    ResumePoint point = ResumePoint::AfterFrameWork;
};

struct RunningRoutine;

template <class Wait>
class WaitAwaiter final : Waiter {
public:
    WaitAwaiter(Wait wait, Suspension& suspension) : m_wait(std::move(wait)), m_suspension(suspension) {}

    bool await_ready() { return !kHasResumePoint && !KeepWaiting(); }
    void await_suspend(std::coroutine_handle<> waiting) {
        m_suspension = {waiting, this};
        if constexpr (kHasResumePoint) m_suspension.point = Wait::kResumePoint;
    }
    void await_resume() {}

private:
    static constexpr bool kHasResumePoint = requires { Wait::kResumePoint; };

    bool KeepWaiting() override { return m_wait.keepWaiting(); }

    Wait m_wait;
    Suspension& m_suspension;
};

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> caller;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    };

    Suspension* suspension = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {{}, caller}; }
    void unhandled_exception() { error = std::current_exception(); }

    template <Waitable Wait>
    WaitAwaiter<Wait> await_transform(Wait wait) {
        return {std::move(wait), *suspension};
    }

    template <class T>
    typename Task<T>::Call await_transform(Task<T> task) {
        task.m_coroutine.promise().suspension = suspension;
        return {{}, std::move(task)};
    }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
};

}  // namespace detail

/// The one coroutine type. It does nothing until it is started or awaited, and always runs on the main thread.
/// Take parameters by value, and never write one as a lambda with captures: those are gone after the first wait.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    ~Task() {
        if (m_coroutine) m_coroutine.destroy();
    }

private:
    friend struct detail::PromiseBase;
    friend struct detail::RunningRoutine;

    struct Call;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_coroutine;
};

template <class T>
struct Task<T>::Call : std::suspend_always {
    Task task;

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        task.m_coroutine.promise().caller = caller;
        return task.m_coroutine;
    }
    T await_resume() {
        promise_type& promise = task.m_coroutine.promise();
        if (promise.error) std::rethrow_exception(promise.error);
        if constexpr (!std::is_void_v<T>) {
            if (!promise.value) throw std::logic_error("The task ended without a value");
            return std::move(*promise.value);
        }
    }
};

using Routine = Task<void>;

/// A started routine. Dropping the handle leaves it running; awaiting the handle waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> routine) : m_routine(std::move(routine)) {}

    /// Does nothing if it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;
    bool IsRunning() const;
    bool keepWaiting() const { return IsRunning(); }

private:
    std::weak_ptr<detail::RunningRoutine> m_routine;
};

/// Runs the routine up to its first wait, and from then on frame by frame until it ends or its owner is destroyed.
RoutineHandle StartAsync(const Owner& owner, Routine routine);

}  // namespace engine
