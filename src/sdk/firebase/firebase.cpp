/*
 * Answers for Firebase without any service behind it: the dependencies are always available, and
 * the app takes its name from the title in the engine's config.
 */
#include "sdk/firebase/firebase.hpp"

#include "engine/async/waits.hpp"
#include "engine/config.hpp"

namespace game::sdk {
namespace {

/// Depends on nothing, but takes a frame to answer, as anything asynchronous may.
class StandIn final : public Firebase {
    DependencyStatus CheckDependencies() override { return DependencyStatus::Available; }
    engine::Routine FixDependenciesAsync() override { co_await engine::NextFrame(); }

    engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override {
        // The fix is awaited before the check, so the status describes what holds after it. The
        // caller gets its answer a frame later at the earliest.
        co_await FixDependenciesAsync();
        co_return CheckDependencies();
    }

    FirebaseApp DefaultApp() override { return {engine::State<engine::Config>().title}; }
};

}  // namespace

std::string ToString(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

std::unique_ptr<Firebase> Firebase::MakeStandIn() {
    return std::make_unique<StandIn>();
}

}  // namespace game::sdk
