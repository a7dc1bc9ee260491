/*
 * Steps through skins, weapons or colours with two arrows and shows each on the character preview.
 * For items, an arrow finds the row of currentId, SelectRow turns the neighbouring index into an
 * id, and Select shows it, then either stores it or brings up the ad button. A watched ad unlocks
 * the item, and the unlock event hides that button again. Colours have no lock, so a step is
 * stored directly.
 */
#include "screens/setup/selecters/arrow_selecters.hpp"

#include "data/tables/ragdoll_color_table.hpp"
#include "screens/rewarded_ad.hpp"

namespace game {

void ArrowSelecter::Wire() {
    buttonNext->onClick.Add(this, &ArrowSelecter::ButtonNext_OnClick);
    buttonPrev->onClick.Add(this, &ArrowSelecter::ButtonPrev_OnClick);
}

template <class Kind>
void ItemSelecterManagerArrow<Kind>::Select(const std::string& id) {
    // Set for a locked item too, so that the arrows go on from what is shown, not from the last
    // stored choice.
    currentId = id;
    Kind::LoadIcon(*characterPreviewer, id);
    const bool usable = IsUsable<Kind>(id);
    if (usable) Kind::Store(playerIndex, id);
    buttonWatchAds->GetObject().SetActive(!usable);
}

template <class Kind>
void ItemSelecterManagerArrow<Kind>::Wire() {
    ArrowSelecter::Wire();
    buttonWatchAds->onClick.Add(this, &ItemSelecterManagerArrow::ButtonWatchAds_OnClick);
    Kind::Unlocked::Register({this, &ItemSelecterManagerArrow::OnUnlocked});
}

template <class Kind>
void ItemSelecterManagerArrow<Kind>::OnViewOpen() {
    // Goes back to the stored choice, dropping a locked item that was left on display.
    currentId = Kind::GetStored(playerIndex);
    Kind::LoadIcon(*characterPreviewer, currentId);
}

template <class Kind>
void ItemSelecterManagerArrow<Kind>::ButtonNext_OnClick() {
    // Relies on the random choice having index -1, so that the next is row 0. After the last row,
    // SelectRow finds no row and gives the random choice.
    SelectRow(Kind::Table::GetRowIndexById(currentId) + 1);
}

template <class Kind>
void ItemSelecterManagerArrow<Kind>::ButtonPrev_OnClick() {
    const int index = Kind::Table::GetRowIndexById(currentId);
    // From the random choice it counts back from the number of rows: with 3 rows, 3 - 1 = 2 is the
    // last. From row 0 it gets -1, the random choice.
    SelectRow((index < 0 ? static_cast<int>(Kind::Table::Rows().size()) : index) - 1);
}

template <class Kind>
void ItemSelecterManagerArrow<Kind>::ButtonWatchAds_OnClick() const {
    // The id is copied when the ad is offered, so stepping on before the reward doesn't change
    // which item is unlocked.
    OfferForRewardedAd(kWhere, AdReason(Kind::kNoun), [id = currentId] {
        if (id.empty()) return Log::Error(fmt::format("WTF sao random {} lại hiện nút xem quảng cáo", Kind::kNoun));
        Kind::Unlock(id, {}, {});
        AnnounceUnlock(Kind::kNoun);
    });
}

template <class Kind>
void ItemSelecterManagerArrow<Kind>::OnUnlocked() const {
    // Tests the item on display, not the one just unlocked: the player may have stepped on to
    // another locked item, which still needs the button.
    if (IsUsable<Kind>(Kind::ShownBy(*characterPreviewer))) buttonWatchAds->GetObject().SetActive(false);
}

template <class Kind>
void ItemSelecterManagerArrow<Kind>::SelectRow(int index) {
    const auto& rows = Kind::Table::Rows();
    Select(index >= 0 && index < std::ssize(rows) ? rows[static_cast<std::size_t>(index)]->id : "");
}

template class ItemSelecterManagerArrow<SkinKind>;
template class ItemSelecterManagerArrow<WeaponKind>;

void ColorSelecterManagerArrow::OnViewOpen() {
    currentId = CharacterSetupDI::GetColorId(playerIndex);
    characterPreviewer->LoadColor(currentId);
}

void ColorSelecterManagerArrow::ButtonNext_OnClick() {
    SelectRow(RagdollColorTable::GetRowIndexById(currentId) + 1);
}

void ColorSelecterManagerArrow::ButtonPrev_OnClick() {
    SelectRow(RagdollColorTable::GetRowIndexById(currentId) - 1);
}

void ColorSelecterManagerArrow::SelectRow(int index) {
    const auto& rows = RagdollColorTable::Rows();
    // The modulo below would otherwise divide by zero.
    if (rows.empty()) return;
    // With 4 colours, index 4 gives 4 % 4 = 0, the first, and -1 takes the last. The sign is
    // tested before the cast, which would turn -1 into a huge number.
    currentId = (index < 0 ? rows.back() : rows[static_cast<std::size_t>(index) % rows.size()])->id;
    characterPreviewer->LoadColor(currentId);
    CharacterSetupDI::SetColorId(playerIndex, currentId);
}

}  // namespace game
