/*
 * Takes a request for an ad from a static entry point to the claimed facade, which runs all three
 * types of ad through Show. Show announces the request, checks for an ad in progress and for
 * vetoes, announces the verdict, then calls a service and keeps the ad in a slot until its token
 * finishes. Refused and unserved requests leave through EndUnshown instead, so they still get
 * their after-show event. The rules, slots and times are indexed by the number of the AdsType, so
 * their order must follow that enum.
 */
#include "ads/facade/ads_manager.hpp"

#include <algorithm>

#include "core/single_instance.hpp"
#include "sdk/ads/ads_kit.hpp"
#include "sdk/service.hpp"

namespace game {
namespace {

using Instance = SingleInstance<AdsManager>;

/// All that differs between the types of ad.
struct TypeRules {
    bool (AdsService::*isReady)();
    void (AdsService::*load)();
    bool (ShowAdsCondition::*isAllowed)();
    const char* busyText;
    const char* refusalText;
};

const TypeRules& RulesOf(AdsType type) {
    static constexpr std::array<TypeRules, 3> kRules{{
        {&AdsService::IsInterstitialReady, &AdsService::LoadInterstitial, &ShowAdsCondition::CanShowInterstitial,
         "Đang show ads khác", "Không đủ điều kiện show interstitial ads"},
        {&AdsService::IsRewardedReady, &AdsService::LoadRewarded, &ShowAdsCondition::CanShowRewarded,
         "Đang show ads khác", "Không đủ điều kiện show rewarded ads"},
        {&AdsService::IsBannerReady, &AdsService::LoadBanner, &ShowAdsCondition::CanShowBanner,
         "Đang trong quá trình show banner ads khác", "Không đủ điều kiện show banner ads"},
    }};
    return kRules[static_cast<std::size_t>(type)];
}

// A skipped full-screen ad still counts as success here, which moves the success time; whether it
// earns a reward is decided elsewhere by Finished alone.
bool IsSuccess(AdsType type, ShowAdsResult result) {
    if (type == AdsType::Banner) return result == ShowAdsResult::BannerSuccess;
    return result == ShowAdsResult::Skipped || result == ShowAdsResult::Finished;
}

/// True if the service is ready; otherwise it is asked to load. One that throws is not ready.
bool IsReadyElseLoad(const Ref<AdsService>& service, AdsType type) {
    // Stays false if either call throws. When isReady itself throws, load is not reached.
    bool ready = false;
    engine::Guard([&] {
        ready = std::invoke(RulesOf(type).isReady, *service);
        if (!ready) std::invoke(RulesOf(type).load, *service);
    });
    return ready;
}

// Gives null instead of an empty map when both texts are empty; one text is enough to get a map
// with that single entry.
AdsParameters ParametersOrNone(const std::string& where, const std::string& reason) {
    AdsParameters parameters = AdsSystem::ParametersWhereReason::Create(where, reason);
    return parameters->empty() ? nullptr : parameters;
}

// May return null, so callers test the result. Without a facade the request ends in Failure() and
// no event is posted.
Ref<AdsManager> FacadeOrWarn() {
    if (!Instance::Get()) Log::Warning("AdsManager Instance not exist");
    return Instance::Get();
}

AdsToken Failure() {
    return AdsToken::CreateFinished(ShowAdsResult::Failed);
}

}  // namespace

AdsToken AdsManager::ShowInterstitialAds(const std::string& where, const std::string& reason) {
    return ShowInterstitialAds(ParametersOrNone(where, reason));
}

AdsToken AdsManager::ShowInterstitialAds(AdsParameters parameters) {
    const auto facade = FacadeOrWarn();
    return facade ? facade->ShowInterstitial(std::move(parameters)) : Failure();
}

AdsToken AdsManager::ShowRewardedAds(const std::string& where, const std::string& reason) {
    return ShowRewardedAds(ParametersOrNone(where, reason));
}

AdsToken AdsManager::ShowRewardedAds(AdsParameters parameters) {
    const auto facade = FacadeOrWarn();
    return facade ? facade->ShowRewarded(std::move(parameters)) : Failure();
}

AdsToken AdsManager::ShowBannerAds(BannerPosition position, BannerSize size, AdsParameters parameters) {
    const auto facade = FacadeOrWarn();
    return facade ? facade->ShowBanner(position, size, std::move(parameters)) : Failure();
}

AdsToken AdsManager::ShowBannerAds(const std::string& where, const std::string& reason) {
    const auto facade = FacadeOrWarn();
    if (!facade) return Failure();
    // The defaults live on the facade, which is why this overload looks it up itself before
    // delegating.
    return facade->ShowBanner(facade->defaultBannerPosition, facade->defaultBannerSize,
                              ParametersOrNone(where, reason));
}

void AdsManager::HideBannerAds() {
    if (const auto facade = FacadeOrWarn()) facade->HideBanner();
}

bool AdsManager::IsShowingRewardedOrInterstitial() {
    const auto facade = FacadeOrWarn();
    // Asking for Rewarded covers Interstitial too, since IsBusy treats the two as one family.
    return facade && facade->IsBusy(AdsType::Rewarded);
}

AdsToken AdsManager::ShowInterstitial(AdsParameters parameters) {
    // The parameters are copied into the request, not moved, because the lambda still needs them.
    // Capturing by reference holds because Show runs the call before it returns.
    return Show({AdsType::Interstitial, parameters},
                [&](AdsService& service) { return service.ShowInterstitial(parameters); });
}

AdsToken AdsManager::ShowRewarded(AdsParameters parameters) {
    return Show({AdsType::Rewarded, parameters}, [&](AdsService& service) { return service.ShowRewarded(parameters); });
}

AdsToken AdsManager::ShowBanner(BannerPosition position, BannerSize size, AdsParameters parameters) {
    return Show({AdsType::Banner, parameters},
                [&](AdsService& service) { return service.ShowBanner(position, size, parameters); });
}

void AdsManager::HideBanner() {
    for (const auto& service : listAdsService) engine::Guard([&] { service->HideBanner(); });
}

AdsManager::Times& AdsManager::TimesOf(AdsType type) {
    return State<std::array<Times, 3>>()[static_cast<std::size_t>(type)];
}

void AdsManager::OnCreate() {
    Instance::Claim(*this, Lifetime::Application, "Chỉ có một Ads Manager được tồn tại ---> Xóa");
}

void AdsManager::OnStart() {
    sdk::Service<sdk::adskit::AdsKit>().Initialize();
    StartRoutine(LoadAfterStartUp());
}

// Preloads the full-screen types once start-up has settled: 30 frame ends, then 3 real seconds.
// Banners are not preloaded here.
Routine AdsManager::LoadAfterStartUp() {
    co_await engine::EndsOfFrames(30);
    co_await engine::RealSeconds(3);
    for (const auto& service : listAdsService) {
        IsReadyElseLoad(service, AdsType::Interstitial);
        IsReadyElseLoad(service, AdsType::Rewarded);
    }
}

bool AdsManager::IsAnyReady(AdsType type) const {
    return std::ranges::any_of(listAdsService, RulesOf(type).isReady);
}

void AdsManager::LoadAll(AdsType type) const {
    for (const auto& service : listAdsService) IsReadyElseLoad(service, type);
}

// Interstitial and rewarded ads block each other, while a banner is blocked only by another
// banner.
bool AdsManager::IsBusy(AdsType type) const {
    const auto& [interstitial, rewarded, banner] = m_slots;
    return type == AdsType::Banner ? banner.has_value() : interstitial || rewarded;
}

// With no conditions listed, the answer is yes.
bool AdsManager::IsEnoughCondition(AdsType type) const {
    return std::ranges::all_of(listCondition, RulesOf(type).isAllowed);
}

// Takes the first ready service in list order. Services passed over on the way are asked to load:
// if the first of three is not ready and the second is, the first starts loading and the third is
// not asked at all.
Ref<AdsService> AdsManager::ChooseService(AdsType type) const {
    for (const auto& service : listAdsService) {
        if (IsReadyElseLoad(service, type)) return service;
    }
    return nullptr;
}

AdsToken AdsManager::Show(const AdsRequestInfo& request, const ShowCall& show) {
    const AdsType type = request.adsType;
    // Posted before any check, so listeners hear of requests that are then refused.
    PostOnBeforeShow({request});
    if (IsBusy(type)) return Refuse(request, ShowAdsResult::Pending, RulesOf(type).busyText);
    if (!IsEnoughCondition(type)) return Refuse(request, ShowAdsResult::NotEnoughCondition, RulesOf(type).refusalText);
    // Acceptance does not promise an ad: if no service is ready, the request still ends as Failed
    // just below.
    PostOnAfterValidate({request, true});

    const Ref<AdsService> service = ChooseService(type);
    if (!service) return EndUnshown(request, ShowAdsResult::Failed);

    TimesOf(type).start = Time::RealNow();
    SlotOf(type).emplace();  // Busy already while the service's call runs.
    // Remains the outcome if the service throws, so the common ending below also handles that
    // case.
    AdsToken token = Failure();
    engine::Guard([&] { token = show(*service); });
    // The slot must hold the token before OnFinish is attached. If the ending ran first, its reset
    // would be undone here and the type would stay busy.
    SlotOf(type) = token;
    // Request and service are captured by value because the ending may run long after this call
    // has returned.
    return token.OnFinish({this, [=, this](const AdsToken& ended) { OnShowEnded(request, service, ended); }});
}

AdsToken AdsManager::Refuse(const AdsRequestInfo& request, ShowAdsResult result, std::string_view line) {
    Log::Info(line);
    PostOnAfterValidate({request, false});
    return EndUnshown(request, result);
}

// Leaves slots and times alone; on a Pending refusal the slot belongs to the other ad.
AdsToken AdsManager::EndUnshown(const AdsRequestInfo& request, ShowAdsResult result) {
    PostOnAfterShow({request, result});
    return AdsToken::CreateFinished(result);
}

void AdsManager::OnShowEnded(const AdsRequestInfo& request, const Ref<AdsService>& service, const AdsToken& token) {
    const AdsType type = request.adsType;
    const ShowAdsResult result = token.Exception() ? ShowAdsResult::Failed : token.Result();
    Times& times = TimesOf(type);
    times.end = Time::RealNow();
    if (IsSuccess(type, result)) times.success = times.end;
    // Freed before the event, so a listener may ask for the next ad from inside it. The times are
    // already up to date by then as well.
    SlotOf(type).reset();
    PostOnAfterShow({request, result});
    // The service that has just shown an ad is asked to load the next one.
    IsReadyElseLoad(service, type);
}

}  // namespace game
