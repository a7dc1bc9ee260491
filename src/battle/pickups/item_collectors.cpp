/*
 * Turns a contact with an item into a pickup. The item's own Collect decides first, and the credit
 * and events follow only if it agrees, so an item touched twice counts once. One collector is
 * handed objects directly, while the others get their contacts from a physics catcher and share
 * the same helpers for taking coins and keys.
 */
#include "battle/pickups/item_collectors.hpp"

#include <optional>

#include "battle/pickups/collectables.hpp"
#include "core/events/event_dispatcher.hpp"
#include "data/inventory/key_prize_di.hpp"
#include "data/wallet/money_di.hpp"

namespace game {
namespace {

/// The coin's value, if the item is a coin that was still there to take.
std::optional<int> TakeCoin(const SceneObject& item, const Component& taker) {
    const Ref<CoinItem> coin = item.Get<CoinItem>();
    if (!coin || !coin->Collect(taker.GetObject())) return std::nullopt;
    // The coin is already marked for destruction here, but it exists until the frame ends, so its
    // value can still be read.
    return coin->value;
}

bool TakeAndCreditKey(const SceneObject& item, const Component& taker) {
    const Ref<KeyPrizeItem> key = item.Get<KeyPrizeItem>();
    if (!key || !key->Collect(taker.GetObject())) return false;
    KeyPrizeDI::PlusKey(1);
    return true;
}

}  // namespace

void ItemCollector2D::Collect(SceneObject& item) {
    if (!IsActiveAndEnabled()) return;
    // The optional is tested, not the number, so a coin worth 0 still counts as taken.
    if (const auto value = TakeCoin(item, *this)) {
        MoneyDI::PlusCoin(static_cast<float>(*value));
        onCollectCoin.Invoke(*value);
        EventDispatcher::PostOnBoth(EventID::Battle::OnCollectCoin, *value);
    } else if (TakeAndCreditKey(item, *this)) {
        EventDispatcher::PostOnBoth(EventID::Battle::OnCollectKeyPrize);
    }
}

void Collector3D::OnCreate() {
    physicEventCatcher->onOverlapEnter.Add(this, [this](engine::Collider3D& other) {
        // The listener stays registered while the component is disabled, hence the test at each
        // contact.
        if (IsActiveAndEnabled()) OnPickupContact(other);
    });
}

void ItemCollector::OnPickupContact(engine::Collider3D& other) {
    if (const auto value = TakeCoin(other.GetObject(), *this)) {
        onCollectCoin.Invoke(*value);
        EventDispatcherExtention::PostEvent(*this, EventID::Battle::OnCollectCoin, *value);
    } else if (TakeAndCreditKey(other.GetObject(), *this)) {
        EventDispatcherExtention::PostEvent(*this, EventID::Battle::OnCollectKeyPrize);
    }
}

void KeyCollector::OnPickupContact(engine::Collider3D& other) {
    const auto value = TakeCoin(other.GetObject(), *this);
    if (!value) return;
    onCollectKey.Invoke(*value);
    EventDispatcherExtention::PostEvent(*this, EventID::Battle::OnCollectCoin, *value);
    Log::Info("Collect coin: " + std::to_string(*value));
}

}  // namespace game
