#pragma once

#include <compare>
#include <cstdint>
#include <list>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "core/prelude.hpp"
#include "core/util/enum_key.hpp"

namespace game {

class PoolManager;

/// Nothing, a text, a number or a value of an enumeration.
using PoolId = std::variant<std::monostate, std::string, std::int64_t, EnumKey>;

/// What both kinds of pool do, in terms of scene objects.
class PoolBase : public engine::Tracked {
public:
    virtual ~PoolBase() = default;

    PoolManager& manager() const { return m_manager; }
    const PoolId& id() const { return m_id; }

    /// Makes idle instances until it has that many in all.
    void Prewarm(int number);
    void SetParentWhenInstantiate(Ref<SceneObject> parent) { m_parentWhenInstantiate = std::move(parent); }

    int CountAll() const { return static_cast<int>(m_listAll.size()); }
    int CountUsing() const { return static_cast<int>(m_listUsing.size()); }
    int CountNotUsing() const { return static_cast<int>(m_listNotUsing.size()); }

protected:
    struct Instance {
        Ref<engine::Tracked> handle;  ///< What callers know it by: the object, or its component.
        Ref<SceneObject> object;
        bool inUse = false;
    };

    PoolBase(PoolManager& manager, PoolId id, Template model);

    const Instance& Take();
    bool Return(const Ref<engine::Tracked>& handle);
    void ReturnLater(const Ref<engine::Tracked>& handle, float delay, bool timeScale);

private:
    using List = std::list<Instance>;

    virtual Ref<engine::Tracked> HandleOf(SceneObject& object) const = 0;
    void AddIdle();

    PoolManager& m_manager;
    PoolId m_id;
    Template m_model;
    Ref<SceneObject> m_parentWhenInstantiate;
    std::unordered_map<Ref<engine::Tracked>, List::iterator> m_listAll;
    List m_listNotUsing;  ///< The longest idle first.
    List m_listUsing;
};

/// Reusable copies of a template. Pool<> hands out the objects, Pool<TComp> the component on each.
template <class T = SceneObject>
class Pool final : public PoolBase {
public:
    T& GetOut() { return static_cast<T&>(*Take().handle); }
    T& GetOut(SceneObject* parent) {
        return Placed([&](SceneObject& object) { object.SetParent(parent); });
    }
    T& GetOut(Vec3 position) {
        return Placed([&](SceneObject& object) { object.transform.SetPosition(position); });
    }

    T& GetOut(Vec3 position, const engine::Quat& rotation) {
        return Placed([&](SceneObject& object) { Place(object, position, rotation); });
    }

    T& GetOut(Vec3 position, const engine::Quat& rotation, SceneObject* parent) {
        return Placed([&](SceneObject& object) {
            Place(object, position, rotation);
            object.SetParent(parent);
        });
    }

    /// False if it is foreign, idle already, or destroyed.
    bool PutIn(const Ref<T>& obj) { return Return(obj); }
    /// After `delay` seconds of game time, or of real time.
    void PutIn(const Ref<T>& obj, float delay, bool timeScale = true) { ReturnLater(obj, delay, timeScale); }

private:
    friend class PoolManager;

    Pool(PoolManager& manager, PoolId id, Template model) : PoolBase(manager, std::move(id), std::move(model)) {}

    static void Place(SceneObject& object, Vec3 position, const engine::Quat& rotation) {
        object.transform.SetPosition(position);
        object.transform.SetRotation(rotation);
    }

    template <class Function>
    T& Placed(Function place) {
        const Instance instance = Take();
        place(*instance.object);
        return static_cast<T&>(*instance.handle);
    }

    Ref<engine::Tracked> HandleOf(SceneObject& object) const override {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            return *object.Get<T>();
        }
    }
};

}  // namespace game
