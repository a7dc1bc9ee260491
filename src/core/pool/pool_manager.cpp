/*
 * Creates the scene's manager on demand, carries out delayed returns each frame, and turns pool
 * ids into map keys.
 */
#include "core/pool/pool_manager.hpp"

#include "core/single_instance.hpp"
#include "engine/base/strings.hpp"

namespace game {

PoolManager& PoolManager::Instance() {
    return SingleInstance<PoolManager>::GetOrCreate("Pool Manager", Lifetime::Scene);
}

void PoolManager::OnCreate() {
    SingleInstance<PoolManager>::Claim(*this, Lifetime::Scene);
}

void PoolManager::OnFrame() {
    for (auto* list : {&m_listActionDelayTimeScale, &m_listActionDelayRealtime}) {
        // Kept across the calls for one list, and started afresh for the other.
        std::size_t index = 0;
        while (const auto putIn = ActionDelayData::TakeNextDue(*list, index)) (*putIn)();
    }
}

PoolId PoolManager::KeyOf(const PoolId& id) {
    if (std::holds_alternative<std::monostate>(id)) throw std::invalid_argument("Pool id cannot null");
    const auto* text = std::get_if<std::string>(&id);
    // "Enemy" and "ENEMY" both become "enemy"; numbers and enumeration values pass unchanged.
    return text ? engine::ToLower(*text) : id;
}

void PoolManager::AddActionDelay(ActionDelayData record) {
    (record.ignoreTimeScale ? m_listActionDelayRealtime : m_listActionDelayTimeScale).push_back(std::move(record));
}

}  // namespace game
