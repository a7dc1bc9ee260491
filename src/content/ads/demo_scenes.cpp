#include "content/ads/demo_scenes.hpp"

#include "ads/demo/demo_popups.hpp"
#include "ads/demo/demo_scenes.hpp"
#include "content/kit/kit.hpp"
#include "engine/scene/scenes.hpp"

namespace game {
namespace {

engine::Button& AddButton(SceneObject& parent, const std::string& text, kit::Tone tone, Callback<> onClick) {
    auto& button = kit::BlankButton(parent, text, tone, {700, 120});
    kit::FixedText(kit::FaceOf(button), text, 52, 640);
    button.onClick.Add(std::move(onClick));
    return button;
}

SceneObject& AddPage(SceneObject& root) {
    kit::Canvas(root);
    kit::Sunburst(root);
    return kit::Column(kit::SafeArea(root), 900, 20);
}

void BuildSplash(SceneObject& root) {
    root.Add<SceneDemoSplash>().m_LbState = kit::FixedText(AddPage(root), "");
}

SceneDemoHome::Controls AddControls(SceneObject& page, const std::string& kind, Callback<> show, Callback<> reload) {
    return {AddButton(page, "Show " + kind, kit::Sun, show),
            AddButton(page, "Reload " + kind, kit::Sky, reload).GetObject(),
            kit::FixedText(page, "Loading...", 52).GetObject()};
}

void BuildHome(SceneObject& root) {
    using Home = SceneDemoHome;
    SceneObject& page = AddPage(root);
    Home* home = &root.Add<Home>();
    home->rewarded =
        AddControls(page, "rewarded", {home, &Home::ShowRewardedVideo}, {home, &Home::ReloadRewardedVideo});
    home->interstitial =
        AddControls(page, "interstitial", {home, &Home::ShowInterstitial}, {home, &Home::ReloadInterstitial});
    AddButton(page, "Show banner", kit::Sky, {home, &Home::ShowBanner});
    AddButton(page, "Hide banner", kit::Sky, {home, &Home::HideBanner});
    AddButton(page, "Track event", kit::Coral, {home, &Home::TrackEvent});
    AddButton(page, "Track user property", kit::Coral, {home, &Home::TrackUserProperty});
    kit::FixedText(page, "Banners from the next start", 48);
    home->toggle = kit::Toggle(page, "Banners");
    AddButton(page, "Play", kit::Leaf, {home, &Home::Play});
}

void BuildGamePlay(SceneObject& root) {
    SceneObject& page = AddPage(root);
    auto* game = &root.Add<SceneDemoGamePlay>();
    game->m_LbCoolDown = kit::FixedText(page, "", 300);
    game->m_PanelPlaying = game->m_LbCoolDown->GetObject();
    game->m_PanelEndGame = kit::Column(page, 900);
    AddButton(*game->m_PanelEndGame, "Replay", kit::Leaf, {game, &SceneDemoGamePlay::Replay});
    AddButton(*game->m_PanelEndGame, "Home", kit::Sky, {game, &SceneDemoGamePlay::Home});
}

void BuildLoading(SceneObject& root) {
    kit::Canvas(root, kit::Order::Loading);
    root.Add<YFPopupLoading>();
    kit::FixedText(kit::Dimmer(root).GetObject(), "Loading...");
}

void BuildMessage(SceneObject& root) {
    kit::Canvas(root, kit::Order::Popup);
    auto* popup = &root.Add<YFPopupMessage>();
    const auto frame = kit::PopupFrame(root, "");
    popup->m_LbTitle = frame.title;
    popup->m_LbMsg = kit::Paragraph(frame.column, "");
    popup->m_BtnLeft = AddButton(frame.column, "Left", kit::Coral, {popup, &YFPopupMessage::OnClickLeft});
    popup->m_BtnMiddle = AddButton(frame.column, "Middle", kit::Leaf, {popup, &YFPopupMessage::OnClickMiddle});
    popup->m_BtnRight = AddButton(frame.column, "Right", kit::Leaf, {popup, &YFPopupMessage::OnClickRight});
    popup->m_LbLeft = kit::LabelOf(*popup->m_BtnLeft);
    popup->m_LbMiddle = kit::LabelOf(*popup->m_BtnMiddle);
    popup->m_LbRight = kit::LabelOf(*popup->m_BtnRight);
}

}  // namespace

void RegisterAdDemoScenes() {
    auto& scenes = State<engine::Scenes>();
    scenes.Register("DemoSplash", BuildSplash);
    scenes.Register(kDemoHome, BuildHome);
    scenes.Register(kDemoGamePlay, BuildGamePlay);
    Template::Register(YFPopupLoading::TemplatePath(), BuildLoading);
    Template::Register(YFPopupMessage::TemplatePath(), BuildMessage);
}

}  // namespace game
