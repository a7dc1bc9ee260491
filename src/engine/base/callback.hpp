#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/routine.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/ref.hpp"

namespace engine {

/// A function that does nothing once its owner is destroyed: `{this, &Door::Open}` or `{this, [this] { ... }}`.
/// The function may leave out all the arguments. If it returns a Routine, that is started and ends with the owner.
template <class... Args>
class Callback {
    template <class Function>
    static constexpr bool kFits = !std::is_member_pointer_v<Function> && !std::same_as<Function, Callback> &&
                                  (std::invocable<Function&, Args...> || std::invocable<Function&>);

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// Without an owner: only for functions that capture nothing that could dangle.
    template <class Function>
        requires kFits<Function>
    Callback(Function function) : Callback(Owner::None(), std::move(function)) {}

    template <class Function>
        requires kFits<Function>
    Callback(const Owner& owner, Function function) {
        m_target = std::make_shared<Target>(Target{owner, [owner, function](auto&&... args) mutable {
                                                       if constexpr (std::invocable<Function&, Args...>) {
                                                           Run(owner, function, std::forward<decltype(args)>(args)...);
                                                       } else {
                                                           Run(owner, function);
                                                       }
                                                   }});
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* object, Method method) : Callback(Owner(object), std::bind_front(method, object)) {
        m_target->method = std::bit_cast<MethodBytes>(method);
    }

    void operator()(Args... args) const {
        if (!m_target) throw NullReference("An empty callback was called");
        const auto target = m_target;  // The call may overwrite this very callback.
        if (target->owner.IsAlive()) target->function(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return m_target != nullptr; }
    Owner GetOwner() const { return m_target ? m_target->owner : Owner::None(); }
    bool IsOrphaned() const { return m_target && !m_target->owner.IsAlive(); }

    /// Copies of one callback are equal, and so are two that call the same method of the same object.
    bool operator==(const Callback& other) const {
        if (m_target == other.m_target) return true;
        return m_target && other.m_target && m_target->method && m_target->method == other.m_target->method &&
               m_target->owner == other.m_target->owner;
    }

private:
    using MethodBytes = std::array<std::byte, sizeof(void (Tracked::*)())>;

    struct Target {
        Owner owner;
        std::function<void(Args...)> function;
        std::optional<MethodBytes> method;
    };

    template <class Function, class... Given>
    static void Run(const Owner& owner, Function& function, Given&&... given) {
        if constexpr (std::same_as<std::invoke_result_t<Function&, Given...>, Routine>) {
            StartAsync(owner, function(std::forward<Given>(given)...));
        } else {
            function(std::forward<Given>(given)...);
        }
    }

    std::shared_ptr<Target> m_target;
};

}  // namespace engine
