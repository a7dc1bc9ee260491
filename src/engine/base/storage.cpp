/*
 * Creates state objects on demand under a recursive mutex, so one's constructor may ask for
 * another, and destroys them last to first.
 */
#include "engine/base/storage.hpp"

#include <stdexcept>

namespace engine {

Storage::Storage() {
    if (s_current) throw std::logic_error("Only one engine can run at a time");
    s_current = this;
}

Storage::~Storage() {
    // A destructor may ask for more state, which then joins the end of the list.
    while (true) {
        std::unique_lock lock(m_mutex);
        if (m_entries.empty()) break;
        const Entry entry = m_entries.back();
        m_entries.pop_back();
        lock.unlock();
        // Runs unlocked, and the slot is cleared only afterwards, so a destructor can still find
        // its own object.
        entry.destroy(m_slots[entry.slot].load());
        m_slots[entry.slot] = nullptr;
    }
    s_current = nullptr;
}

std::size_t Storage::NextSlot() {
    static std::atomic<std::size_t> count = 0;
    const std::size_t slot = count++;
    if (slot >= kSlots) throw std::length_error("Too many kinds of engine state");
    return slot;
}

void* Storage::Create(std::size_t slot, void* (*make)(), void (*destroy)(void*)) {
    if (!s_current) throw std::logic_error("No engine is running");
    const std::lock_guard lock(s_current->m_mutex);
    // Another thread may have made it between the caller's Find and this lock.
    if (void* existing = s_current->m_slots[slot].load()) return existing;
    void* object = make();
    // Listed after `make`, so whatever the constructor asked for is listed earlier and outlives
    // this object.
    s_current->m_entries.push_back({slot, destroy});
    s_current->m_slots[slot].store(object, std::memory_order_release);
    return object;
}

}  // namespace engine
