#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

/// Something that is not there (yet, or any more) was used.
class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The game can't go on. Wherever it is caught, its text is logged and the application quits with a failure.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Describe(const std::exception_ptr& error);

/// Logs an exception that left a callback.
void Report(const std::exception_ptr& error);

/// For a program's main: what `run` returns, or EXIT_FAILURE once what it threw is in the log.
int ExitStatusOf(const std::function<int()>& run);

/// Calls the function, and reports what it throws instead of passing it on. False if it threw.
template <class Function>
bool Guard(Function&& function) {
    try {
        std::forward<Function>(function)();
        return true;
    } catch (...) {
        Report(std::current_exception());
        return false;
    }
}

}  // namespace engine
