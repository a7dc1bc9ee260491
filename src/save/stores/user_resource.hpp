#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "save/stores/row_ur.hpp"
#include "save/sync/synced_store.hpp"

namespace game {

/// A row in the cache.
struct VitrualRowUR {
    static constexpr const char* kFlagDeleted = "deleted";

    std::int64_t id = RowUR::kNoID;
    std::string folderPath;
    std::string resourceID;
    float amount = 0;
    std::string dataJson;
    RowUR::Flags flags;
    SyncStatus syncStatus = SyncStatus::NotSync;

    bool IsTombstone() const { return flags == kFlagDeleted; }
    VitrualRowUR Clone() const { return *this; }
    RowUR CloneToRowUR() const;
};

using SaveCountUR = SaveCount<std::int64_t>;

/// A user's numbered rows of counted things. Lookups give copies and ignore letter case; a package is matched by its
/// beginning. With a flag, they find only rows that have it, or with the condition reversed, rows that don't.
class UserResource final : public SyncedStore<std::int64_t, SyncObjectUR> {
public:
    using Flags = RowUR::Flags;
    class Matches;

    /// Reads the whole table, or throws.
    UserResource(std::string userID, const DBHandle& dbManager);

    /// Under the next id, which is not written back. This and Commit refuse an amount that is not a number.
    bool Insert(const RowUR& rowUR);
    /// These are false for a missing or deleted row.
    bool Commit(const RowUR& rowUR);
    bool Delete(std::int64_t id);
    bool Delete(const RowUR& rowUR) { return Delete(rowUR.id); }

    std::optional<RowUR> Get(std::int64_t id, const Flags& flag = {}, bool reverseFlagCondition = false) const;
    std::optional<RowUR> Get(const std::string& folderPath, const std::string& resourceID, const Flags& flag = {},
                             bool reverseFlagCondition = false) const;
    std::optional<RowUR> GetWithPackage(const std::string& folderPath, const Flags& flag = {},
                                        bool reverseFlagCondition = false) const;
    std::optional<RowUR> GetWithResourceID(const std::string& resourceID, const Flags& flag = {},
                                           bool reverseFlagCondition = false) const;

    Matches Gets(const std::string& folderPath, const std::string& resourceID, const Flags& flag = {},
                 bool reverseFlagCondition = false) const;
    Matches GetsWithPackage(const std::string& folderPath, const Flags& flag = {},
                            bool reverseFlagCondition = false) const;
    Matches GetsWithResourceID(const std::string& resourceID, const Flags& flag = {},
                               bool reverseFlagCondition = false) const;

    // For the sync. Inserting an id that is there throws, and so does committing one that is not.
    void InsertToVitrualDisk(VitrualRowUR row);
    void CommitToVitrualDisk(VitrualRowUR row);
    void DeleteToVitrualDisk(std::int64_t id);
    void DeleteAllToVitrualDisk() override;
    /// In the order they came, tombstones included.
    const std::vector<VitrualRowUR>& VituralDisk() const { return m_vituralDisk; }
    const VitrualRowUR* FindVitrualRow(std::int64_t id) const;

private:
    struct Filter {
        std::optional<std::int64_t> id;
        std::string folderPath;
        std::optional<std::string> resourceID;
        Flags flag;
        bool reverseFlagCondition = false;

        bool Passes(const VitrualRowUR& row) const;
    };

    Keys KeysNotSynced() const override;
    std::optional<SyncObjectUR> ToUpload(const std::int64_t& id) const override;
    void MarkSynced(const std::int64_t& id) override { CommitSyncStatusToVitrualDisk(id, SyncStatus::Synced); }
    void StoreDownloaded(const SyncObjectUR& object) override;
    void StoreMissing(const std::int64_t& id) override { DeleteToVitrualDisk(id); }

    /// A tombstone that the server has heard of goes for good.
    bool CommitSyncStatusToVitrualDisk(std::int64_t id, SyncStatus syncStatus);
    bool IsLive(std::int64_t id) const;
    void NoteChange(std::int64_t id);
    void QueueReplace(const VitrualRowUR& row);

    std::vector<VitrualRowUR> m_vituralDisk;
    std::int64_t m_maxID = 0;
    std::uint64_t m_changes = 0;
};

/// The rows that pass a filter, read anew at each walk. A walk throws if the store changes under it.
class UserResource::Matches {
public:
    class Iterator {
    public:
        using value_type = RowUR;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const Matches& matches);

        RowUR operator*() const { return Rows().at(m_index).CloneToRowUR(); }
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return m_index >= Rows().size(); }

    private:
        const std::vector<VitrualRowUR>& Rows() const;
        void SkipOthers();

        const Matches* m_matches;
        std::uint64_t m_changes;
        std::size_t m_index = 0;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }
    std::optional<RowUR> First() const;

private:
    friend class UserResource;

    Matches(const UserResource& store, Filter filter) : m_store(store), m_filter(std::move(filter)) {}

    Ref<const UserResource> m_store;
    Filter m_filter;
};

}  // namespace game
