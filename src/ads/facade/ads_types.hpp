#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// How one request for an ad ended.
enum class ShowAdsResult {
    Null = -1,
    NotEnoughCondition,  ///< A show condition refused it.
    Pending,             ///< Another ad of the same family is in progress.
    Failed,
    Skipped,
    Finished,  ///< The only result that earns a reward.
    BannerSuccess,
    BannerFailed,
};

std::string_view ToString(ShowAdsResult result);

enum class AdsType { Interstitial, Rewarded, Banner };
enum class AdsEventId { OnBeforeShow, OnAfterValidate, OnAfterShow };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

/// A fixed size, or whichever the network finds best.
struct BannerSize {
    bool isSmartBanner = false;
    int width = 0;
    int height = 0;

    BannerSize() = default;
    constexpr BannerSize(int fixedWidth, int fixedHeight) : width(fixedWidth), height(fixedHeight) {}
    constexpr explicit BannerSize(bool smart) : isSmartBanner(smart) {}

    static const BannerSize Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner;
};

inline constexpr BannerSize BannerSize::Banner{320, 50};
inline constexpr BannerSize BannerSize::MediumRectangle{300, 250};
inline constexpr BannerSize BannerSize::IABBanner{468, 60};
inline constexpr BannerSize BannerSize::Leaderboard{728, 90};
inline constexpr BannerSize BannerSize::SmartBanner{true};

/// What a request says about itself, or null. The caller and all the request's events share the one map.
using AdsParameters = std::shared_ptr<std::map<std::string, std::string>>;

// The wallet has a builder of the same name.
namespace AdsSystem::ParametersWhereReason {

inline constexpr const char* kWhere = "where";
inline constexpr const char* kReason = "reason";

/// Leaves out what is empty.
AdsParameters Create(const std::string& where, const std::string& reason);
std::optional<std::string> Find(const AdsParameters& parameters, const char* key);

}  // namespace AdsSystem::ParametersWhereReason

/// What every event of a request carries.
struct AdsRequestInfo {
    AdsType adsType = AdsType::Interstitial;
    AdsParameters parameters;

    /// The screen or popup that asked.
    std::optional<std::string> where() const;
    /// The button or cause.
    std::optional<std::string> reason() const;
    void SetWhere(std::string where);
    void SetReason(std::string reason);
};

struct BeforeShowAdsInfo : AdsRequestInfo {};

struct AfterValidateAdsInfo : AdsRequestInfo {
    bool validateSuccess = false;
};

struct AfterShowAdsInfo : AdsRequestInfo {
    ShowAdsResult showResult = ShowAdsResult::Null;
};

}  // namespace game
