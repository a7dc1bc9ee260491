#pragma once

#include <memory>
#include <string>

#include "engine/async/routine.hpp"
#include "sdk/service.hpp"

namespace game::sdk {

enum class DependencyStatus { Available, UnavailableOther };

std::string ToString(DependencyStatus status);

/// The game, as Firebase knows it.
struct FirebaseApp {
    std::string name;
};

/// What the other Firebase services stand on. Main thread only.
class Firebase {
public:
    static std::unique_ptr<Firebase> MakeStandIn();
    virtual ~Firebase() = default;

    virtual DependencyStatus CheckDependencies() = 0;
    virtual engine::Routine FixDependenciesAsync() = 0;
    virtual engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    /// May throw.
    virtual FirebaseApp DefaultApp() = 0;
};

}  // namespace game::sdk
