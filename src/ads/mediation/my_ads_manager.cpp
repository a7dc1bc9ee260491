/*
 * Chooses among ad networks by a weighted list taken from remote config, stored prefs or a bundled
 * asset. LoadAdsConfig parses the lists, and InitAds sorts them and sets up each network's units.
 * Interstitial and rewarded ads share one path, FirstReady, Show, Finish and CheckReload, where a
 * Kind supplies the list, the listeners and the controller methods to call. Banners have their own
 * simpler path with no outcome to wait for. After a full-screen ad ends, its kind is reloaded
 * straight away while the caller hears the outcome a moment later.
 */
#include "ads/mediation/my_ads_manager.hpp"

#include <nlohmann/json.hpp>

#include "ads/networks/admob_controller.hpp"
#include "ads/networks/audience_network_controller.hpp"
#include "ads/networks/iron_src_controller.hpp"
#include "ads/networks/unity_controller.hpp"
#include "core/async/main_thread.hpp"
#include "core/config/game_player_prefs.hpp"
#include "core/util/simple_log.hpp"
#include "engine/assets/assets.hpp"
#include "engine/platform/device.hpp"
#include "services/partner/jq_game_log.hpp"
#include "services/partner/my_firebase.hpp"

namespace game {

// A field absent from the JSON keeps the value of a default-constructed object instead of failing
// the parse.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MyAdType, adType, weight, adID, name)

struct AdConfig {
    std::vector<MyAdType> reward_video, banner, interstitial;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdConfig, reward_video, banner, interstitial)

namespace {

using AdNetworkMgr::GetAdController;
using AdNetworkMgr::GetBannerController;

constexpr const char* kPauseTime = "pause_time";

// A failed read is logged and gives an empty text, which ParseAdConfig then rejects.
std::string LoadConfigFromAsset() {
    SimpleLog::Log("Load ad config from resources");
    try {
        return engine::Assets::Read("settings/ad_config_android.json");
    } catch (const std::exception& error) {
        Log::Error(std::string("Read default ad_config from asset fail ") + error.what());
        return {};
    }
}

void LogPauseTime() {
    Log::Info(fmt::format("pause_time: {}", Time::UtcNow()));
    GamePlayerPrefs::SetInt(kPauseTime, static_cast<std::int64_t>(Time::UtcNow()));
}

}  // namespace

// Orders heavier entries first: weights 3 and 1 give (1 - 3) * 1000 = -2000, so x comes before y.
// The clamp is needed because converting a double beyond the range of int is undefined.
int CompareAdType(const MyAdType& x, const MyAdType& y) {
    if (x.weight == y.weight) return 0;
    return static_cast<int>(std::clamp<double>((y.weight - x.weight) * 1000, INT_MIN, INT_MAX));
}

// Off until someone sets it through the returned reference.
bool& MyAdsManager::SHOW_BANNER() {
    struct Banner {
        bool allowed = false;
    };
    return State<Banner>().allowed;
}

void MyAdsManager::LoadAdsConfig() {
    m_RetryAdTime = MyFirebase::GetRemoteConfigInt(MyFirebase::RETRY_AD_TIME, 0);
    m_RetryAdDelay = MyFirebase::GetRemoteConfigFloat(MyFirebase::RETRY_AD_DELAY, 2);
    const std::string remote = MyFirebase::GetRemoteConfigString(MyFirebase::KEY_ADS_CONFIG, "");
    if (remote.empty()) SimpleLog::Log("Load ad config from prefs ");
    // Remote text wins, then the text saved from an earlier run, then the asset.
    const std::string text = remote.empty() ? GamePlayerPrefs::GetAdsConfig() : remote;
    const bool parsed = ParseAdConfig(text.empty() ? LoadConfigFromAsset() : text);
    SimpleLog::Log("Parse ad config ", parsed);
    // Stops before saving, so a remote text that does not parse cannot replace the stored one.
    if (!parsed) return;
    if (!remote.empty()) {
        SimpleLog::Log("Save ad config to prefs ");
        GamePlayerPrefs::SaveAdsConfig(remote);
    }
    InitAds();
}

bool MyAdsManager::ParseAdConfig(const std::string& text) {
    try {
        // The whole config is converted before any list is assigned, so a bad text leaves the
        // previous lists as they were.
        const AdConfig config = nlohmann::json::parse(text);
        listBanner = config.banner;
        listInterstitial = config.interstitial;
        listRewardedVideo = config.reward_video;
    } catch (const std::exception& error) {
        Log::Error(std::string("Parse ad config fail : ") + error.what());
        return false;
    }
    SimpleLog::Log("AD rewards");
    SimpleLog::LogObject(listRewardedVideo);
    return true;
}

void MyAdsManager::InitAds() {
    Log::Info("Ads Manager Ads : Init Ads");
    // The config can be loaded again, so units from an earlier round are cleared before new ones
    // are made.
    AdmobController::getInstance().ClearAds();
    AudienceNetworkController::getInstance().ClearAds();
    for (auto* list : {&listBanner, &listInterstitial, &listRewardedVideo})
        std::ranges::sort(*list, std::greater(), &MyAdType::weight);
    SimpleLog::LogObject(listRewardedVideo);
    try {
        // Caught here so that a unit that throws does not keep the banner reload and the Unity
        // set-up below from running.
        InitUnits();
    } catch (const std::exception& error) {
        Log::Error(std::string("Init ads error: ") + error.what());
    }
    CheckReloadBanner(m_onAdLoadedBanner);
    InitUnityAds();
}

void MyAdsManager::InitUnits() {
    if (SHOW_BANNER()) {
        for (const MyAdType& entry : listBanner) {
            // Types without a controller are skipped, here and in the loops below.
            if (auto* network = GetBannerController(entry.adType)) network->InitBanner(entry);
        }
    } else {
        HideBanner();
    }
    SimpleLog::Log("Init reward interstitial");
    for (const MyAdType& entry : listInterstitial) {
        if (auto* network = GetAdController(entry.adType)) network->InitInterstitial(entry);
    }
    SimpleLog::Log("Init reward video");
    for (const MyAdType& entry : listRewardedVideo) {
        if (auto* network = GetAdController(entry.adType)) network->InitRewardAds(entry);
    }
}

void MyAdsManager::InitUnityAds() {
    UnityController::InitSDK();
}

bool MyAdsManager::CanShowInterstitial() {
    SimpleLog::Log("Check can show interstitial");
    return FirstReady(m_interstitial) != nullptr;
}

// With nothing ready, the listener hears false through Finish, which also starts a reload. The
// return value only tells whether an entry was found.
bool MyAdsManager::ShowInterstitial(AdListener onFinish) {
    m_interstitial.onFinish.Expect(std::move(onFinish));
    if (CanShowInterstitial()) return ShowInterstitialByWeight();
    Finish(m_interstitial, false);
    return false;
}

bool MyAdsManager::ShowInterstitialByWeight() {
    SimpleLog::Log("AM:show interstitial by weight");
    const MyAdType* entry = FirstReady(m_interstitial);
    if (!entry) {
        SimpleLog::Log("AM: show inter fail");
        Finish(m_interstitial, false);
        return false;
    }
    SimpleLog::Log(fmt::format("AM:show inter : {} - {}", entry->adID, entry->adType));
    Show(m_interstitial, *entry);
    return true;
}

bool MyAdsManager::CanShowRewardVideo() {
    SimpleLog::Log("Check can show reward video");
    return FirstReady(m_rewarded) != nullptr;
}

bool MyAdsManager::ShowRewardVideo(AdListener onFinish) {
    Log::Info("AM:show reward video");
    m_rewarded.onFinish.Expect(std::move(onFinish));
    // On false the listener is not told anything, unlike with interstitials, so the caller must
    // retry or report the failure itself.
    return CanShowRewardVideo() && ShowRewardVideoByWeight();
}

bool MyAdsManager::ShowRewardVideoByWeight() {
    const MyAdType* entry = FirstReady(m_rewarded);
    if (!entry) return false;
    Show(m_rewarded, *entry);
    JQGameLog::ShowAdNetwork(std::string(entry->GetNetWorkName()));
    return true;
}

// Returns the heaviest entry that its network can show, or null. The pointer leads into the list
// and is good only until the lists are assigned or sorted again.
const MyAdType* MyAdsManager::FirstReady(const Kind& kind) {
    for (const MyAdType& entry : kind.list) {
        if (auto* network = GetAdController(entry.adType); network && (network->*kind.canShow)(entry)) return &entry;
    }
    return nullptr;
}

void MyAdsManager::Show(Kind& kind, const MyAdType& entry) {
    // An adapter that doesn't start the ad may or may not have reported that itself.
    const auto report = std::make_shared<ShowReport>();
    report->Expect({this, [this, &kind](bool outcome) { Finish(kind, outcome); }});
    const AdListener onFinish = [report](bool outcome) { report->Send(outcome); };
    bool started = false;
    // If the controller throws, started stays false and the ad is reported as not shown, so the
    // caller is not left waiting.
    engine::Guard([&] { started = (GetAdController(entry.adType)->*kind.show)(entry, onFinish); });
    if (!started) onFinish(false);
}

void MyAdsManager::Finish(Kind& kind, bool outcome) {
    SimpleLog::Log(kind.finishLine + BoolText(outcome));
    // Continues on the main thread. The kind can be held by reference because it is a member of
    // this manager, which also owns the callback.
    ThreadUtility::ExecuteInMainThread({this, [this, &kind, outcome] {
                                            StartRoutine(ReportFinish(&kind, outcome));
                                            // Passes the current load listener back in, so the
                                            // automatic reload does not drop it.
                                            CheckReload(kind, kind.onAdLoaded, kReloadTimeOut);
                                        }});
}

Routine MyAdsManager::ReportFinish(Kind* kind, bool outcome) {
    // Real seconds, so the outcome arrives even while game time stands still.
    co_await engine::RealSeconds(0.2);
    kind->onFinish.Send(outcome);
    // Renews the stored time, so a later return of focus measures from the end of the ad.
    LogPauseTime();
}

// Asks the networks of one kind to load and reports through onAdLoaded, which replaces the earlier
// listener. The listener is not cleared after a report, so it can hear more than one outcome when
// several entries answer.
void MyAdsManager::CheckReload(Kind& kind, AdListener onAdLoaded, float timeOut) {
    kind.onAdLoaded = std::move(onAdLoaded);
    // Started before the early return below, whose report then stops it again like any other
    // outcome.
    kind.timeOuts.push_back(StartRoutine(TimeOutLoad(&kind, timeOut)));
    const AdListener report{
        this, [this, &kind](bool loaded) {
            ThreadUtility::ExecuteInMainThread({this, [&kind, loaded] { ReportLoad(kind, loaded); }});
        }};
    const bool online = State<engine::Device>().internetReachable;
    if (!online || kind.list.empty()) {
        SimpleLog::Log(online ? kind.emptyLine : kind.offlineLine);
        return report(false);
    }
    const bool reloadAll = MyFirebase::GetRemoteConfigInt(MyFirebase::RELOAD_AD_ALL, 0) == 1;
    const bool rewarded = &kind == &m_rewarded;
    rewarded ? Log::Info("AM:Check reload video")
             : SimpleLog::Log("AM:Check reload interstitial, reloadAll: ", reloadAll);
    for (const MyAdType& entry : kind.list) {
        if (rewarded) SimpleLog::Log("AM:Check reload video", entry.adID, entry.adType);
        IAdController* network = GetAdController(entry.adType);
        if (!network) continue;
        if ((network->*kind.canShow)(entry)) {
            report(true);
            // Without reloadAll the search ends at the first ready entry. If A is not ready, B is
            // and C is not, A is reloaded, B reports true and C is reached only with reloadAll.
            if (!reloadAll) return;
        } else {
            (network->*kind.reload)(entry, report);
        }
    }
}

Routine MyAdsManager::TimeOutLoad(Kind* kind, float seconds) {
    co_await engine::Seconds(seconds);
    ReportLoad(*kind, false);
}

// The first outcome, be it a load or a time-out, stops the waits of all calls collected so far for
// this kind.
void MyAdsManager::ReportLoad(Kind& kind, bool loaded) {
    for (const RoutineHandle& timeOut : std::exchange(kind.timeOuts, {})) timeOut.Stop();
    Tell(kind.onAdLoaded, loaded);
}

bool MyAdsManager::ShowBanner() {
    // Hidden first, so when banners are not allowed none from these networks stays up.
    HideBanner();
    if (!SHOW_BANNER()) return false;
    for (const MyAdType& entry : listBanner) {
        auto* network = GetBannerController(entry.adType);
        if (!network || !network->CanShowBanner(entry)) continue;
        Log::Info(fmt::format("AM:Show banner {}", entry.adType));
        network->ShowBanner(entry);
        return true;
    }
    // Nothing was ready, so loading starts and the answer is false. A banner that loads later is
    // only announced to the listener, not shown from here.
    return CheckReloadBanner(m_onAdLoadedBanner);
}

void MyAdsManager::HideBanner() {
    AdmobController::getInstance().HideBannerAll();
    IronSrcController::getInstance().HideBannerAll();
    AudienceNetworkController::getInstance().HideBannerAll();
}

// Asks only networks whose banner is not ready yet. Always returns false, which ShowBanner passes
// on as its own answer.
bool MyAdsManager::CheckReloadBanner(AdListener onAdLoaded) {
    m_onAdLoadedBanner = std::move(onAdLoaded);
    for (const MyAdType& entry : listBanner) {
        auto* network = GetBannerController(entry.adType);
        if (!network || network->CanShowBanner(entry)) continue;
        // Reads the member when the load ends, so the listener set last is the one told.
        network->ReloadBanner(entry, {this, [this](bool loaded) { Tell(m_onAdLoadedBanner, loaded); }});
    }
    return false;
}

void MyAdsManager::OnApplicationPause(bool paused) {
    if (paused) LogPauseTime();
}

void MyAdsManager::OnApplicationFocus(bool focused) {
    if (!focused) return;
    const double now = Time::UtcNow();
    // Set on pause and after each reported full-screen ad; 0 if neither has happened yet, and the
    // difference logged is then the whole of now.
    const auto pausedAt = static_cast<double>(GamePlayerPrefs::GetInt(kPauseTime, 0));
    Log::Info(fmt::format("Resume time: {} pause_time: {} Delta time: {}", now, pausedAt, now - pausedAt));
}

}  // namespace game
