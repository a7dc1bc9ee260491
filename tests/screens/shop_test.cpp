/*
 * Tests the epic tab, where an item is won by several ads or bought with coins, for skins and for
 * weapons alike. SetupTest supplies the two items on sale: cell 0 costs 600 coins or 3 ads, cell 1
 * costs 500 coins or 4 ads. Unlocking, equipping and previewing are checked apart, since none of
 * them implies the others. A last test covers the switcher that shows one button per price type.
 */
#include "data/inventory/watch_ads_history_di.hpp"
#include "screens/prices/button_switcher_by_price_type.hpp"
#include "screens/shop/shop_tab.hpp"
#include "setup_test.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

template <class Kind>
class Shop : public SetupTest {
protected:
    void Open() { TapAll({"1 Player", Kind::kTitle, "Epic"}); }
    static ShopItemUI& Cell(std::size_t index) { return *Active<ShopTab<Kind>>().listShopItemUI.at(index); }
    static std::string Previewed() { return Kind::ShownBy(*Active<ShopTab<Kind>>().characterPreview); }
    // Ads are counted under a category and an id; this must equal the category that the shop uses,
    // or the counts prepared by the tests would not be seen.
    static std::string Category() { return std::string("Ragdoll ") + Kind::kTitle; }
};

using Kinds = testing::Types<SkinKind, WeaponKind>;
TYPED_TEST_SUITE(Shop, Kinds);

TYPED_TEST(Shop, FinishedAdsAddUpToTheItemWhichThenShowsInTheGrid) {
    // One ad is already on record before the tab opens, so the label starts at 1/3 and two
    // finished ads are enough.
    WatchAdsHistoryDI::IncreaseWatchAds(this->Category(), "epic");
    this->Open();
    EXPECT_EQ(this->Previewed(), "epic");
    // The skipped ad leaves the label at 1/3, which is why that label comes twice. The item must
    // still be locked at the start of each round.
    for (const auto& [label, result] : {std::pair("1/3", ShowAdsResult::Skipped),
                                        {"1/3", ShowAdsResult::Finished},
                                        {"2/3", ShowAdsResult::Finished}}) {
        EXPECT_FALSE(TypeParam::Inventory::IsUnlocked("epic"));
        this->Tap(label);
        this->EndAd(result);
    }
    EXPECT_THAT(this->Shown(), Contains(std::string(TypeParam::kTitle) + " unlocked successfully"));
    // Winning the item does not put it on; only the tap on "Equip" stores it.
    EXPECT_EQ(TypeParam::GetStored(0), "");
    this->TapAll({"Equip", "Close"});
    EXPECT_EQ(TypeParam::GetStored(0), "epic");
    EXPECT_EQ(TypeParam::ShownBy(this->template Active<CharacterPreviewer_Skeletal>()), "epic");
    // An unlocked epic item gets a cell in the normal grid, while a locked one stays hidden there.
    EXPECT_TRUE(this->CanTap("epic"));
    EXPECT_FALSE(this->CanTap("legend"));
}

TYPED_TEST(Shop, CoinButtonsFollowTheWalletAndOneItemIsEquipped) {
    this->Open();
    const auto affordable = [this](std::size_t index) {
        const ButtonBuyWithCoin& button = *this->Cell(index).buttonBuyWithCoin;
        return button.imageBg->sprite == button.bgWhenCanBuy;
    };
    // The wallet holds 500: too little for the first item at 600, just enough for the second.
    EXPECT_FALSE(affordable(0));
    EXPECT_TRUE(affordable(1));
    this->Tap("600");
    EXPECT_THAT(this->Shown(), Contains("You don't have enough money"));
    // The button must change with the wallet itself, as no frame runs before the check.
    MoneyDI::PlusCoin(600);
    EXPECT_TRUE(affordable(0));

    // The wallet of 1100 pays for both items and ends at 0. Equipping the second purchase must
    // take the first one off, so its button offers "Equip" again.
    this->TapAll({"500", "Equip", "600", "Equip"});
    EXPECT_EQ(MoneyDI::Coin(), 0);
    EXPECT_EQ(TypeParam::GetStored(0), "epic");
    EXPECT_EQ(this->Cell(0).buttonEquipFake->textState->Text(), "Equipped");
    EXPECT_EQ(this->Cell(1).buttonEquipFake->textState->Text(), "Equip");
    EXPECT_THAT(TakeJournal(), Contains(HasSubstr(std::string("buy ") + TypeParam::kNoun)));
}

TYPED_TEST(Shop, ALockedItemIsOnlyPreviewedAndAFullCountNeedsNoMoreAds) {
    for (int ad = 0; ad < 3; ++ad) WatchAdsHistoryDI::IncreaseWatchAds(this->Category(), "epic");
    TypeParam::Store(0, "free");
    this->Open();
    EXPECT_EQ(this->Previewed(), "free");
    // Taps the picture rather than a button: the locked item is previewed, but the stored one does
    // not change.
    Fingers(this->GetEngine()).Tap(*this->Cell(1).imageIcon);
    EXPECT_EQ(this->Previewed(), "legend");
    EXPECT_EQ(TypeParam::GetStored(0), "free");

    // All three ads are on record already, so the tap unlocks the item without showing another.
    this->Tap("3/3");
    EXPECT_TRUE(TypeParam::Inventory::IsUnlocked("epic"));
    EXPECT_THAT(this->ads->shown, IsEmpty());
}

using PriceButtons = EngineTest;

TEST_F(PriceButtons, TheSwitcherShowsTheButtonOfOnePriceType) {
    auto& switcher = Spawn<ButtonSwitcherByPriceType>();
    auto& ads = Spawn<engine::Button>();
    auto& coins = Spawn<engine::Button>();
    switcher.listData = {{PriceType::Ads, ads}, {PriceType::Coin, coins}};
    EXPECT_EQ(switcher.GetButton(PriceType::Coin).Get(), &coins);
    // A price type that is not in the list gives an empty reference instead of an error.
    EXPECT_FALSE(switcher.GetButton(PriceType::Free));

    switcher.DeactiveAll();
    EXPECT_FALSE(ads.GetObject().IsActive() || coins.GetObject().IsActive());
    switcher.Switch(PriceType::Coin);
    EXPECT_TRUE(coins.GetObject().IsActive() && !ads.GetObject().IsActive());
}

}  // namespace
}  // namespace game
