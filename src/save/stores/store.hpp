#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "save/stores/write_behind.hpp"

namespace game {

enum class SyncStatus : std::int32_t {
    NotSync,  ///< Changed here since the last sync.
    Synced,
};

/// How often each entry has changed since its store was opened.
template <class Key>
class SaveCount {
public:
    int GetCount(const Key& key) const {
        const auto found = m_counts.find(key);
        return found == m_counts.end() ? 0 : found->second;
    }
    void IncreaseCount(const Key& key) { ++m_counts[key]; }

private:
    std::unordered_map<Key, int> m_counts;
};

/// What a user's two stores share: they are read from memory, on the main thread, and written behind. What is pending
/// is written when the application pauses or quits, and at the logout.
class Store : public engine::Tracked {
public:
    const std::string& UserID() const { return m_userID; }
    bool IsLoggedOut() const { return !m_writer; }
    /// Its changes then wait in memory, and its writer goes on trying.
    bool IsWriteFailing() const { return m_writer && m_writer->IsFailing(); }

    /// Later changes stay in memory.
    void Logout();

protected:
    Store(std::string userID, const std::string& name, DBHandle dbManager, WriteBehind::Timing timing);
    ~Store() = default;

    void Queue(WriteBehind::DataChange change);
    /// Queues one statement.
    void Queue(const char* statement, DBValues args = {});

    static DataTable ReadAtOpening(DBManager& dbManager, const std::string& query);
    static SyncStatus SyncStatusOf(const DataRow& row);

private:
    Callback<> FlushAction(std::string occasion);

    std::string m_userID;
    std::optional<WriteBehind> m_writer;
    Callback<> m_onApplicationPause;
    Callback<> m_onApplicationQuit;
};

}  // namespace game
