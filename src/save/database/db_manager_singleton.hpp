#pragma once

#include <memory>
#include <optional>
#include <string>

#include "save/database/db_manager.hpp"
#include "save/database/db_setting.hpp"

namespace game {

/// Installs the database that a setting describes. That is tried once in a run, whatever comes of it.
class DBInstallation : public engine::Tracked {
public:
    virtual ~DBInstallation() = default;

    /// It is not installed again afterwards.
    void CloseConnection();

protected:
    /// The key of the database's password in the password holder.
    virtual std::string keyPassword() const = 0;
    std::string GetPassword() const;

    void InstallOnce();
    TokenWait<DBHandle> InstallOnceAsync();
    game::DBManager& Installed();

private:
    virtual std::shared_ptr<const DBSetting> FindSetting() const = 0;

    std::shared_ptr<const DBSetting> Setting() const;
    void OnInstalled(const TokenWait<DBHandle>& opening);

    bool m_firstTime = true;
    std::optional<TokenWait<DBHandle>> m_twInstallAsync;
    DBHandle m_dbManager;
};

/// The static front of a module's database. TManager derives from it, and gives keyPassword.
template <class TManager, class TSetting>
class IDBManagerSingleton : public DBInstallation {
public:
    static TManager& Instance() { return State<TManager>(); }

    static void Install() { Instance().InstallOnce(); }
    static TokenWait<DBHandle> InstallAsync() { return Instance().InstallOnceAsync(); }
    /// Installs on first use. Throws while an asynchronous installation runs, and after one has failed.
    static game::DBManager& DBManager() { return Instance().Installed(); }

private:
    friend TManager;
    IDBManagerSingleton() = default;

    std::shared_ptr<const DBSetting> FindSetting() const override { return TSetting::Instance(); }
};

}  // namespace game
