/*
 * Builds the popups that hand out rewards: the board of prize chests, the offer of a skin, and the
 * strip that shows progress towards one. The code lays out widgets and stores them in the fields
 * of the screen components, which decide what to show and when. The prize board also receives
 * templates for its cells, so that chests, coins and skins can be made as needed. It is registered
 * as a view, while the mission popups are added straight to a scene.
 */
#include "content/rewards/reward_popups.hpp"

#include "content/kit/kit.hpp"
#include "content/kit/views.hpp"
#include "engine/sound/sound_manager.hpp"
#include "engine/tween/tween.hpp"
#include "screens/rewards/popup_prize_manager_v2.hpp"
#include "screens/rewards/prize_cells.hpp"

namespace game {
namespace {

namespace Anchor = kit::Anchor;

constexpr Vec2 kCellSize{220, 220};
constexpr Vec2 kOfferSize{500, 148};
constexpr Vec2 kRefusalSize{380, 104};

/// A prize springs out of its chest.
class Reveal final : public Component {
public:
    // The clip has to come in through the constructor, because OnCreate already plays it.
    explicit Reveal(std::string clip) : m_clip(std::move(clip)) {}

private:
    void OnCreate() override {
        engine::SoundManager::Play({.clip = m_clip, .group = engine::SoundGroup::Ui});
        // Starts small and grows to full size in 0.35 seconds; OutBack overshoots a little before
        // it settles. Real time lets this run while the game is paused.
        GetTransform().SetLocalScale(0.3f);
        engine::Tween::Scale(GetObject(), 1, 0.35f).SetEase(engine::Ease::OutBack).SetRealTime();
    }

    std::string m_clip;
};

// Holds one position for each orientation, so that a whole part of a popup moves as one when the
// screen turns.
SceneObject& Region(SceneObject& parent, std::string name, Vec2 portrait, Vec2 landscape) {
    return kit::Node(parent, std::move(name)).Add<kit::PlaceByOrientation>(portrait, landscape).GetObject();
}

/// An empty picture on a card, with rays behind.
engine::Image& Showcase(SceneObject& parent, float size, kit::Tone tone) {
    SceneObject& holder = kit::Node(parent, "Showcase", Vec2(size));
    // Everything scales with the size: at 250 the rays are 275 wide, so they show around the card,
    // and the picture is 180.
    kit::Rays(holder, 1.1f * size);
    SceneObject& card = kit::Card(holder, tone, Vec2(size)).GetObject();
    return kit::Place(kit::Picture(card, {}, Vec2(0.72f * size)), Anchor::Center, {0, 8});
}

void BuildChestCell(SceneObject& root) {
    auto& button = kit::Resize(root, kCellSize).Add<engine::Button>();
    kit::Dress(button, kit::Sky);
    kit::Place(kit::Icon(kit::FaceOf(button), "chest_closed", 164), Anchor::Center, {0, 10});
    // The component sits on the same object as the button, which is the cell's root, so the whole
    // chest can be tapped.
    root.Add<ChestItemUI>().button = button;
}

// Reveal goes on the card and not on the root, so the cell keeps its full size in the grid while
// the card springs up.
SceneObject& AddPrizeCard(SceneObject& root, kit::Tone tone, std::string clip) {
    SceneObject& card = kit::Card(kit::Resize(root, kCellSize), tone, kCellSize).GetObject();
    card.Add<Reveal>(std::move(clip));
    return card;
}

void BuildCoinCell(SceneObject& root) {
    SceneObject& card = AddPrizeCard(root, kit::Cream, "ui/chest");
    kit::Place(kit::Icon(card, "chest_open", 140), Anchor::Center, {0, 30});
    const kit::CounterParts amount = kit::Counter(card, "coin", {170, 58});
    kit::Place(amount.pill, Anchor::Bottom, {0, 22});
    root.Add<CoinItemUI>().textAmount = amount.label;
}

void BuildSkinCell(SceneObject& root) {
    SceneObject& card = AddPrizeCard(root, kit::Sun, "ui/purchase");
    // The picture starts out empty, as the skin is not known until the cell is filled.
    root.Add<SkinItemUI>().imageIcon = kit::Place(kit::Picture(card, {}, Vec2(164)), Anchor::Center, {0, 10});
}

void AddPrizeHeading(PopupPrizeManagerV2& popup, SceneObject& heading) {
    popup.imageTopPrizeIcon = Showcase(heading, 250, kit::Sun);
    popup.topPrizeCoinIcon = kit::IconSprite("coin");
    kit::Place(kit::Text(heading, "prize_title", 84, 490), Anchor::Center, {0, 215});
    SceneObject& tag = kit::Place(kit::Pill(heading, {320, 68}, palette::Coral), Anchor::Center, {0, -132}).GetObject();
    kit::Text(tag, "prize_top", 42, 280);
}

// The two offer buttons share a column that is handed over as moreKey, so they can be shown or
// hidden together. The OK button is outside it and is not affected.
void AddPrizeAnswers(PopupPrizeManagerV2& popup, SceneObject& answers) {
    SceneObject& offer = kit::Column(answers, kOfferSize.x, 24);
    popup.moreKey = offer;
    popup.buttonWatchAds = kit::Button(offer, "prize_more_keys", "video", kit::Leaf, kOfferSize);
    // The back key counts as a refusal here, never as a request for the video.
    popup.buttonNoThanks = kit::OnBackKey(kit::Button(offer, "reward_no_thanks", kit::Night, kRefusalSize));
    popup.buttonOk = kit::Button(answers, "answer_ok", kit::Leaf, kOfferSize);
}

void BuildPrizePopup(SceneObject& root) {
    auto& popup = root.Add<PopupPrizeManagerV2>();
    popup.viewAnim = kit::FullScreen(root, kit::Order::Popup + 10);
    // These templates carry their builders with them and are not registered under a name.
    popup.chestItemUiPrefab = Template("Chest", BuildChestCell);
    popup.coinItemUiPrefab = Template("Coins", BuildCoinCell);
    popup.skinItemUiPrefab = Template("Skin", BuildSkinCell);

    kit::Sunburst(root, Anchor::Center);
    SceneObject& area = kit::SafeArea(root);
    // In portrait the three regions are stacked, at heights of 450, -130 and -690. In landscape
    // they stand side by side at x -660, 0 and 660.
    AddPrizeHeading(popup, Region(area, "Heading", {0, 450}, {-660, -60}));
    SceneObject& board = kit::Panel(Region(area, "Board", {0, -130}, {0, -60}), {764, 764}).GetObject();
    // Three cells of 220 and two gaps of 22 take 704 of the board's 764, which leaves 30 on either
    // side.
    popup.listItemUiContainer = kit::Grid(board, 3, kCellSize, 22);
    AddPrizeAnswers(popup, Region(area, "Answers", {0, -690}, {660, -60}));
}

PopupClaimSkin& AddClaimPopup(SceneObject& root) {
    // One above the usual popup order, while the mission strip is one below it, so the offer
    // covers the strip.
    const auto popup = kit::Popup(root, "claim_title", kit::Coral, kit::Order::Popup + 1);
    auto& claim = root.Add<PopupClaimSkin>();
    claim.viewAnim = popup.view;
    claim.skinIcon = Showcase(popup.column, 310, kit::Sky);
    claim.buttonClaim = kit::Button(popup.column, "claim_skin", "video", kit::Leaf, kOfferSize);
    // Refusing, by button or by back key, just closes the view. The claim button has no action
    // here and is left to the component.
    kit::Closes(kit::OnBackKey(kit::Button(popup.column, "reward_no_thanks", kit::Slate, kRefusalSize)), popup.view);
    popup.header.SetSiblingIndex(popup.column.ChildCount());  // Over the rays.
    return claim;
}

}  // namespace

PopupSkinMissionManager& AddSkinMissionPopups(SceneObject& sceneRoot) {
    SceneObject& root = sceneRoot.AddChild("Popup Skin Mission");
    auto& mission = root.Add<PopupSkinMissionManager>();
    kit::Canvas(root, kit::Order::Popup - 1);
    SceneObject& strip = kit::Place(kit::Panel(kit::SafeArea(root), {880, 220}), Anchor::Center, {0, 130}).GetObject();
    // The view is on the root but grows the strip, so the canvas itself keeps its size.
    mission.viewAnim = kit::GrowingView(root, strip);

    // A tap on the prize brings back an offer that was declined.
    engine::Button& prize =
        kit::Place(kit::BlankButton(strip, "Mission Skin", kit::Sun, {176, 176}), Anchor::Right, {-24, 0});
    prize.onClick.Add(&mission, &PopupSkinMissionManager::ShowPopupClaimIfCan);
    mission.skinIcon = kit::Place(kit::Picture(kit::FaceOf(prize), {}, {132, 132}), Anchor::Center, {0, 8});

    kit::Place(kit::Text(strip, "mission_title", 54, 600), Anchor::Center, {-96, 48});
    auto& progress = strip.Add<ProgressUI>();
    progress.progressor = kit::Place(kit::ProgressBar(strip, {600, 76}, palette::Leaf), Anchor::Center, {-96, -42});
    // The fill's parent is the track behind it, which is darkened here so that the green stands
    // out.
    progress.progressor->fill->GetObject().Parent()->Get<engine::Image>()->color = palette::Ink;
    progress.progressor->speed = 0.8f;
    // A child of the bar, so the text stays centred on the progress that it describes.
    progress.textProgress = kit::FixedText(progress.progressor->GetObject(), "", 48, 300);
    mission.progressUI = progress;

    // Hangs from the scene's root rather than from the strip, with a view and a sorting order of
    // its own. The mission needs the reference to open it.
    mission.popupClaimSkin = AddClaimPopup(sceneRoot.AddChild("Popup Claim Skin"));
    return mission;
}

void RegisterPrizePopup() {
    kit::RegisterView(PopupPrizeManagerV2::kViewName, BuildPrizePopup);
}

}  // namespace game
