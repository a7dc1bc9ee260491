#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/analytics/parameter.hpp"

/// The file in the data folder where the stand-ins note what a real service would have been sent, one JSON object a
/// line. For any thread. A line that can't be written is dropped, and the first such loss is logged.
namespace game::sdk::Journal {

inline constexpr const char* kFile = "analytics.jsonl";
/// Where a full file goes, in place of the one before.
inline constexpr const char* kOlderFile = "analytics.jsonl.1";
inline constexpr std::uintmax_t kMaxBytes = 1 << 20;

void WriteEvent(std::string_view service, std::string_view event, const Parameters& parameters = {});
void WriteProperty(std::string_view service, std::string_view property, std::string_view value);

}  // namespace game::sdk::Journal
