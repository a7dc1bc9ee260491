#include "save/stores/user_data.hpp"

#include "engine/base/strings.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;

void WriteDocument(DBManager& database, const VitrualRowUD& row) {
    const auto status = static_cast<std::int64_t>(row.syncStatus);
    const int changed = database.SetData("UPDATE UserData SET data_json = ?, sync_status = ? WHERE relative_path = ?",
                                         {row.dataJson, status, row.filePath});
    if (changed == 0) database.SetData("INSERT INTO UserData VALUES(?, ?, ?)", {row.filePath, row.dataJson, status});
}

}  // namespace

UserData::UserData(std::string userID, const DBHandle& dbManager)
    : SyncedStore(std::move(userID), "UserData", dbManager, {.period = 15ms, .busyPause = 17ms}) {
    for (const DataRow& row : ReadAtOpening(*dbManager, "SELECT * FROM UserData").rows) {
        const auto& path = row.Get<std::string>("relative_path");
        if (!m_vituralDisk.emplace(engine::ToLower(path), VitrualRowUD{path, row.Text("data_json"), SyncStatusOf(row)})
                 .second) {
            throw std::runtime_error("The save holds the document \"" + path + "\" twice");
        }
    }
}

void UserData::Save(const std::string& filePath, std::string dataJson) {
    SaveWithLowerToVitrualDisk(filePath, engine::ToLower(filePath), std::move(dataJson), SyncStatus::NotSync);
}

void UserData::SaveWithLowerToVitrualDisk(const std::string& filePath, const std::string& filePathLower,
                                          std::string dataJson, SyncStatus syncStatus) {
    VitrualRowUD& row = m_vituralDisk.try_emplace(filePathLower, VitrualRowUD{filePath}).first->second;
    row.dataJson = std::move(dataJson);
    row.syncStatus = syncStatus;
    m_saveCount.IncreaseCount(filePathLower);
    QueueWrite(row);
}

void UserData::DeleteAllToVitrualDisk() {
    if (m_vituralDisk.empty()) return;
    for (const auto& [path, row] : std::exchange(m_vituralDisk, {})) m_saveCount.IncreaseCount(path);
    Queue("DELETE FROM UserData");
}

UserData::Keys UserData::KeysNotSynced() const {
    Keys paths;
    for (const auto& [lower, row] : m_vituralDisk) {
        if (row.syncStatus == SyncStatus::NotSync) paths.push_back(row.filePath);
    }
    return paths;
}

std::optional<SyncObjectUD> UserData::ToUpload(const std::string& filePath) const {
    const VitrualRowUD* row = Find(filePath);
    return row ? std::optional(SyncObjectUD(filePath, row->dataJson)) : std::nullopt;
}

void UserData::StoreRequested(const std::string& filePath, const SyncObjectUD& document) {
    SaveWithLowerToVitrualDisk(filePath, engine::ToLower(filePath), document.DataJson(), SyncStatus::Synced);
}

void UserData::SaveSyncStatusToVitrualDisk(const std::string& filePathLower, SyncStatus syncStatus) {
    const auto found = m_vituralDisk.find(filePathLower);
    if (found == m_vituralDisk.end()) return;
    found->second.syncStatus = syncStatus;
    QueueWrite(found->second);
}

void UserData::QueueWrite(const VitrualRowUD& row) {
    Queue([copy = row.Clone()](DBManager& database) { WriteDocument(database, copy); });
}

const VitrualRowUD* UserData::Find(const std::string& filePath) const {
    const auto found = m_vituralDisk.find(engine::ToLower(filePath));
    return found == m_vituralDisk.end() ? nullptr : &found->second;
}

}  // namespace game
