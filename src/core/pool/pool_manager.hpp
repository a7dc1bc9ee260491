/*
 * Owns one pool per id and gives typed access to it. Creation and lookup both pass the id through
 * KeyOf, so they agree on the key. Delayed returns wait in two lists, one per clock, which OnFrame
 * works through.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/async/action_delay.hpp"
#include "core/pool/pool.hpp"

namespace game {

using ActionDelayData = ActionDelay;

/// The scene's pools, by id. Text ids ignore letter case.
class PoolManager final : public Component {
public:
    static PoolManager& Instance();

    // Throws if the id is empty or taken, or the model is null.
    template <class T = SceneObject>
    Pool<T>& CreatePool(const PoolId& id, Template model) {
        const PoolId key = KeyOf(id);
        if (!model) throw std::invalid_argument("Pool model cannot null");
        if (m_dictPool.contains(key)) throw std::invalid_argument("Storage already exists!");
        // Plain new, because the constructor is private and open to this class as a friend. The
        // right side is evaluated first, so a throwing constructor leaves no null entry in the
        // map.
        auto& pool = m_dictPool[key] = std::unique_ptr<PoolBase>(new Pool<T>(*this, key, std::move(model)));
        return static_cast<Pool<T>&>(*pool);
    }

    // Empty if there is no such pool; throws if it exists for another T.
    template <class T = SceneObject>
    Ref<Pool<T>> GetPool(const PoolId& id) const {
        const auto found = m_dictPool.find(KeyOf(id));
        if (found == m_dictPool.end()) return {};
        if (auto* pool = dynamic_cast<Pool<T>*>(found->second.get())) return pool;
        throw std::invalid_argument("PoolStorage type not correct");
    }

    // The model is used only if the pool has to be created.
    template <class T = SceneObject>
    Pool<T>& GetOrCreatePool(const PoolId& id, Template model) {
        const Ref<Pool<T>> pool = GetPool<T>(id);
        return pool ? *pool : CreatePool<T>(id, std::move(model));
    }

private:
    // Lets PoolBase::ReturnLater queue its record through AddActionDelay.
    friend class PoolBase;

    void OnCreate() override;
    void OnFrame() override;

    static PoolId KeyOf(const PoolId& id);
    void AddActionDelay(ActionDelayData record);

    std::map<PoolId, std::unique_ptr<PoolBase>> m_dictPool;
    std::vector<ActionDelayData> m_listActionDelayTimeScale;
    std::vector<ActionDelayData> m_listActionDelayRealtime;
};

}  // namespace game
