#include "save/database/db_manager_singleton.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

#include "save/crypto/password_holder.hpp"

namespace game {
namespace {

constexpr const char* kFailedBefore = "Lần install trước đã thất bại rồi, không cần install lại!";

/// What a full disk throws while a file, or the database in it, is written.
bool IsWriteFailure(const std::exception& error) {
    if (dynamic_cast<const std::system_error*>(&error)) return true;
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    return database && database->IsWriteFailure();
}

}  // namespace

void DBInstallation::CloseConnection() {
    if (!m_dbManager) return Log::Info("<color>DBManager đã CloseConnection rồi</color>");
    std::exchange(m_dbManager, nullptr)->CloseConnection();
}

std::string DBInstallation::GetPassword() const {
    const auto setting = Setting();
    return setting->devMode ? setting->devModePassword : State<PasswordHolder>().GetPassword(keyPassword());
}

void DBInstallation::InstallOnce() {
    if (m_twInstallAsync) return Log::Error("Đang install async rồi, cần đợi task này hoàn thành đã");
    if (!m_firstTime) return Log::Info(m_dbManager ? "Đã install rồi" : kFailedBefore);
    m_firstTime = false;

    const auto setting = Setting();
    const std::string password = GetPassword();
    if (setting->setupDbEveryTimeOpenGame) {
        try {
            DBManager::SetupDB(setting->fileDbSetupPath, setting->fileDbPath, setting->passwordToSetup, password);
            Log::Info("Setup Database");
        } catch (const std::exception& error) {
            // On a full disk the copy made at an earlier start serves as well. Anything else, such as the file being
            // open already, is a fault that a second manager on the file would only hide.
            if (!IsWriteFailure(error) || !std::filesystem::exists(DBManager::GetFullFilePath(setting->fileDbPath))) {
                throw;
            }
            Log::Error(fmt::format("{} can't be set up again, so the copy of an earlier start is used: {}",
                                   setting->fileDbPath, error.what()));
        }
    }
    m_dbManager =
        DBManager::CreateForce(setting->fileDbSetupPath, setting->fileDbPath, setting->passwordToSetup, password);
}

TokenWait<DBHandle> DBInstallation::InstallOnceAsync() {
    if (m_twInstallAsync) return *m_twInstallAsync;
    if (m_dbManager) {
        Log::Info("Đã install rồi!");
        return TokenWait<DBHandle>::CreateFinished(m_dbManager);
    }
    if (!m_firstTime) {
        return TokenWait<DBHandle>::CreateFinished(std::make_exception_ptr(std::runtime_error(kFailedBefore)));
    }
    m_firstTime = false;

    const auto setting = Setting();
    if (setting->setupDbEveryTimeOpenGame) DBManager::DeleteDB(setting->fileDbPath);
    const auto opening = DBManager::CreateForceAsync(setting->fileDbSetupPath, setting->fileDbPath,
                                                     setting->passwordToSetup, GetPassword());
    // The callers get a token of their own, so that none of them sees it finished before the manager is stored.
    const TokenWait<DBHandle> installation = m_twInstallAsync.emplace();
    opening.OnFinish({this, &DBInstallation::OnInstalled});
    return installation;
}

void DBInstallation::OnInstalled(const TokenWait<DBHandle>& opening) {
    const std::optional<TokenWait<DBHandle>> pending = std::exchange(m_twInstallAsync, std::nullopt);
    if (!pending) return;
    const TokenWait<DBHandle>& installation = *pending;
    if (opening.Exception()) return installation.SetException(opening.Exception());
    m_dbManager = opening.Result();
    installation.SetResult(m_dbManager);
}

DBManager& DBInstallation::Installed() {
    if (m_twInstallAsync) throw std::logic_error("Không thể truy cập DBManager vì đang install async");
    if (m_firstTime) InstallOnce();
    if (!m_dbManager) throw std::runtime_error("Install GameData thất bại rồi!");
    return *m_dbManager;
}

std::shared_ptr<const DBSetting> DBInstallation::Setting() const {
    auto setting = FindSetting();
    if (!setting) throw engine::NullReference("The database has no setting");
    return setting;
}

}  // namespace game
