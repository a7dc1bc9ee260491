#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

/// Holds the one object of each type that stands behind a static interface. The running engine owns it, and its
/// objects are destroyed in the reverse order of their creation, so a new engine starts from nothing.
class Storage {
public:
    Storage();
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    static bool Exists() { return s_current != nullptr; }

    template <class T>
    static T& Get() {
        void* object = Find<T>();
        if (!object) {
            object =
                Create(SlotOf<T>(), []() -> void* { return new T(); }, [](void* old) { delete static_cast<T*>(old); });
        }
        return *static_cast<T*>(object);
    }

    /// Null if it has not been made.
    template <class T>
    static T* Find() {
        return static_cast<T*>(s_current ? s_current->m_slots[SlotOf<T>()].load(std::memory_order_acquire) : nullptr);
    }

private:
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    static constexpr std::size_t kSlots = 512;

    struct Entry {
        std::size_t slot;
        void (*destroy)(void*);
    };

    static std::size_t NextSlot();
    static void* Create(std::size_t slot, void* (*make)(), void (*destroy)(void*));

    static inline Storage* s_current = nullptr;
    std::array<std::atomic<void*>, kSlots> m_slots{};
    std::vector<Entry> m_entries;
    std::recursive_mutex m_mutex;
};

/// The running engine's T, made on first use. Any thread may ask; T guards its own contents.
template <class T>
T& State() {
    return Storage::Get<T>();
}

}  // namespace engine
