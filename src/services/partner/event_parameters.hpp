#pragma once

#include "sdk/analytics/parameter.hpp"
#include "services/boxed_value.hpp"

namespace game {

// Both keep the order, and throw if a value is absent.

/// Numbers stay numbers, and the rest becomes text.
sdk::Parameters ToParameters(const BoxedTable& data);
sdk::Parameters ToTextParameters(const BoxedTable& data);

}  // namespace game
