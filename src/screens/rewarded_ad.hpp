#pragma once

#include <functional>
#include <string>

namespace game {

/// Shows a rewarded ad, and calls `pay` once if it is watched to its end. `pay` has no owner, because a reward is owed
/// even if whatever offered it has gone by then: it must hold Refs, and test them.
void OfferForRewardedAd(const std::string& where, const std::string& reason, std::function<void()> pay);

}  // namespace game
