/*
 * Works the setup screens from the main menu and the developer scene: item grids, arrow selecters,
 * map carousel, level and joystick buttons, and finally a battle that must use what was chosen.
 * The grid and arrow tests run once for skins and once for weapons, with the Kind type supplying
 * titles, nouns, storage and inventory. Most tests compare three things that can differ: the item
 * previewed, the item owned and the item stored for a player. They rely on the small priced table
 * and the 500 coins of SetupTest, except the battle test, which uses the game's own tables.
 */
#include "setup_test.hpp"

#include "battle/maps/map_info.hpp"
#include "data/setup/battle_selections.hpp"
#include "data/tables/ragdoll_color_table.hpp"
#include "ragdoll/damage/character_hp.hpp"
#include "ragdoll/looks/ragdoll_part_graphic_manager.hpp"
#include "ragdoll/looks/skin.hpp"
#include "ragdoll/weapons/weapon_manager.hpp"
#include "screens/setup/options/map_explorer.hpp"
#include "screens/setup/options/map_previewer.hpp"
#include "screens/setup/options/option_buttons.hpp"
#include "screens/setup/selecters/arrow_selecters.hpp"
#include "screens/setup/selecters/list_selecters.hpp"

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Kind is a template parameter, so the typed tests must reach inherited members through this-> or
// the compiler will not look for them in the base.
template <class Kind>
class ItemSetup : public SetupTest {
protected:
    // Reads what the preview character wears, which may be a locked item that is never stored.
    static std::string Previewed() { return Kind::ShownBy(Active<CharacterPreviewer_Skeletal>()); }
    static bool Owned(const std::string& id) { return Kind::Inventory::IsUnlocked(id); }
    // The format is only known at run time, so fmt has to be told to skip its compile-time check.
    static std::string WithNoun(const char* format) { return fmt::format(fmt::runtime(format), Kind::kNoun); }

    void OpenGrid() { TapAll({"1 Player", Kind::kTitle}); }
};

using Kinds = testing::Types<SkinKind, WeaponKind>;
TYPED_TEST_SUITE(ItemSetup, Kinds);

// The prices sit on both sides of the wallet: 501 is one coin more than the 500 held and must
// change nothing, while 300 leaves 200 and stores the item at once.
TYPED_TEST(ItemSetup, CoinsBuyTheItemOnShowAndTooFewBuyNothing) {
    this->OpenGrid();
    EXPECT_FALSE(this->CanTap("Buy"));
    this->TapAll({"dear", "Buy"});
    EXPECT_THAT(this->Shown(), Contains("Not enough money"));
    EXPECT_FALSE(this->Owned("dear"));
    EXPECT_EQ(TypeParam::GetStored(0), "");

    this->TapAll({"cheap", "Buy"});
    EXPECT_EQ(MoneyDI::Coin(), 200);
    EXPECT_EQ(TypeParam::GetStored(0), "cheap");
    EXPECT_FALSE(this->CanTap("Buy"));
    EXPECT_THAT(this->Shown(), AllOf(Contains(this->WithNoun("Unlock {} success!")), Not(Contains("300"))));
    EXPECT_THAT(TakeJournal(), Contains(HasSubstr(this->WithNoun("button consume coin to unlock {}"))));
}

TYPED_TEST(ItemSetup, NoCoinsAreTakenWhileTheGridMoves) {
    this->OpenGrid();
    this->Tap("cheap");
    auto& buy = this->template Active<ButtonBuyGeneral>();
    auto& grid = this->template Active<ItemExplorer<TypeParam>>();
    // Close() and Open() only start an animation, and no frame runs between these calls. Each
    // click therefore lands on a moving grid and must be ignored, even with an affordable item
    // selected: the coins stay at 500 and no ad starts.
    grid.viewAnimAttached->Close();
    buy.Button_OnClick(PriceType::Coin);
    grid.viewAnimAttached->Open();
    grid.Select("cheap");
    buy.Button_OnClick(PriceType::Coin);
    buy.Button_OnClick(PriceType::Ads);
    EXPECT_EQ(MoneyDI::Coin(), 500);
    EXPECT_THAT(this->ads->shown, IsEmpty());
}

TYPED_TEST(ItemSetup, AnAdUnlocksWhatWasOfferedAtTheClick) {
    this->OpenGrid();
    this->TapAll({"ad", "Unlock"});
    this->EndAd(ShowAdsResult::Skipped);
    EXPECT_FALSE(this->Owned("ad"));

    // The selection moves to another item while the ad is running. The finished ad must unlock the
    // item that was on offer when it started, and the one now on show stays locked and for sale.
    this->TapAll({"Unlock", "dear"});
    this->EndAd(ShowAdsResult::Finished);
    EXPECT_TRUE(this->Owned("ad"));
    EXPECT_FALSE(this->Owned("dear"));
    EXPECT_TRUE(this->CanTap("Buy"));
    EXPECT_EQ(TypeParam::GetStored(0), "");
}

TYPED_TEST(ItemSetup, LeavingALockedItemGoesBackToTheStoredOne) {
    this->OpenGrid();
    this->Tap("free");
    // Three ways to leave the grid: its own button, a different tab, and closing the whole screen
    // before opening it again. Each must drop the locked preview and close the grid, so its cells
    // can no longer be tapped.
    for (const Texts& wayOut : {Texts{"Done"}, Texts{"Colour"}, Texts{"Close", "1 Player"}}) {
        this->TapAll({TypeParam::kTitle, "dear"});
        EXPECT_EQ(this->Previewed(), "dear");
        this->TapAll(wayOut);
        EXPECT_EQ(this->Previewed(), "free") << wayOut[0];
        EXPECT_FALSE(this->CanTap("dear"));
    }
    EXPECT_EQ(TypeParam::GetStored(0), "free");
}

TYPED_TEST(ItemSetup, ALentItemWithoutACellComesBackToo) {
    // Stored without being unlocked, and hidden from the grid while the epic shop is on. The
    // screen must neither offer it for sale nor lose it when another locked item is previewed and
    // left.
    TypeParam::Store(0, "epic");
    this->OpenGrid();
    EXPECT_FALSE(this->CanTap("Buy") || this->CanTap("Unlock"));
    this->TapAll({"dear", "Done"});
    EXPECT_EQ(this->Previewed(), "epic");
}

TYPED_TEST(ItemSetup, PlayersChooseApartButShareWhatEitherBuys) {
    const std::string button = TypeParam::kTitle;
    this->TapAll({"2 Players", button + " 2", "free"});
    // Storage counts players from 0, so the choice of the second player lands in slot 1 and leaves
    // slot 0 empty.
    EXPECT_EQ((Texts{TypeParam::GetStored(0), TypeParam::GetStored(1)}), (Texts{"", "free"}));
    this->TapAll({"cheap", button + " 1"});
    // Both players' grids can be open with cells of the same name, so the item is selected in each
    // active grid directly instead of by a tap on a name. One purchase of 300 then stores it for
    // both.
    for (const auto& grid : State<engine::SceneGraph>().FindAll<ItemExplorer<TypeParam>>()) {
        if (grid->GetObject().IsActive()) grid->Select("cheap");
    }
    this->Tap("Buy");
    EXPECT_EQ((Texts{TypeParam::GetStored(0), TypeParam::GetStored(1)}), (Texts{"cheap", "cheap"}));
    EXPECT_FALSE(this->CanTap("Buy"));
    EXPECT_EQ(MoneyDI::Coin(), 200);
}

TYPED_TEST(ItemSetup, ArrowsGoRoundAndOfferAnyLockedItemForOneAd) {
    const std::string title = TypeParam::kTitle;
    this->GoTo("Developer");
    this->Tap("Arrow selecters");
    const auto& arrows = this->template Active<ItemSelecterManagerArrow<TypeParam>>();
    this->Tap("Previous " + title);
    // The ring runs from the empty id through the table and back, so one step before the start is
    // the last row.
    EXPECT_EQ(arrows.currentId, "legend");
    // The ad is asked for on the last item and the arrows move on while it runs: one step to the
    // empty id, then to "free" and "cheap". The finished ad still unlocks the last item, and
    // "free" stays stored because "cheap" is locked.
    this->TapAll({"Unlock " + title, "Next " + title});
    EXPECT_EQ(arrows.currentId, "");
    this->TapAll({"Next " + title, "Next " + title});
    this->EndAd(ShowAdsResult::Finished);
    EXPECT_TRUE(this->Owned("legend"));
    EXPECT_FALSE(this->Owned("cheap"));
    EXPECT_EQ(TypeParam::GetStored(0), "free");

    // The arrows ignore the price: an item sold for coins opens after one ad here, as did the one
    // that asks for four.
    this->Tap("Unlock " + title);
    this->EndAd(ShowAdsResult::Finished);
    EXPECT_TRUE(this->Owned("cheap"));
    EXPECT_FALSE(this->CanTap("Unlock " + title));
}

TEST_F(SetupTest, EpicItemsAreHiddenUnlessTheShopIsOff) {
    TapAll({"1 Player", "Skin"});
    EXPECT_FALSE(CanTap("epic"));
    EXPECT_TRUE(CanTap("Epic"));

    // Changed before the menu is loaded again, so that the screens are built under the new
    // settings. Without coins, even an item priced at 300 is offered for an ad.
    Settings().enableEpicShop = Settings().enableCoin = false;
    GoTo("Main Menu");
    Tap("1 Player");
    EXPECT_FALSE(CanTap("Free coins"));
    TapAll({"Skin", "epic", "cheap"});
    EXPECT_FALSE(CanTap("Epic"));
    EXPECT_FALSE(CanTap("Buy"));
    EXPECT_TRUE(CanTap("Unlock"));
}

TEST_F(SetupTest, OnlyAFinishedAdPaysCoins) {
    TapAll({"1 Player", "Free coins"});
    EndAd(ShowAdsResult::Skipped);
    Tap("Free coins");
    EndAd(ShowAdsResult::Finished);
    EXPECT_EQ(MoneyDI::Coin(), 600);
}

TEST_F(SetupTest, TheCarouselGoesRoundThroughTheRandomMap) {
    MapSetupDI::mapIndex() = 1;
    Tap("1 Player");
    auto& maps = Active<MapExplorer>();
    // Checks the three items from left to right, at -space, 0 and +space around the middle. Index
    // -1 stands for the random map, which has its own icon and no row in the table.
    const auto expectMaps = [&](int left, int middle, int right) {
        EXPECT_EQ(MapSetupDI::mapIndex(), middle);
        float x = -maps.space;
        for (const auto& [item, index] :
             {std::pair(maps.mapItemLeft, left), {maps.mapItemMiddle, middle}, {maps.mapItemRight, right}}) {
            EXPECT_EQ(item->icon->sprite, index < 0 ? item->iconRandom : MapTable::Rows().at(index)->icon);
            EXPECT_THAT(item->rectTransform->AnchoredPosition(), IsNear(Vec2(x, 0), 0.01));
            x += maps.space;
        }
    };
    const int last = static_cast<int>(MapTable::Rows().size()) - 1;
    expectMaps(0, 1, 2);

    const Fingers fingers(GetEngine());
    // This tap does not wait for the slide to end, so the next one arrives during it. Both must
    // count: from 1 over 0 to -1.
    fingers.Tap("Previous Map");
    Tap("Previous Map");
    expectMaps(last, -1, 0);
    fingers.Tap(*maps.mapItemLeft);
    RunSeconds(0.4);
    // A tap on the middle item must do nothing, so the carousel is checked at once, without
    // waiting.
    fingers.Tap(*maps.mapItemMiddle);
    expectMaps(last - 1, last, -1);
    fingers.Tap(*maps.mapItemRight);
    Tap("Next Map");
    expectMaps(-1, 0, 1);
}

TEST_F(SetupTest, TheLevelWrapsAndTheJoystickChangesSide) {
    Tap("1 Player");
    const auto& level = Active<ButtonCpuLevel>();
    // Each tap looks for the label of the current level, so a skipped level would fail here. Eight
    // taps lead from 1 to 9, where the colour reaches its maximum, and the ninth goes back to 1.
    for (int shown = 1; shown < 9; ++shown) Tap(fmt::format("Lv.{}", shown));
    EXPECT_NEAR(level.buttonBg->color.g, level.colorMax.g, 1e-4);
    Tap("Lv.9");
    EXPECT_EQ(level.text->Text(), "Lv.1");
    EXPECT_EQ(level.buttonBg->color, level.colorMin);

    const auto& side = Active<ButtonSwitchJoystickPosition>();
    EXPECT_EQ(side.rightImage->sprite, side.rightIconLight);
    Tap("Joystick");
    EXPECT_EQ(CharacterSetupDI::JoystickPositionOnePlayerType(), JoystickPositionType::Left);
    EXPECT_EQ(side.leftImage->sprite, side.leftIconLight);
    EXPECT_EQ(side.rightImage->sprite, side.rightIconGray);
}

TEST_F(SetupTest, ColourAndMapArrowsWrapAndNoColoursDoNothing) {
    GoTo("Developer");
    TapAll({"Arrow selecters", "Previous Colour", "Previous Map"});
    EXPECT_EQ(CharacterSetupDI::GetColorId(0), RagdollColorTable::Rows().back()->id);
    EXPECT_EQ(Active<MapPreviewer>().mapIcon->sprite, MapTable::Rows().back()->icon);
    TapAll({"Next Colour", "Next Map"});
    EXPECT_EQ(CharacterSetupDI::GetColorId(0), "c1");
    EXPECT_EQ(Active<MapPreviewer>().currentMapIndex, -1);

    // With no rows there is no next or previous colour, and the arrows must keep the current id.
    RagdollColorTable::InitTable({});
    TapAll({"Next Colour", "Previous Colour"});
    EXPECT_EQ(Active<ColorSelecterManagerArrow>().currentId, "c1");
}

using SetupToBattle = ScreenTest;

TEST_F(SetupToBattle, WhatWasChosenIsWhatFights) {
    GoTo("Main Menu");
    // Two taps on the level button lead from 1 to 3. The lance is tapped last but never bought, so
    // the hammer must be the weapon that reaches the battle.
    for (const char* name : {"1 Player", "Lv.1", "Lv.2", "Next Map", "Next Map", "Skin", "viking", "Colour", "c3",
                             "Weapon", "hammer", "lance", "Fight"}) {
        Tap(name);
    }
    RunSeconds(2);
    ASSERT_EQ(State<engine::Scenes>().ActiveName(), "One Player");
    EXPECT_THAT(TakeJournal(), Contains(HasSubstr("popup_show_setup_character_one_player")));
    EXPECT_EQ(State<engine::SceneGraph>().FindAll<MapInfo>().at(0)->mapId, "map 2");

    const auto fighters = State<engine::SceneGraph>().FindAll<CharacterHp>();
    const SceneObject& hero = fighters.at(0)->GetObject();
    EXPECT_EQ(hero.Get<SkinManager>()->CurrentSkin()->GetObject().name, "viking");
    EXPECT_EQ(hero.Get<WeaponManager>()->CurrentWeapon()->GetObject().name, "hammer");
    EXPECT_EQ(hero.Get<RagdollPartGraphicManager>()->MainColor(), RagdollColorTable::GetColorById("c3"));
    EXPECT_NEAR(fighters.at(1)->maxHp, 103.3, 0.1);  // Level 3.
}

}  // namespace
}  // namespace game
