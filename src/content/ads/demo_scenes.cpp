/*
 * Builds the pages of the ads demo and registers them. A builder makes a canvas with a column,
 * adds the component that holds the logic, and then binds the buttons to its methods and stores
 * the widgets it has to change. Splash, home and game play are registered as scenes, the loading
 * and message popups as templates, and this must be done before one of them is requested.
 */
#include "content/ads/demo_scenes.hpp"

#include "ads/demo/scene_demo_game_play.hpp"
#include "ads/demo/scene_demo_home.hpp"
#include "ads/demo/scene_demo_splash.hpp"
#include "ads/demo/yf_popup_loading.hpp"
#include "ads/demo/yf_popup_message.hpp"
#include "content/kit/kit.hpp"
#include "engine/scene/scenes.hpp"

namespace game {
namespace {

// Takes the click handler by value and moves it into the button, so callers can pass a temporary
// such as {home, &Home::Play}.
engine::Button& AddButton(SceneObject& parent, const std::string& key, kit::Tone tone, Callback<> onClick) {
    auto& button = kit::Button(parent, key, tone, {700, 120});
    button.onClick.Add(std::move(onClick));
    return button;
}

SceneObject& AddPage(SceneObject& root) {
    kit::Canvas(root);
    kit::Sunburst(root);
    return kit::Column(kit::SafeArea(root), 900, 20);
}

void BuildSplash(SceneObject& root) {
    // The right side of an assignment is evaluated first, so the page and its label exist before
    // the component is added.
    root.Add<SceneDemoSplash>().m_LbState = kit::FixedText(AddPage(root), "");
}

void BuildHome(SceneObject& root) {
    using Home = SceneDemoHome;
    SceneObject& page = AddPage(root);
    // The buttons keep this plain pointer in their handlers. That works because the component
    // lives on the root above them and goes away with them.
    Home* home = &root.Add<Home>();
    home->m_BtnShowRewardedVideo = AddButton(page, "demo_show_rewarded", kit::Sun, {home, &Home::ShowRewardedVideo});
    // The reload button is stored as a scene object and the show button above as a button, so the
    // component can switch the former on and off as a whole.
    home->m_BtnReloadRewardedVideo =
        AddButton(page, "demo_reload_rewarded", kit::Sky, {home, &Home::ReloadRewardedVideo}).GetObject();
    home->m_IcLoadingRewardedVideo = kit::Text(page, "demo_loading", 52).GetObject();
    home->m_BtnShowInterstitial = AddButton(page, "demo_show_interstitial", kit::Sun, {home, &Home::ShowInterstitial});
    home->m_BtnReloadInterstitial =
        AddButton(page, "demo_reload_interstitial", kit::Sky, {home, &Home::ReloadInterstitial}).GetObject();
    home->m_IcLoadingInterstitial = kit::Text(page, "demo_loading", 52).GetObject();
    AddButton(page, "demo_show_banner", kit::Sky, {home, &Home::ShowBanner});
    AddButton(page, "demo_hide_banner", kit::Sky, {home, &Home::HideBanner});
    AddButton(page, "demo_track_event", kit::Coral, {home, &Home::TrackEvent});
    AddButton(page, "demo_track_property", kit::Coral, {home, &Home::TrackUserProperty});
    kit::Text(page, "demo_banners", 48);
    home->toggle = kit::Toggle(page, "Banners");
    AddButton(page, "demo_play", kit::Leaf, {home, &Home::Play});
}

void BuildGamePlay(SceneObject& root) {
    SceneObject& page = AddPage(root);
    auto* game = &root.Add<SceneDemoGamePlay>();
    game->m_LbCoolDown = kit::FixedText(page, "", 300);
    // The playing panel is the countdown label's own object, so hiding the panel hides the number,
    // while the end panel beside it stays independent.
    game->m_PanelPlaying = game->m_LbCoolDown->GetObject();
    game->m_PanelEndGame = kit::Column(page, 900);
    AddButton(*game->m_PanelEndGame, "demo_replay", kit::Leaf, {game, &SceneDemoGamePlay::Replay});
    AddButton(*game->m_PanelEndGame, "demo_home", kit::Sky, {game, &SceneDemoGamePlay::Home});
}

void BuildLoading(SceneObject& root) {
    kit::Canvas(root, kit::Order::Loading);
    root.Add<YFPopupLoading>();
    kit::Text(kit::Dimmer(root).GetObject(), "demo_loading");
}

void BuildMessage(SceneObject& root) {
    kit::Canvas(root, kit::Order::Popup);
    auto* popup = &root.Add<YFPopupMessage>();
    const auto frame = kit::PopupFrame(root, "");
    frame.header.SetActive(false);  // A message may have no title, and the ribbon would be blank.
    popup->m_LbTitle = kit::FixedText(frame.column, "");
    popup->m_LbMsg = kit::Paragraph(frame.column, "");
    // The buttons start without captions, which the component sets for each message through the
    // labels fetched below.
    popup->m_BtnLeft = AddButton(frame.column, "", kit::Coral, {popup, &YFPopupMessage::OnClickLeft});
    popup->m_BtnMiddle = AddButton(frame.column, "", kit::Leaf, {popup, &YFPopupMessage::OnClickMiddle});
    popup->m_BtnRight = AddButton(frame.column, "", kit::Leaf, {popup, &YFPopupMessage::OnClickRight});
    // Possible only now, since a label is looked up inside its finished button.
    popup->m_LbLeft = kit::LabelOf(*popup->m_BtnLeft);
    popup->m_LbMiddle = kit::LabelOf(*popup->m_BtnMiddle);
    popup->m_LbRight = kit::LabelOf(*popup->m_BtnRight);
}

}  // namespace

void RegisterAdDemoScenes() {
    auto& scenes = State<engine::Scenes>();
    scenes.Register(AdDemo::kSplashScene, BuildSplash);
    scenes.Register(AdDemo::kHomeScene, BuildHome);
    scenes.Register(AdDemo::kGamePlayScene, BuildGamePlay);
    Template::Register(YFPopupLoading::TemplatePath(), BuildLoading);
    Template::Register(YFPopupMessage::TemplatePath(), BuildMessage);
}

}  // namespace game
