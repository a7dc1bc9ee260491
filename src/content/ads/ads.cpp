/*
 * Builds the views for ads and the object that runs them. The placard and the banner are
 * registered as templates, so their builders run when a copy is made, while the facade is
 * assembled directly with its services, condition, listeners and loading overlay. The builders
 * create the scene objects and store references to them in the components, which drive them later.
 */
#include "content/ads/ads.hpp"

#include "ads/listeners/ads_action_history_recorder.hpp"
#include "ads/listeners/ads_auto_analytics.hpp"
#include "ads/listeners/popup_showing_ads.hpp"
#include "ads/listeners/toast_when_show_reward_ads_failed.hpp"
#include "ads/services/ads_service_test.hpp"
#include "ads/services/vym_ads_service.hpp"
#include "ads/timing/ads_config_library.hpp"
#include "content/kit/kit.hpp"
#include "content/scenes/developer_demos.hpp"
#include "sdk/ads/ad_placard.hpp"
#include "ui/language/element_language.hpp"

namespace game {
namespace {

void BuildPlacard(SceneObject& root) {
    kit::Canvas(root, kit::Order::Ads + 20);
    auto& placard = root.Add<sdk::AdPlacard>();
    kit::Sunburst(root, {0.5f, 0.5f});
    // The dimmer over the whole screen is itself the button, and the column with the logo and
    // texts hangs below it.
    SceneObject& anywhere = kit::Dimmer(root, palette::Ink.WithAlpha(0.15f)).GetObject();
    anywhere.name = "Close Ad";
    placard.buttonAnywhere = anywhere.Add<engine::Button>();
    SceneObject& column = kit::Column(anywhere, 900);
    kit::Logo(column);
    kit::Text(column, "ad_placeholder", 84).style = kit::Outlined(84, palette::Sun);
    ElementLanguage& hint = *kit::Text(column, "ad_tap_to_close", 60).GetObject().Get<ElementLanguage>();
    // The hint starts with its tap-to-close text and is overwritten with the seconds left whenever
    // the event fires. It is also passed as the listener's owner, since the lambda holds a bare
    // reference to it.
    placard.onSecondsLeft.Add(hint, [&hint](int seconds) { hint.SetKey("ad_reward_in", seconds); });
    placard.buttonSkip =
        kit::Place(kit::BlankButton(root, "Skip Ad", kit::Coral, {240, 120}), {1, 1}, Vec2(-kit::kEdge));
    kit::Text(kit::FaceOf(*placard.buttonSkip), "ad_skip", 56, 200);
}

void BuildBanner(SceneObject& root) {
    kit::Canvas(root, kit::Order::Ads + 10);
    // Four short sides wide instead of fitted to the screen, so that the strip spans a landscape
    // screen too.
    SceneObject& strip = kit::Place(kit::Node(root, "Strip", {4 * kit::kShortSide, kit::kBannerHeight}), {0.5f, 0});
    kit::Dimmer(strip, palette::Ink);
    kit::Paragraph(strip, "ad_placeholder_banner", {740, 60}, palette::Grape.WithAlpha(0.7f));
}

/// Developers' words only: the mock is off for players.
AdsServiceTest& BuildMockAds(SceneObject& root) {
    constexpr Vec2 kButtonSize{420, 124};
    // The canvases here share one base order: the loading overlay adds 0, the banner 10, the
    // placard 20 and the mock 30, which keeps the mock above the rest.
    kit::Canvas(root, kit::Order::Ads + 30);
    auto& mock = root.Add<AdsServiceTest>();
    SceneObject& canvas = kit::Dimmer(root, palette::Night.WithAlpha(0.94f)).GetObject();
    canvas.name = "Mock Ad";
    mock.canvasAds = canvas;
    SceneObject& column = kit::Column(canvas, 900, 60);
    mock.textTitleAds = kit::FixedText(column, "", 64, 900);
    SceneObject& content = kit::Column(column, 900, 24);
    content.name = "Mock Ad Buttons";
    mock.contentAds = content;
    mock.buttonSkip = DeveloperAction(content, "Skip", kit::Coral, kButtonSize);
    mock.buttonFinish = DeveloperAction(content, "Finish", kit::Leaf, kButtonSize);
    mock.buttonFail = DeveloperAction(content, "Fail", kit::Sky, kButtonSize);
    // Hidden only after its children are built and stored. The mock component sits on the root, so
    // it stays active and can show the canvas later.
    canvas.SetActive(false);

    SceneObject& banner =
        kit::Place(kit::Node(root, "Mock Banner", {4 * kit::kShortSide, kit::kBannerHeight}), {0.5f, 0});
    kit::Dimmer(banner, palette::Grape);
    kit::FixedText(banner, "Mock banner", 52);
    mock.banner = banner;
    banner.SetActive(false);
    return mock;
}

void BuildOverlay(SceneObject& root) {
    kit::Canvas(root, kit::Order::Ads);
    auto& overlay = root.Add<PopupShowingAds>();
    overlay.view = kit::Dimmer(root).GetObject();
    // The rays keep their own slow turn, so the overlay spins a holder.
    overlay.loadingIcon = kit::Node(*overlay.view, "Loading Icon", Vec2(400));
    kit::Rays(*overlay.loadingIcon, 200, palette::Sun);
    // Here too the component is on the root and only its view is hidden.
    overlay.view->SetActive(false);
}

}  // namespace

void RegisterAds() {
    Template::Register(sdk::AdPlacard::kTemplate, BuildPlacard);
    Template::Register(sdk::AdPlacard::kBannerTemplate, BuildBanner);
}

void AddAdsFacade(SceneObject& root) {
    SceneObject& object = root.AddChild("Ads Manager");
    auto& facade = object.Add<AdsManager>();
    // Off, the mock is never ready, so every request passes on to the mediation.
    facade.listAdsService = {BuildMockAds(object.AddChild("Ads Service Test")), object.Add<VymAdsService>()};
    facade.listCondition = {object.Add<ConditionShowAdsFromAdsConfig>()};
    // The listeners sit on the facade's own object and so share its lifetime.
    object.Add<AdsActionHistoryRecorder>();
    object.Add<AdsAutoAnalytics>();
    object.Add<ToastWhenShowRewardAdsFailed>();
    BuildOverlay(object.AddChild("Popup Showing Ads"));
}

}  // namespace game
