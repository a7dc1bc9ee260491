/*
 * Plays the chest popup and the skin mission popups by finger, lets simulated time pass and ends
 * ads by hand, then compares the saved keys, coins and skins with what the screen shows. Chests
 * works on the popup's single instance, while SkinMission builds its own popups and holds them by
 * a Ref that empties when their scene goes. Owned skins, odds and settings are put in place before
 * a popup opens or a win is counted.
 */
#include "content/rewards/reward_popups.hpp"
#include "data/inventory/key_prize_di.hpp"
#include "data/inventory/unlocks.hpp"
#include "data/setup/character_setup_di.hpp"
#include "data/wallet/money_di.hpp"
#include "screen_test.hpp"
#include "screens/rewards/popup_prize_manager_v2.hpp"
#include "screens/rewards/prize_cells.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Leaves no skin to give: chests then hold coins alone, and a refreshed mission has nothing to
// offer.
void UnlockAllSkins() {
    for (const std::string& id : RagdollSkinDI::GetListSkinNotUnlocked()) RagdollSkinDI::UnlockSkin(id);
}

class Chests : public ScreenTest {
protected:
    static PopupPrizeManagerV2& Popup() { return PopupPrizeManagerV2::Instance(); }

    // The keys are added to those already held, so OpenWith(0) just opens the popup again. The
    // wait lets the view finish opening before the first tap.
    void OpenWith(int keys) {
        KeyPrizeDI::PlusKey(keys);
        Popup().Open();
        RunSeconds(0.4);
    }

    // Both ends are included, and chest names count from 1 while the cells in Board() count from
    // 0.
    void TapChests(int first, int last) {
        for (int chest = first; chest <= last; ++chest) Tap(fmt::format("Chest {}", chest));
    }

    /// A letter for each cell: # is closed, c coins and S the skin.
    static std::string Board() {
        // Cells are read in child order, so a letter's position is the chest's place: "#c##c####"
        // has the second and fifth open. Whatever is neither a chest nor coins counts as the skin.
        std::string board;
        for (const auto& cell : Popup().listItemUiContainer->Children()) {
            board += cell->Get<ChestItemUI>() ? '#' : cell->Get<CoinItemUI>() ? 'c' : 'S';
        }
        return board;
    }
};

TEST_F(Chests, TheSkinComesOnceFromTheFourthChestOnAndAtLatestFromTheNinth) {
    // A chance of 100 still gives nothing in the first three chests, and a chance of 0 still ends
    // with the skin in the ninth. Only the first pair names its type, from which the braces after
    // it are converted.
    for (const auto& [chance, board] : {std::pair{100.0f, "cccSccccc"}, {0.0f, "ccccccccS"}}) {
        // Takes back the skin won in the round before, so that exactly one is owned at the end of
        // each round.
        RagdollSkinDI::Save({});
        Popup().dictTiLeRaSkin = {{true, chance}};
        OpenWith(9);
        EXPECT_EQ(Board(), "#########");
        // Read before any chest opens, to prove below that the skin on show at the start is the
        // one that is won.
        const engine::Sprite promised = Popup().imageTopPrizeIcon->sprite;
        TapChests(1, 8);
        EXPECT_FALSE(CanTap("OK"));
        TapChests(9, 9);
        EXPECT_EQ(Board(), board);
        const auto won = RagdollSkinDI::GetListSkinUnlocked();
        ASSERT_EQ(won.size(), 1u);
        EXPECT_EQ(RagdollSkinTable::GetIconSprite(*won.begin(), 0), promised);
        // All nine keys are spent, but with no closed chest left there is no use for more.
        EXPECT_FALSE(CanTap("+3 keys"));
        Tap("OK");
        EXPECT_TRUE(Popup().viewAnim->IsClosed());
    }
}

TEST_F(Chests, WithNoSkinLeftEachPaysTheCoinsThatItShows) {
    UnlockAllSkins();
    OpenWith(9);
    EXPECT_EQ(Popup().imageTopPrizeIcon->sprite, Popup().topPrizeCoinIcon);
    TapChests(1, 9);
    ASSERT_EQ(Board(), "ccccccccc");
    int shown = 0;
    for (const auto& cell : Popup().GetObject().GetAllInChildren<CoinItemUI>()) {
        // The whole text must match, so each amount is one of 100, 110 and so on up to 190.
        EXPECT_THAT(cell->textAmount->Text(), testing::MatchesRegex("1[0-9]0"));
        shown += std::stoi(cell->textAmount->Text());
    }
    EXPECT_EQ(MoneyDI::Coin(), shown);
    EXPECT_THAT(TakeJournal(), Contains(AllOf(HasSubstr("plus_coin"), HasSubstr("coin chest"))).Times(9));
}

TEST_F(Chests, PressesWithinAFrameOpenEachChestOnceAndInItsPlace) {
    OpenWith(3);
    const auto chests = Popup().GetObject().GetAllInChildren<ChestItemUI>();
    // The handlers are called directly with no frame between them, which fingers could not do. The
    // second press on chest 1 must cost nothing: 3 keys less 2 opened chests leaves 1.
    for (const int index : {1, 1, 4}) chests.at(index)->button->onClick.Invoke();
    RunFrames();
    EXPECT_EQ(Board(), "#c##c####");
    EXPECT_EQ(KeyPrizeDI::GetAmount(), 1);
}

TEST_F(Chests, OnlyAFinishedAdBringsMoreKeys) {
    OpenWith(1);
    EXPECT_FALSE(CanTap("+3 keys"));
    // The single key opens the first chest; the second tap is refused with a message and leaves
    // its chest closed.
    TapChests(1, 2);
    EXPECT_EQ(Board(), "c########");
    EXPECT_THAT(Shown(), Contains("Not enough keys"));

    Tap("+3 keys");
    EndAd(ShowAdsResult::Skipped);
    EXPECT_EQ(KeyPrizeDI::GetAmount(), 0);
    EXPECT_FALSE(Popup().watchedRewardedAds());

    Tap("+3 keys");
    // A second tap while the ad is still running must not ask for another. The two ads counted
    // below are the skipped one and this one.
    Tap("+3 keys");
    Tap("No thanks");
    EndAd(ShowAdsResult::Finished);
    EXPECT_EQ(KeyPrizeDI::GetAmount(), 3);
    EXPECT_TRUE(Popup().watchedRewardedAds());
    EXPECT_THAT(ads->shown, ElementsAre("rewarded: popup prize", "rewarded: popup prize"));

    // The three keys are still there, but the mark of a watched ad belongs to one opening and is
    // cleared by the next.
    OpenWith(0);
    EXPECT_FALSE(Popup().watchedRewardedAds());
}

class SkinMission : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SceneObject::Create("Popups", nullptr, [this](SceneObject& root) { popup = AddSkinMissionPopups(root); });
        RunFrames();
    }

    // A second is enough for the bar to run to its end and for the claim popup to follow a full
    // one; after 0.4 seconds it is not there yet.
    void Win() {
        popup->CheckAndOpen(true);
        RunSeconds(1);
    }

    Ref<PopupSkinMissionManager> popup;
};

TEST_F(SkinMission, TheLastWinFillsTheBarAndOffersTheSkin) {
    const std::string skin = SkinMissionDI::GetCurrentSkinRewardId();
    Win();
    EXPECT_THAT(Shown(), Contains("1/2"));
    Tap("Mission Skin");
    EXPECT_FALSE(CanTap("Claim"));

    popup->progressUI->progressor->JumpTo(0);  // As in a new battle's scene.
    popup->CheckAndOpen(true);
    // The bar starts from the progress before this win, 1 of 2, wherever it stood. The saved
    // mission has already gone back to 0, so leaving during the animation loses no win.
    EXPECT_EQ(popup->progressUI->progressor->Progress(), 0.5f);
    EXPECT_EQ(SkinMissionDI::Load().currentProgress, 0);
    RunSeconds(0.4);
    EXPECT_FALSE(CanTap("Claim"));
    RunSeconds(0.6);
    EXPECT_EQ(popup->progressUI->progressor->Progress(), 1);
    EXPECT_THAT(Shown(), Contains("2/2"));

    // Declining does not forfeit the skin: the mission button offers it again, and a skipped ad
    // leaves the offer open too.
    Tap("No thanks");
    Tap("Mission Skin");
    Tap("Claim");
    EndAd(ShowAdsResult::Skipped);
    EXPECT_FALSE(RagdollSkinDI::IsUnlocked(skin));
    Tap("Claim");
    EndAd(ShowAdsResult::Finished);
    EXPECT_TRUE(RagdollSkinDI::IsUnlocked(skin));
    EXPECT_EQ(CharacterSetupDI::GetSkinId(0), skin);
    EXPECT_TRUE(popup->popupClaimSkin->viewAnim->IsClosed());
    EXPECT_THAT(Shown(), Contains("You have successfully unlocked this skin"));

    popup->ShowPopupClaimIfCan();
    RunSeconds(0.1);
    EXPECT_TRUE(popup->popupClaimSkin->viewAnim->IsClosed()) << "A second ad would pay nothing";
}

TEST_F(SkinMission, ASkinOwnedAlreadyIsOfferedNeitherWay) {
    const std::string skin = RagdollSkinDI::GetListSkinNotUnlocked().front();
    RagdollSkinDI::UnlockSkin(skin);
    // A mission that moved on before the skin was won, as a save from another device may hold it.
    SkinMissionDI::Save({.totalProgress = 2, .currentProgress = 1, .skinId = skin});
    // The saved 1 of 2 and this win fill the bar, yet neither the win nor the direct request below
    // may offer a skin that is already owned.
    Win();
    EXPECT_THAT(Shown(), Contains("2/2"));
    EXPECT_FALSE(CanTap("Claim"));
    popup->ShowPopupClaimIfCan();
    RunSeconds(0.5);
    EXPECT_FALSE(CanTap("Claim"));
}

TEST_F(SkinMission, AWatchedAdPaysAfterItsSceneHasGone) {
    const std::string skin = SkinMissionDI::GetCurrentSkinRewardId();
    Win();
    Win();
    Tap("Claim");
    ChangeScene();
    // The Ref is empty once the popup is destroyed, so the payment that follows cannot lean on it.
    ASSERT_FALSE(popup);
    EndAd(ShowAdsResult::Finished);
    EXPECT_TRUE(RagdollSkinDI::IsUnlocked(skin));
}

TEST_F(SkinMission, ShowsNothingWhenSwitchedOffOrOutOfSkins) {
    Settings().enableSkinMission = false;
    Win();
    EXPECT_EQ(SkinMissionDI::Load().currentProgress, 0);

    Settings().enableSkinMission = true;
    UnlockAllSkins();
    // The mission may still name a skin picked before all were unlocked, so it is chosen anew
    // before the win.
    SkinMissionDI::RefreshMission();
    Win();
    EXPECT_THAT(Shown(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
