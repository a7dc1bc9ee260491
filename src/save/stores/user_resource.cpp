/*
 * Keeps one user's rows in memory and answers lookups from there, while each change is also queued
 * as SQL for the database. The constructor fills the cache, and after that the table is only
 * written. A local change leaves its row NotSync, the sync uploads such rows, and a successful
 * upload turns them Synced. A deleted row stays as a tombstone, hidden from lookups, until the
 * server has been told. Changes of contents pass through NoteChange, whose counters show the sync
 * that a row was edited during its upload and stop walks over rows that have changed.
 */
#include "save/stores/user_resource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/strings.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::ToLower;

// The id is a parameter because an insert ignores the one in the row. The row's own sync status is
// dropped too: a local edit has to be NotSync, or KeysNotSynced would pass over it.
VitrualRowUR LocalChange(std::int64_t id, const RowUR& row) {
    return {id, row.folderPath, row.resourceID, row.amount, row.dataJson, row.flags, SyncStatus::NotSync};
}

}  // namespace

RowUR VitrualRowUR::CloneToRowUR() const {
    RowUR row(folderPath, resourceID, amount, dataJson, flags, syncStatus);
    row.id = id;
    return row;
}

UserResource::UserResource(std::string userID, const DBHandle& dbManager)
    : SyncedStore(std::move(userID), "UserResource", dbManager, {.period = 19ms, .busyPause = 21ms}) {
    // SQLite keeps here the highest id that an AUTOINCREMENT table has given out, so the id of an
    // erased row is not used again. The rows could not tell: with 1 and 2 left after 3 was erased,
    // they would suggest 3.
    const DataTable sequence = ReadAtOpening(*dbManager, "SELECT seq FROM sqlite_sequence WHERE name = 'UserResource'");
    if (sequence.rows.empty()) throw std::runtime_error("The save has no id sequence for its rows");
    m_maxID = sequence.rows.front().Get<std::int64_t>("seq");

    for (const DataRow& row : ReadAtOpening(*dbManager, "SELECT * FROM UserResource").rows) {
        m_vituralDisk.push_back({row.Get<std::int64_t>("id"), row.Text("package"), row.Text("resource_id"),
                                 row.Get<float>("amount"), row.Text("data_json"),
                                 row.IsNull("flags") ? Flags() : row.Text("flags"), SyncStatusOf(row)});
    }
}

// A cached row that already holds the next id makes this return false, where InsertToVitrualDisk
// would throw.
bool UserResource::Insert(const RowUR& rowUR) {
    // SQLite stores a NaN as NULL, which the table refuses; all later changes would wait behind it for ever.
    if (FindVitrualRow(m_maxID + 1) || std::isnan(rowUR.amount)) return false;
    InsertToVitrualDisk(LocalChange(m_maxID + 1, rowUR));
    return true;
}

bool UserResource::Commit(const RowUR& rowUR) {
    if (!IsLive(rowUR.id) || std::isnan(rowUR.amount)) return false;
    CommitToVitrualDisk(LocalChange(rowUR.id, rowUR));
    return true;
}

// Erasing the row here would leave nothing to upload. The tombstone keeps the other fields, and
// MarkSynced erases it once the upload has succeeded.
bool UserResource::Delete(std::int64_t id) {
    if (!IsLive(id)) return false;
    VitrualRowUR tombstone = FindVitrualRow(id)->Clone();
    tombstone.flags = VitrualRowUR::kFlagDeleted;
    tombstone.syncStatus = SyncStatus::NotSync;  // Or the server would never hear of it.
    CommitToVitrualDisk(std::move(tombstone));
    return true;
}

std::optional<RowUR> UserResource::Get(std::int64_t id, const Flags& flag, bool reverseFlagCondition) const {
    return Matches(*this, {.id = id, .flag = flag, .reverseFlagCondition = reverseFlagCondition}).First();
}

std::optional<RowUR> UserResource::Get(const std::string& folderPath, const std::string& resourceID, const Flags& flag,
                                       bool reverseFlagCondition) const {
    return Gets(folderPath, resourceID, flag, reverseFlagCondition).First();
}

std::optional<RowUR> UserResource::GetWithPackage(const std::string& folderPath, const Flags& flag,
                                                  bool reverseFlagCondition) const {
    return GetsWithPackage(folderPath, flag, reverseFlagCondition).First();
}

std::optional<RowUR> UserResource::GetWithResourceID(const std::string& resourceID, const Flags& flag,
                                                     bool reverseFlagCondition) const {
    return GetsWithResourceID(resourceID, flag, reverseFlagCondition).First();
}

// The resource id is a condition even when it is empty, so "" finds just the rows whose own is
// empty. An empty folderPath narrows nothing.
UserResource::Matches UserResource::Gets(const std::string& folderPath, const std::string& resourceID,
                                         const Flags& flag, bool reverseFlagCondition) const {
    return {*this, {std::nullopt, folderPath, resourceID, flag, reverseFlagCondition}};
}

UserResource::Matches UserResource::GetsWithPackage(const std::string& folderPath, const Flags& flag,
                                                    bool reverseFlagCondition) const {
    return {*this, {std::nullopt, folderPath, std::nullopt, flag, reverseFlagCondition}};
}

UserResource::Matches UserResource::GetsWithResourceID(const std::string& resourceID, const Flags& flag,
                                                       bool reverseFlagCondition) const {
    return Gets("", resourceID, flag, reverseFlagCondition);
}

void UserResource::InsertToVitrualDisk(VitrualRowUR row) {
    if (FindVitrualRow(row.id)) throw std::invalid_argument("There is a row with the id " + std::to_string(row.id));
    // Downloaded rows bring their own ids, and the next local one must go past them: with m_maxID
    // at 7, storing row 12 makes the next Insert use 13.
    m_maxID = std::max(m_maxID, row.id);
    NoteChange(row.id);
    QueueReplace(m_vituralDisk.emplace_back(std::move(row)));
}

// Unlike Commit, this accepts tombstones, since Delete and the sync write through it. The row
// keeps its place in the cache.
void UserResource::CommitToVitrualDisk(VitrualRowUR row) {
    const auto cached = std::ranges::find(m_vituralDisk, row.id, &VitrualRowUR::id);
    if (cached == m_vituralDisk.end())
        throw std::invalid_argument("There is no row with the id " + std::to_string(row.id));
    NoteChange(row.id);
    QueueReplace(*cached = std::move(row));
}

// A missing id returns before anything is counted or queued, so StoreMissing can pass keys that
// have no row.
void UserResource::DeleteToVitrualDisk(std::int64_t id) {
    if (std::erase_if(m_vituralDisk, [id](const VitrualRowUR& row) { return row.id == id; }) == 0) return;
    NoteChange(id);
    Queue("DELETE FROM UserResource WHERE id = ?", {id});
}

void UserResource::DeleteAllToVitrualDisk() {
    if (m_vituralDisk.empty()) return;
    for (const VitrualRowUR& row : std::exchange(m_vituralDisk, {})) NoteChange(row.id);
    Queue("DELETE FROM UserResource");
}

// Tombstones are found too; IsLive tells them apart. The pointer goes into the vector, so an
// insert or an erase can leave it dangling.
const VitrualRowUR* UserResource::FindVitrualRow(std::int64_t id) const {
    const auto found = std::ranges::find(m_vituralDisk, id, &VitrualRowUR::id);
    return found == m_vituralDisk.end() ? nullptr : &*found;
}

// Tombstones are included, which is how a deletion gets uploaded.
UserResource::Keys UserResource::KeysNotSynced() const {
    Keys ids;
    for (const VitrualRowUR& row : m_vituralDisk) {
        if (row.syncStatus == SyncStatus::NotSync) ids.push_back(row.id);
    }
    return ids;
}

std::optional<SyncObjectUR> UserResource::ToUpload(const std::int64_t& id) const {
    const VitrualRowUR* row = FindVitrualRow(id);
    if (!row) return std::nullopt;
    return SyncObjectUR(id, row->folderPath, row->resourceID, row->amount, row->dataJson, row->flags);
}

// The server's version replaces the local one whatever its status, even a tombstone.
void UserResource::StoreDownloaded(const SyncObjectUR& object) {
    VitrualRowUR row{object.Id(),       object.FolderPath(), object.ResourceId(), object.Amount(),
                     object.DataJson(), object.Flags(),      SyncStatus::Synced};
    FindVitrualRow(object.Id()) ? CommitToVitrualDisk(std::move(row)) : InsertToVitrualDisk(std::move(row));
}

// A mere change of status skips NoteChange: the contents are the same, so the save count must not
// suggest a newer version, and a walk may go on. Erasing a synced tombstone does count, through
// DeleteToVitrualDisk.
bool UserResource::CommitSyncStatusToVitrualDisk(std::int64_t id, SyncStatus syncStatus) {
    const auto row = std::ranges::find(m_vituralDisk, id, &VitrualRowUR::id);
    if (row == m_vituralDisk.end()) return false;
    if (syncStatus == SyncStatus::Synced && row->IsTombstone()) {
        DeleteToVitrualDisk(id);
    } else {
        row->syncStatus = syncStatus;
        QueueReplace(*row);
    }
    return true;
}

bool UserResource::IsLive(std::int64_t id) const {
    const VitrualRowUR* row = FindVitrualRow(id);
    return row && !row->IsTombstone();
}

void UserResource::NoteChange(std::int64_t id) {
    m_saveCount.IncreaseCount(id);
    ++m_changes;
}

// REPLACE inserts or overwrites by primary key, so inserts, edits and status changes share it. No
// columns are named, so the values must stay in the table's column order.
void UserResource::QueueReplace(const VitrualRowUR& row) {
    Queue("REPLACE INTO UserResource VALUES(?, ?, ?, ?, ?, ?, ?)",
          {row.id, row.folderPath, row.resourceID, row.amount, row.dataJson,
           row.flags ? DBValue(*row.flags) : DBValue(), static_cast<std::int64_t>(row.syncStatus)});
}

bool UserResource::Filter::Passes(const VitrualRowUR& row) const {
    if (row.IsTombstone() || (id && row.id != *id)) return false;
    if (resourceID && ToLower(row.resourceID) != ToLower(*resourceID)) return false;
    // A plain prefix: "shop" finds "Shop/gems" and also "shopping".
    if (!ToLower(row.folderPath).starts_with(ToLower(folderPath))) return false;
    // An unset flag switches the condition off, reversed or not. When "new" is asked for, a row
    // without flags compares as false, so it is found only with the condition reversed; a row
    // flagged "NEW" is found only without.
    return !flag || (row.flags && ToLower(*row.flags) == ToLower(*flag)) != reverseFlagCondition;
}

std::optional<RowUR> UserResource::Matches::First() const {
    const Iterator first = begin();
    return first == end() ? std::nullopt : std::optional(*first);
}

// Moves to the first match at once, so a new iterator is either on a passing row or at the end. It
// points to its Matches, which must outlive it.
UserResource::Matches::Iterator::Iterator(const Matches& matches)
    : m_matches(&matches), m_changes(matches.m_store->m_changes) {
    SkipOthers();
}

UserResource::Matches::Iterator& UserResource::Matches::Iterator::operator++() {
    ++m_index;
    SkipOthers();
    return *this;
}

// Comparing, advancing and reading all come through here, so a walk throws at its first step after
// a change instead of using an index that may now mean another row.
const std::vector<VitrualRowUR>& UserResource::Matches::Iterator::Rows() const {
    if (m_matches->m_store->m_changes != m_changes)
        throw std::logic_error("The rows changed while they were being walked");
    return m_matches->m_store->m_vituralDisk;
}

void UserResource::Matches::Iterator::SkipOthers() {
    while (m_index < Rows().size() && !m_matches->m_filter.Passes(Rows()[m_index])) ++m_index;
}

}  // namespace game
