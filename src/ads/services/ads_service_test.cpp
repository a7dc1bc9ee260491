/*
 * Plays a fake ad on screen and lets a button decide its result. A show fills a token slot and
 * starts a timed coroutine; the click, or for banners the end of the delay, empties the slot and
 * finishes the token.
 */
#include "ads/services/ads_service_test.hpp"

namespace game {

void AdsServiceTest::OnCreate() {
    buttonSkip->onClick.Add(this, &AdsServiceTest::ButtonSkip_OnClick);
    buttonFinish->onClick.Add(this, &AdsServiceTest::ButtonFinish_OnClick);
    buttonFail->onClick.Add(this, &AdsServiceTest::ButtonFail_OnClick);
}

bool AdsServiceTest::IsReady() const {
    // An unknown value such as 3 is only logged; it then counts as not ready.
    if (testMode < TestMode::Off || testMode > TestMode::OnlyOnEditor)
        Log::Error(fmt::format("Chưa code TestMode này: {}", static_cast<int>(testMode)));
    return testMode == TestMode::On;
}

AdsToken AdsServiceTest::Begin(std::optional<AdsToken>& held, Routine sequence) {
    // The running show keeps its slot and sequence, and the new caller gets a finished Pending
    // token.
    if (held) return AdsToken::CreateFinished(ShowAdsResult::Pending);
    const AdsToken token = held.emplace();
    engine::StartAsync(this, std::move(sequence));
    return token;
}

Routine AdsServiceTest::ShowMockAd(std::string title) {
    textTitleAds->SetText(std::move(title));
    // The canvas appears first without its content, which follows after the delay, like an ad that
    // needs time to load.
    contentAds->SetActive(false);
    canvasAds->SetActive(true);
    co_await engine::RealSeconds(delayShowAds);
    contentAds->SetActive(true);
}

Routine AdsServiceTest::ShowMockBanner() {
    co_await engine::RealSeconds(delayShowBanner);
    banner->SetActive(true);
    if (const auto token = std::exchange(m_twShowBanner, std::nullopt)) token->SetResult(ShowAdsResult::BannerSuccess);
}

void AdsServiceTest::EndMockAd(ShowAdsResult result) {
    canvasAds->SetActive(false);
    // A second click finds the slot empty and sets no second result.
    if (const auto token = std::exchange(m_twShowAds, std::nullopt)) token->SetResult(result);
}

}  // namespace game
