#include "sdk/firebase/firebase_remote_config.hpp"

#include <array>

#include "sdk/firebase/remote_config_file.hpp"

namespace game::sdk {

std::string ToString(LastFetchStatus status) {
    // The enum's number is the index, so the texts must keep the order of its values. A number
    // past the last text makes at() throw std::out_of_range.
    return std::array{"Success", "Failure", "Pending"}.at(static_cast<std::size_t>(status));
}

std::string ToString(FetchFailureReason reason) {
    return std::array{"Invalid", "Throttled", "Error"}.at(static_cast<std::size_t>(reason));
}

std::unique_ptr<FirebaseRemoteConfig> FirebaseRemoteConfig::MakeStandIn() {
    return std::make_unique<RemoteConfigFile>();
}

}  // namespace game::sdk
