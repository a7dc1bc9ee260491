/*
 * Turns exceptions into text, log entries or an exit status. Report chooses by type: a FatalError
 * asks the program to end through Application::Fail, anything else is just logged.
 */
#include "engine/base/errors.hpp"

#include <cstdlib>

#include "engine/application.hpp"
#include "engine/base/log.hpp"

namespace engine {

std::string Describe(const std::exception_ptr& error) {
    try {
        // An exception_ptr shows its type only when rethrown, and a null one must not be.
        if (error) std::rethrow_exception(error);
        return "no error";
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

void Report(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const FatalError& fatal) {
        Application::Fail(fatal.what());
    } catch (...) {
        Log::Exception(error);
    }
}

int ExitStatusOf(const std::function<int()>& run) {
    try {
        return run();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace engine
