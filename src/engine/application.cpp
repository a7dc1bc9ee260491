/*
 * Holds the request to end the program and the frame rate target in shared state. Fail marks the
 * failure and then goes through Quit; ExitStatus turns the two flags into a status.
 */
#include "engine/application.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/base/log.hpp"
#include "engine/base/storage.hpp"

namespace engine::Application {
namespace {

struct Exit {
    std::atomic<bool> asked = false;
    std::atomic<bool> failed = false;
};

struct Pace {
    int framesPerSecond = 60;
};

}  // namespace

void Quit() {
    State<Exit>().asked = true;
}

void Fail(std::string_view reason) {
    if (!State<Exit>().failed.exchange(true)) Log::Error(reason);
    // Comes after the failed flag, so that a request made here is never seen without its failure.
    Quit();
}

std::optional<int> ExitStatus() {
    const Exit& exit = State<Exit>();
    if (!exit.asked) return std::nullopt;
    return exit.failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

int TargetFrameRate() {
    return State<Pace>().framesPerSecond;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1.
    State<Pace>().framesPerSecond = std::max(framesPerSecond, 1);
}

}  // namespace engine::Application
