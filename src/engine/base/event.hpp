#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/callback.hpp"

namespace engine {

/// A list of listeners, called in the order they were added, each in its own guard. It may be changed, or destroyed,
/// while it is being called: a removed listener is not called any more, and an added one hears the next call.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

private:
    struct List {
        std::vector<Listener> listeners;  ///< Removed ones are left empty, so that running rounds keep their places.
        int rounds = 0;
    };

public:
    /// The listeners as of now, to be called in a moment.
    class Round {
    public:
        explicit Round(const Event* event) : m_list(event ? event->m_list : nullptr) {
            if (!m_list) return;
            m_count = m_list->listeners.size();
            ++m_list->rounds;
        }
        ~Round() {
            if (m_list) --m_list->rounds;
        }
        Round(const Round&) = delete;
        Round& operator=(const Round&) = delete;

        void Call(const Args&... args) const {
            ForEach([&](const Listener& listener) { Guard([&] { listener(args...); }); });
        }

        /// Hands each listener to `visit`, with no guard.
        template <class Visit>
        void ForEach(Visit visit) const {
            for (std::size_t index = 0; index < m_count; ++index) {
                if (m_list->listeners[index]) visit(m_list->listeners[index]);
            }
        }

    private:
        std::shared_ptr<List> m_list;
        std::size_t m_count = 0;
    };

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// Returns the listener, which Remove takes.
    Listener Add(Listener listener) {
        if (!m_list) m_list = std::make_shared<List>();
        if (m_list->rounds == 0) std::erase_if(m_list->listeners, IsSpent);
        m_list->listeners.push_back(listener);
        return listener;
    }

    template <class OwnerType, class Function>
    Listener Add(OwnerType&& owner, Function function) {
        return Add(Listener(std::forward<OwnerType>(owner), std::move(function)));
    }

    /// Removes the first listener equal to this one. False if there is none.
    bool Remove(const Listener& listener) {
        if (!m_list || !listener) return false;
        const auto found = std::find(m_list->listeners.begin(), m_list->listeners.end(), listener);
        if (found == m_list->listeners.end()) return false;
        *found = nullptr;
        return true;
    }

    void Clear() {
        if (m_list) std::fill(m_list->listeners.begin(), m_list->listeners.end(), Listener());
    }

    bool IsEmpty() const { return !m_list || std::all_of(m_list->listeners.begin(), m_list->listeners.end(), IsSpent); }

    void Invoke(const Args&... args) const { Round(this).Call(args...); }

    /// The first exception ends the call and reaches the caller.
    void InvokeUnguarded(const Args&... args) const {
        Round(this).ForEach([&](const Listener& listener) { listener(args...); });
    }

    /// Calls the listeners and drops them. Those added meanwhile stay for the next time.
    void InvokeOnce(const Args&... args) { Event(std::move(*this)).Invoke(args...); }

private:
    static bool IsSpent(const Listener& listener) { return !listener || listener.IsOrphaned(); }

    std::shared_ptr<List> m_list;
};

}  // namespace engine
