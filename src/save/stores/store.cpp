#include "save/stores/store.hpp"

#include "save/rira_daduv_service.hpp"

namespace game {

Store::Store(std::string userID, const std::string& name, DBHandle dbManager, WriteBehind::Timing timing)
    : m_userID(std::move(userID)), m_writer(std::in_place, name, std::move(dbManager), timing) {
    RiraDaduvService& service = RiraDaduvService::Instance();
    m_onApplicationPause = service.RegisterOnApplicationPause(FlushAction(name + ".OnApplicationPause"));
    m_onApplicationQuit = service.RegisterOnApplicationQuit(FlushAction(name + ".OnApplicationQuit"));
}

void Store::Logout() {
    RiraDaduvService::Instance().UnregisterOnApplicationPause(m_onApplicationPause);
    RiraDaduvService::Instance().UnregisterOnApplicationQuit(m_onApplicationQuit);
    m_writer.reset();
}

void Store::Queue(WriteBehind::DataChange change) {
    if (m_writer) m_writer->Add(std::move(change));
}

void Store::Queue(const char* statement, DBValues args) {
    Queue([statement, args = std::move(args)](DBManager& database) { database.SetData(statement, args); });
}

DataTable Store::ReadAtOpening(DBManager& dbManager, const std::string& query) {
    const std::lock_guard lock(dbManager.Mutex());
    return dbManager.GetData(query);
}

SyncStatus Store::SyncStatusOf(const DataRow& row) {
    return static_cast<SyncStatus>(row.Get<std::int64_t>("sync_status"));
}

Callback<> Store::FlushAction(std::string occasion) {
    return {this, [this, occasion = std::move(occasion)] {
                Log::Info(occasion + ": Write all changed to disk");
                if (m_writer) m_writer->WriteAllChangedToDisk();
            }};
}

}  // namespace game
