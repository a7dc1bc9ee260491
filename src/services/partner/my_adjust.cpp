/*
 * Starts Adjust, forwards events to it and passes its attribution results on to Firebase.
 * StartAdjust registers AttributionChangedCallback, which uses the direct Firebase functions of
 * JQGameLog, so attribution events do not come back to Adjust through LogEvent.
 */
#include "services/partner/my_adjust.hpp"

#include "core/util/simple_log.hpp"
#include "sdk/firebase/firebase_analytics.hpp"
#include "services/partner/event_parameters.hpp"
#include "services/partner/jq_game_log.hpp"

namespace game {

void MyAdjust::StartAdjust() {
    const BuildConfigs& build = BuildConfigs::Required();
    sdk::Adjust::Config config{.appToken = build.AdjustKey,
                               .production = true,
                               .allowSuppressedLog = true,
                               .debugLog = true,
                               .eventBuffering = true,
                               .startDelay = 3.5,
                               .onAttributionChanged = &AttributionChangedCallback};
    // The copy does not check sizes: appSecret must have room for every element of AdjustSecrets.
    std::ranges::copy(build.AdjustSecrets, config.appSecret.begin());
    sdk::Service<sdk::Adjust>().Start(config);
}

void MyAdjust::LogEvent(const std::string& eventName, const BoxedTable& eventData) {
    const std::string token = JQGameLogCode::GetAdjustToken(eventName);
    // Checked before the conversion, so an absent value can only throw for an event that would
    // really be sent.
    if (!Constants::ENABLE_ADJUST || token.empty()) return;
    SimpleLog::Log("Adjust log event", eventName, token);
    const sdk::Parameters texts = ToTextParameters(eventData);
    // Both parameter lists of the call get the same texts.
    sdk::Service<sdk::Adjust>().TrackEvent(token, texts, texts);
}

void MyAdjust::AttributionChangedCallback(const sdk::Adjust::Attribution& attribution) {
    using Analytics = sdk::FirebaseAnalytics;
    SimpleLog::Log("Attribution changed!");
    // The names bind by position, so they depend on the member order of Attribution.
    const auto& [tracker, network, campaign, adgroup, creative] = attribution;
    const BoxedTable data{{Analytics::kParameterMedium, tracker},
                          {Analytics::kParameterSource, network},
                          {Analytics::kParameterCampaign, campaign},
                          {Analytics::kParameterGroupId, adgroup},
                          {Analytics::kParameterCreativeName, creative}};
    // Both events carry the same five values. The tracker goes out only here, as the medium; the
    // other four also become user properties below.
    JQGameLog::FirebaseLogEvent(Analytics::kEventCampaignDetails, data);
    JQGameLog::FirebaseLogEvent(Analytics::kEventAppOpen, data);
    JQGameLog::LogUserProperty("network", network);
    JQGameLog::LogUserProperty("campaign", campaign);
    JQGameLog::LogUserProperty("adgroup", adgroup);
    JQGameLog::LogUserProperty("creative", creative);
}

}  // namespace game
