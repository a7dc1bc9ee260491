/*
 * Keeps the where and reason of a request in a string map behind a shared pointer, and names the
 * results for logs. Copies of a request share the map, so a change made through one is seen
 * through the others.
 */
#include "ads/facade/ads_types.hpp"

#include <array>

namespace game {

using namespace AdsSystem::ParametersWhereReason;

namespace {

// A map created here belongs to this request alone; copies made while the pointer was null stay
// without one.
void Store(AdsParameters& parameters, const char* key, std::string value) {
    if (!parameters) parameters = Create({}, {});
    (*parameters)[key] = std::move(value);
}

}  // namespace

std::string_view ToString(ShowAdsResult result) {
    constexpr std::array kNames{"Null",    "NotEnoughCondition", "Pending",       "Failed",
                                "Skipped", "Finished",           "BannerSuccess", "BannerFailed"};
    // Null is -1, so the offset makes it index 0 and Skipped, which is 3, index 4. A value outside
    // the table throws.
    return kNames.at(static_cast<std::size_t>(static_cast<int>(result) - static_cast<int>(ShowAdsResult::Null)));
}

// Never returns null, even when the map is empty.
AdsParameters AdsSystem::ParametersWhereReason::Create(const std::string& where, const std::string& reason) {
    auto parameters = std::make_shared<AdsParameters::element_type>();
    if (!where.empty()) parameters->emplace(kWhere, where);
    if (!reason.empty()) parameters->emplace(kReason, reason);
    return parameters;
}

std::optional<std::string> AdsSystem::ParametersWhereReason::Find(const AdsParameters& parameters, const char* key) {
    if (!parameters || !parameters->contains(key)) return std::nullopt;
    return parameters->at(key);
}

std::optional<std::string> AdsRequestInfo::where() const {
    return Find(parameters, kWhere);
}

std::optional<std::string> AdsRequestInfo::reason() const {
    return Find(parameters, kReason);
}

void AdsRequestInfo::SetWhere(std::string where) {
    Store(parameters, kWhere, std::move(where));
}

void AdsRequestInfo::SetReason(std::string reason) {
    Store(parameters, kReason, std::move(reason));
}

}  // namespace game
