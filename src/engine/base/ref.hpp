#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>

namespace engine {

enum class Life {
    Alive,
    Doomed,  ///< Still there until the frame's end, but never called again.
    Gone,
};

/// Base of everything that a Ref can point at or that can own a callback.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// True from the moment its destruction is asked for.
    bool IsDoomed() const { return *m_life != Life::Alive; }
    /// Its memory lasts until the end of the frame, so a method can ask this of its own object.
    bool IsGone() const { return *m_life == Life::Gone; }

protected:
    ~Tracked() { *m_life = Life::Gone; }

    void SetLife(Life life) { *m_life = life; }

private:
    template <class>
    friend class Ref;
    friend class Owner;

    std::shared_ptr<Life> m_life = std::make_shared<Life>(Life::Alive);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// Points at something without owning it. Reads as empty once the target is destroyed, and throws NullReference if it
/// is then followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(target, target) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}

    /// For an interface that is not itself Tracked: `part` lives as long as `whole`.
    Ref(T& part, const Tracked& whole) : m_target(&part), m_life(whole.m_life) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_target(other.Get()), m_life(other.m_life) {}

    /// Null when empty. For use on the spot, never for keeping.
    T* Get() const { return m_life && *m_life != Life::Gone ? m_target : nullptr; }

    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Identity outlasts the target, so a Ref can serve as a key.
    bool operator==(const Ref& other) const { return m_life == other.m_life; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class>
    friend class Ref;
    friend class Owner;
    friend struct std::hash<Ref>;

    T* m_target = nullptr;
    std::shared_ptr<const Life> m_life;
};

/// Whose life a callback, routine or tween ends with.
class Owner {
public:
    Owner(const Tracked& owner) : m_life(owner.m_life) {}
    Owner(const Tracked* owner) : Owner(*owner) {}
    template <class T>
    Owner(const Ref<T>& owner) : m_life(owner ? owner.m_life : std::make_shared<Life>(Life::Gone)) {}

    /// For work that holds nothing that could dangle. It ends with the engine at the latest.
    static Owner None() { return {}; }

    bool IsAlive() const { return !m_life || *m_life == Life::Alive; }
    bool operator==(const Owner&) const = default;

private:
    Owner() = default;

    std::shared_ptr<const Life> m_life;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return std::hash<const void*>{}(ref.m_life.get()); }
};
