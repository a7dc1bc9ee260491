#pragma once

#include <functional>
#include <map>
#include <string>

#include "save/record_json.hpp"
#include "save/sync/synced_store.hpp"

namespace game {

/// A document in the cache.
struct VitrualRowUD {
    std::string filePath;  ///< In the letter case of its first save.
    std::string dataJson;
    SyncStatus syncStatus = SyncStatus::NotSync;

    VitrualRowUD Clone() const { return *this; }
};

using SaveCountUD = SaveCount<std::string>;

/// A user's JSON documents, by a path that ignores letter case.
class UserData final : public SyncedStore<std::string, SyncObjectUD> {
public:
    /// Reads the whole table, or throws.
    UserData(std::string userID, const DBHandle& dbManager);

    void Save(const std::string& filePath, std::string dataJson);

    template <Record T>
    void Save(const std::string& filePath, const T& data) {
        Save(filePath, RecordToJson(data));
    }

    /// Empty if it is missing or unreadable.
    template <Record T>
    std::optional<T> Load(const std::string& filePath) const {
        const VitrualRowUD* row = Find(filePath);
        return row ? RecordFromJson<T>(row->dataJson) : std::nullopt;
    }

    /// A missing or unreadable document is replaced by the default.
    template <Record T>
    T Load(const std::string& filePath, const std::function<T()>& CreateDefaultData) {
        return OrSavedDefault(Load<T>(filePath), CreateDefaultData, [&](const T& data) { Save(filePath, data); });
    }

    // For the sync.
    void SaveWithLowerToVitrualDisk(const std::string& filePath, const std::string& filePathLower, std::string dataJson,
                                    SyncStatus syncStatus);
    void DeleteAllToVitrualDisk() override;
    /// By lower-cased path.
    const std::map<std::string, VitrualRowUD>& VituralDisk() const { return m_vituralDisk; }

private:
    Keys KeysNotSynced() const override;
    std::optional<SyncObjectUD> ToUpload(const std::string& filePath) const override;
    void MarkSynced(const std::string& filePathLower) override {
        SaveSyncStatusToVitrualDisk(filePathLower, SyncStatus::Synced);
    }
    void StoreDownloaded(const SyncObjectUD& document) override { StoreRequested(document.FilePath(), document); }
    void StoreRequested(const std::string& filePath, const SyncObjectUD& document) override;
    void StoreMissing(const std::string& filePath) override { StoreDownloaded({filePath, ""}); }

    void SaveSyncStatusToVitrualDisk(const std::string& filePathLower, SyncStatus syncStatus);
    void QueueWrite(const VitrualRowUD& row);
    const VitrualRowUD* Find(const std::string& filePath) const;

    std::map<std::string, VitrualRowUD> m_vituralDisk;
};

}  // namespace game
