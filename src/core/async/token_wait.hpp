#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/async/main_thread.hpp"

namespace game {

/// The outcome of something that ends later: TokenWait<> just finishes, TokenWait<T> has a result, and
/// TokenWait<T1, T2> has two. It is completed once, or fails. Copies are the same token, any thread may use it, and
/// its callbacks run on the main thread. A routine can await it.
template <class... Values>
class TokenWait {
    static constexpr std::size_t kCount = sizeof...(Values);
    static_assert(kCount <= 2);

    template <std::size_t Index>
    using Value = std::tuple_element_t<Index, std::tuple<Values..., std::nullptr_t, std::nullptr_t>>;

public:
    using FinishCallback = Callback<const TokenWait&>;

    TokenWait() = default;
    /// With false it stands for an operation that has not begun.
    explicit TokenWait(bool startWaitNow) { m_shared->started = startWaitNow; }

    static TokenWait CreateFinished(Values... values) {
        TokenWait token;
        token.m_shared->results = {std::move(values)...};
        token.m_shared->finished = true;
        return token;
    }

    static TokenWait CreateFinished(std::exception_ptr exception) {
        TokenWait token;
        token.SetException(std::move(exception));
        return token;
    }

    bool IsStartedWait() const { return m_shared->started; }
    bool IsWaiting() const { return IsStartedWait() && !IsFinished(); }
    bool IsFinished() const { return m_shared->finished; }
    bool keepWaiting() const { return !IsFinished(); }
    std::exception_ptr Exception() const { return IsFinished() ? m_shared->exception : nullptr; }

    const Value<0>& Result() const
        requires(kCount == 1)
    {
        return Read<0>("There are currently no results. Please wait to finished");
    }

    const Value<0>& Result1() const
        requires(kCount == 2)
    {
        return Read<0>(kPairNotFinished);
    }

    const Value<1>& Result2() const
        requires(kCount == 2)
    {
        return Read<1>(kPairNotFinished);
    }

    void StartWait() const { m_shared->started = true; }

    void SetFinished() const
        requires(kCount == 0)
    {
        Complete("finished", [] { return true; });
    }

    void SetResult(Value<0> result) const
        requires(kCount == 1)
    {
        Write<0>(std::move(result));
    }

    void SetResult1(Value<0> result1) const
        requires(kCount == 2)
    {
        Write<0>(std::move(result1));
    }

    void SetResult2(Value<1> result2) const
        requires(kCount == 2)
    {
        Write<1>(std::move(result2));
    }

    void SetException(std::exception_ptr exception) const {
        Complete("exception", [&] {
            m_shared->exception = std::move(exception);
            return m_shared->exception != nullptr;
        });
    }

    /// Each callback runs exactly once, even if another thread completes the token at this moment.
    TokenWait OnFinish(FinishCallback callback) const {
        std::unique_lock lock(m_shared->mutex);
        if (IsFinished()) {
            lock.unlock();
            InvokeOnFinishInMainThread({std::move(callback)});
        } else {
            m_shared->listOnFinish.push_back(std::move(callback));
        }
        return *this;
    }

    /// Yields the token itself once it is finished, failed or not.
    Task<TokenWait> ForAwait() const { return Await(*this); }

    bool operator==(const TokenWait&) const = default;

private:
    static constexpr const char* kPairNotFinished = "TokenWait is not finished. Please wait!";

    struct Shared {
        std::atomic<bool> started = true;
        std::atomic<bool> finished = false;  ///< Set last: from then on the outcome is read without the lock.
        std::mutex mutex;
        std::tuple<std::optional<Values>...> results;
        std::exception_ptr exception;
        std::vector<FinishCallback> listOnFinish;
    };

    static Task<TokenWait> Await(TokenWait token) {
        co_await token;
        co_return token;
    }

    template <std::size_t Index>
    const Value<Index>& Read(const char* notFinished) const {
        if (!IsFinished()) throw engine::NullReference(notFinished);
        if (m_shared->exception) std::rethrow_exception(m_shared->exception);
        const auto& result = std::get<Index>(m_shared->results);
        if (!result) throw engine::NullReference(notFinished);
        return *result;
    }

    template <std::size_t Index>
    void Write(Value<Index> result) const {
        Complete("result", [&] {
            auto& slot = std::get<Index>(m_shared->results);
            if (slot) {
                Log::Error("Result " + std::to_string(Index + 1) + " has been set, cannot set again!");
                return false;
            }
            slot.emplace(std::move(result));
            return std::apply([](const auto&... slots) { return (slots.has_value() && ...); }, m_shared->results);
        });
    }

    /// `store` writes the outcome, and says whether it is now whole.
    template <class Store>
    void Complete(const char* what, Store store) const {
        const TokenWait self = *this;  // A callback may overwrite the copy that this was called on.
        std::unique_lock lock(m_shared->mutex);
        if (IsFinished()) return Log::Error(std::string("TokenWait finished, cannot set ") + what + '!');
        if (!store()) return;
        m_shared->finished = true;
        auto callbacks = std::exchange(m_shared->listOnFinish, {});
        lock.unlock();
        if (!callbacks.empty()) self.InvokeOnFinishInMainThread(std::move(callbacks));
    }

    void InvokeOnFinishInMainThread(std::vector<FinishCallback> callbacks) const {
        auto invoke = [token = *this, callbacks = std::move(callbacks)] {
            for (const FinishCallback& callback : callbacks) token.TryInvokeAction(callback);
        };
        if (ThreadUtility::IsMainThread()) {
            invoke();
        } else {
            ThreadUtility::ExecuteInMainThread(std::move(invoke));
        }
    }

    void TryInvokeAction(const FinishCallback& callback) const {
        engine::Guard([&] { callback(*this); });
    }

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

}  // namespace game
