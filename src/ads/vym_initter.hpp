#pragma once

#include "core/async/token_wait.hpp"
#include "sdk/firebase/firebase_remote_config.hpp"

/// Brings up the partner's services.
namespace game::VymInitter {

/// Once a run. False if Firebase fails or takes too long.
TokenWait<bool> InitFirebaseAsync();
TokenWait<bool> WaitInitFirebase();
/// Throws when the limit, in game time, is reached. The initialisation itself goes on.
Task<sdk::ConfigInfo> InitFirebaseWithLimit();
/// Activates what was fetched, and starts attribution, the ad networks and push.
void StartSdks(bool showBanner);
/// Starts the SDKs and loads the ad configuration, however Firebase fared.
void InitAfterInitFirebase(bool removeBanner);

}  // namespace game::VymInitter
