#pragma once

#include "sdk/partners/adjust.hpp"
#include "services/boxed_value.hpp"

namespace game {

/// Attribution.
namespace MyAdjust {

void StartAdjust();
/// Only for the events that JQGameLogCode has a token for.
void LogEvent(const std::string& eventName, const BoxedTable& eventData);
/// Tells the analytics where the player came from.
void AttributionChangedCallback(const sdk::Adjust::Attribution& attribution);

}  // namespace MyAdjust

}  // namespace game
