#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace game {

enum class SyncResult : std::int32_t {
    Success,
    Failed,
    SyncingSameData,
    NoDataToSync,
    LoggedOut,
    Timeout,
    SyncingFromServer,
    SyncingToServer,
    AnotherTaskSyncing,
    SyncingAllFromServer,
    FuncSyncError,  ///< The callback threw, or there is none.
};

/// A document on its way to or from the server.
class SyncObjectUD {
public:
    SyncObjectUD(std::string filePath, std::string dataJson)
        : m_filePath(std::move(filePath)), m_dataJson(std::move(dataJson)) {}

    const std::string& FilePath() const { return m_filePath; }
    const std::string& DataJson() const { return m_dataJson; }

private:
    std::string m_filePath;
    std::string m_dataJson;
};

/// A row on its way to or from the server.
class SyncObjectUR {
public:
    SyncObjectUR(std::int64_t id, std::string folderPath, std::string resourceID, float amount, std::string dataJson,
                 std::optional<std::string> flags)
        : m_id(id),
          m_folderPath(std::move(folderPath)),
          m_resourceID(std::move(resourceID)),
          m_amount(amount),
          m_dataJson(std::move(dataJson)),
          m_flags(std::move(flags)) {}

    std::int64_t Id() const { return m_id; }
    const std::string& FolderPath() const { return m_folderPath; }
    const std::string& ResourceId() const { return m_resourceID; }
    float Amount() const { return m_amount; }
    const std::string& DataJson() const { return m_dataJson; }
    const std::optional<std::string>& Flags() const { return m_flags; }

private:
    std::int64_t m_id;
    std::string m_folderPath;
    std::string m_resourceID;
    float m_amount;
    std::string m_dataJson;
    std::optional<std::string> m_flags;
};

/// The entries being uploaded, each with the save count of the version that was sent.
template <class Key>
class DictSyncingToServer {
public:
    int Count() const { return static_cast<int>(m_dictSyncingToServer.size()); }
    bool Contains(const Key& key) const { return m_dictSyncingToServer.contains(key); }
    int GetSaveCountSyncing(const Key& key) const { return Contains(key) ? m_dictSyncingToServer.at(key) : -1; }
    void SetSaveCountSyncing(const Key& key, int saveCount) { m_dictSyncingToServer[key] = saveCount; }
    void RemoveSyncing(const Key& key) { m_dictSyncingToServer.erase(key); }
    /// The mark of a newer upload stays.
    void RemoveSyncing(const Key& key, int saveCount) {
        if (GetSaveCountSyncing(key) == saveCount) RemoveSyncing(key);
    }

private:
    std::unordered_map<Key, int> m_dictSyncingToServer;
};

using DictSyncingToServerUD = DictSyncingToServer<std::string>;
using DictSyncingToServerUR = DictSyncingToServer<std::int64_t>;

}  // namespace game
