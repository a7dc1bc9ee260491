#pragma once

#include <type_traits>

#include "core/prelude.hpp"

namespace game::ActionInvokeExtension {

/// Calls the function, and logs what it throws as an error. False if it threw.
template <class Function>
bool TryCall(Function function) {
    try {
        function();
        return true;
    } catch (const engine::FatalError&) {
        throw;
    } catch (...) {
        Log::Error(engine::Describe(std::current_exception()));
        return false;
    }
}

/// Calls every listener, each in a TryCall of its own.
template <class T>
void TryInvoke(const Event<T>& action, const std::type_identity_t<T>& value) {
    typename Event<T>::Round(&action).ForEach([&](const Callback<T>& target) { TryCall([&] { target(value); }); });
}

}  // namespace game::ActionInvokeExtension
