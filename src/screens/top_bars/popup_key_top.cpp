/*
 * Runs the key bar as one instance for the whole application, fed by two persistent events: one
 * refills the icons, the other shows the bar for a moment.
 */
#include "screens/top_bars/popup_key_top.hpp"

#include "core/events/event_dispatcher.hpp"
#include "core/events/event_id.hpp"
#include "data/config/game_config_library.hpp"
#include "data/inventory/key_prize_di.hpp"
#include "screens/single_view.hpp"

namespace game {
namespace {

constexpr float kGlimpseSeconds = 1.5f;

}  // namespace

PopupKeyTop& PopupKeyTop::Instance() {
    return SingleView<PopupKeyTop>(kViewName);
}

void PopupKeyTop::Open() {
    if (CheckIsGameConfigEnable()) viewAnim->Open();
}

void PopupKeyTop::OnCreate() {
    // An instance that fails to claim the place registers no listeners, so no event is answered
    // twice.
    if (!SingleInstance<PopupKeyTop>::Claim(*this, Lifetime::Application)) return;
    EventDispatcher& events = EventDispatcher::Persistent();
    events.RegisterListener<>(EventID::Inventory::OnKeyPrizeChanged, {this, &PopupKeyTop::OnKeyPrizeChanged});
    events.RegisterListener<>(EventID::Battle::OnCollectKeyPrize, {this, &PopupKeyTop::OnCollectKeyPrize});
}

void PopupKeyTop::OnStart() {
    if (CheckIsGameConfigEnable()) OnKeyPrizeChanged();
}

// More than a test: when the answer is no, it also deactivates the whole object.
bool PopupKeyTop::CheckIsGameConfigEnable() {
    if (GameConfigLibrary::Get().enableKeyPrize) return true;
    Log::Info("PopupKeyTop - Không enable key prize đâu");
    GetObject().SetActive(false);
    return false;
}

void PopupKeyTop::OnKeyPrizeChanged() {
    int keys = KeyPrizeDI::GetAmount();
    // The count drops by one per icon. With 2 keys and 3 icons the tests are 2 > 0, 1 > 0 and 0 >
    // 0: on, on, off.
    for (const auto& fill : listKeyFill) fill->GetObject().SetActive(keys-- > 0);
}

void PopupKeyTop::OnCollectKeyPrize() {
    // A bar that is already open is left alone, or the delayed close below would shut it.
    if (!CheckIsGameConfigEnable() || viewAnim->IsOpened()) return;
    viewAnim->Open();
    viewAnim->CloseDelay(kGlimpseSeconds);
}

}  // namespace game
