/*
 * Runs a round of nine chests, each opened with a key, that pay coins or at most one skin. Opening
 * the view starts the round: it draws a locked skin into m_skinId, fills the grid and picks the
 * top picture from that draw, so CreateSkinData must run before UpdateTopPrize. Each paid click
 * swaps a chest for a prize cell, after which ShowWayOn decides whether the player needs a way on.
 */
#include "screens/rewards/popup_prize_manager_v2.hpp"

#include "core/util/transform_extension.hpp"
#include "data/inventory/key_prize_di.hpp"
#include "data/inventory/unlocks.hpp"
#include "data/wallet/money_di.hpp"
#include "screens/rewarded_ad.hpp"
#include "screens/rewards/prize_cells.hpp"
#include "screens/single_view.hpp"
#include "ui/toasts/toast_multiple.hpp"

namespace game {
namespace {

constexpr const char* kWhere = "popup prize";
constexpr int kChests = 9;
constexpr int kChestsWithoutSkin = 3;
constexpr int kKeysForAnAd = 3;

}  // namespace

PopupPrizeManagerV2& PopupPrizeManagerV2::Instance() {
    return SingleView<PopupPrizeManagerV2>(kViewName);
}

void PopupPrizeManagerV2::OnCreate() {
    // An instance that fails the claim leaves before it subscribes to anything.
    if (!SingleInstance<PopupPrizeManagerV2>::Claim(*this, Lifetime::Application)) return;
    viewAnim->ViewEvent().OnOpen.Add(this, &PopupPrizeManagerV2::OnViewOpen);
    buttonWatchAds->onClick.Add(this, &PopupPrizeManagerV2::ButtonWatchAds_OnClick);
    buttonNoThanks->onClick.Add(this, &PopupPrizeManagerV2::Close);
    buttonOk->onClick.Add(this, &PopupPrizeManagerV2::Close);
}

void PopupPrizeManagerV2::OnViewOpen() {
    moreKey->SetActive(false);
    buttonOk->GetObject().SetActive(false);
    m_chestOpened = 0;
    CreateSkinData();
    CreateListItemUI();
    UpdateTopPrize();
    m_watchedRewardedAds = false;
}

void PopupPrizeManagerV2::CreateSkinData() {
    const std::vector<std::string> locked = RagdollSkinDI::GetListSkinNotUnlocked();
    // With no locked skin left the id is empty, which makes all nine chests pay coins and the top
    // picture show them.
    m_skinId = locked.empty() ? "" : PickRandom(locked);
}

void PopupPrizeManagerV2::CreateListItemUI() {
    TransformExtension::DestroyAllChild(*listItemUiContainer);
    for (int number = 1; number <= kChests; ++number) {
        auto& cell = chestItemUiPrefab.Instantiate<ChestItemUI>(listItemUiContainer.Get());
        cell.GetObject().name = fmt::format("Chest {}", number);
        // The listener is the chest's own, so it ends with the press that opens it: no chest opens twice.
        cell.button->onClick.Add(cell, [this, &cell] { ChestItemUI_OnClick(cell.GetObject()); });
    }
}

void PopupPrizeManagerV2::UpdateTopPrize() {
    imageTopPrizeIcon->sprite = m_skinId.empty() ? topPrizeCoinIcon : RagdollSkinTable::GetIconSprite(m_skinId, 0);
}

void PopupPrizeManagerV2::ChestItemUI_OnClick(SceneObject& chest) {
    if (KeyPrizeDI::GetAmount() == 0) return ToastMultiple::Show("Not enough keys");
    // The key is paid before anything is given, so a failed payment leaves the chest closed and
    // the count as it was.
    if (!KeyPrizeDI::MinusKey(1)) return ToastMultiple::Show("An error has occurred");
    ++m_chestOpened;
    chest.SetActive(false);  // It leaves the grid at once.
    chest.Destroy();

    // Chests one to three can't hold the skin. The fourth to the eighth each have the chance in
    // dictTiLeRaSkin, and the ninth is certain if the skin is still there. At the default 20
    // percent it lasts until the ninth in 0.8^5, or about 33 percent, of fully opened rounds.
    const bool lucky = RandomExtension::RandomFromBangTiLe(dictTiLeRaSkin, false);
    const bool holdsSkin =
        !m_skinId.empty() && m_chestOpened > kChestsWithoutSkin && (lucky || m_chestOpened == kChests);
    SceneObject& prize = holdsSkin ? GiveSkin() : GiveCoins();
    // The prize takes over the chest's index, so it appears where the chest stood.
    prize.SetSiblingIndex(chest.SiblingIndex());
    ShowWayOn();
}

SceneObject& PopupPrizeManagerV2::GiveSkin() {
    // Emptying m_skinId rules out a second skin in this round, so the unlock and the icon work
    // from the local copy.
    const std::string skinId = std::exchange(m_skinId, {});
    RagdollSkinDI::UnlockSkin(skinId, kWhere, "skin chest");
    auto& cell = skinItemUiPrefab.Instantiate<SkinItemUI>(listItemUiContainer.Get());
    cell.SetIcon(RagdollSkinTable::GetIconSprite(skinId, 0));
    return cell.GetObject();
}

SceneObject& PopupPrizeManagerV2::GiveCoins() {
    const int coins = RandomCoinAmount();
    MoneyDI::PlusCoin(static_cast<float>(coins), kWhere, "coin chest");
    auto& cell = coinItemUiPrefab.Instantiate<CoinItemUI>(listItemUiContainer.Get());
    cell.SetAmount(coins);
    return cell.GetObject();
}

void PopupPrizeManagerV2::ShowWayOn() {
    const bool allOpened = m_chestOpened >= kChests;
    // While both chests and keys remain, nothing changes. Otherwise one of the two is shown: with
    // five chests opened and no key left it is moreKey, and after the ninth it is buttonOk, even
    // if keys are left over.
    if (!allOpened && KeyPrizeDI::GetAmount() > 0) return;
    moreKey->SetActive(!allOpened);
    buttonOk->GetObject().SetActive(allOpened);
}

void PopupPrizeManagerV2::ButtonWatchAds_OnClick() {
    OfferForRewardedAd(kWhere, "button add key by ads", [popup = Ref(this)] {
        // The keys are credited before the popup is tested, since they are owed even if it has
        // gone.
        KeyPrizeDI::PlusKey(kKeysForAnAd);
        if (!popup) return;
        popup->moreKey->SetActive(false);
        popup->m_watchedRewardedAds = true;
    });
}

}  // namespace game
