#include "save/rira_daduv.hpp"

#include <fmt/format.h>

#include "engine/base/strings.hpp"

namespace game {
namespace RiraDaduv {
namespace {

/// The stores come after the database, so that they have written everything before it closes.
struct User {
    User(const std::string& id, DBHandle database)
        : dbManager(std::move(database)), userData(id, dbManager), userResource(id, dbManager) {}

    DBHandle dbManager;
    UserData userData;
    UserResource userResource;
};

struct Front {
    std::unique_ptr<User> user;
    bool loggingInAsync = false;
};

struct Credentials {
    std::string userID;
    std::string password;
};

std::string FilePathOf(const std::string& userID) {
    return "UserData/" + userID + ".db";
}

/// The id becomes a file's name.
bool CheckStaysInFolder(const std::string& userID) {
    if (userID.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos) return true;
    Log::Error("UserID cannot hold a path separator!");
    return false;
}

bool Refuse(std::string_view reason) {
    Log::Error(reason);
    return false;
}

/// The login's answer, if that is settled without opening a database.
std::optional<bool> EarlyAnswer(const Credentials& login) {
    if (State<Front>().loggingInAsync) return Refuse("Đang login async, phải đợi task này hoàn thành đã!");
    if (login.userID.empty()) return Refuse("UserID cannot empty!");
    if (login.password.empty()) return Refuse("Password cannot empty!");
    if (!CheckStaysInFolder(login.userID)) return false;
    const std::optional<std::string> current = GetCurrentUserID();
    if (!current) return std::nullopt;

    const bool same = IsLoggedIn(login.userID);
    Log::Info(same ? "<color=green>Đã login rồi!</color>"
                   : fmt::format("<color=red>Đang login vào user khác: {0}</color>", *current));
    return same;
}

Credentials Normalised(const std::string& userID, const std::string& password) {
    return {engine::ToLower(engine::Trim(userID)), std::string(engine::Trim(password))};
}

bool FinishLogin(const std::string& userID, const std::function<DBHandle()>& open) {
    DBHandle database;
    try {
        database = open();
        State<Front>().user = std::make_unique<User>(userID, database);
    } catch (const std::exception& error) {
        if (database) database->CloseConnection();
        return Refuse(error.what());
    }
    Log::Info("<color=green>Login RiraDaduv thành công!</color>");
    return true;
}

/// Keyed by the id as the login reads it: blanks around the id would otherwise give its save another password, and a
/// forced login would then replace the save.
std::optional<std::string> AutoPassword(const std::string& userID) {
    try {
        return PassHolder().GetPassword(fmt::format("save ultra user: {0}", Normalised(userID, "").userID));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

User* UserOrLog(std::string_view storeName) {
    if (!IsLoggedIn()) Log::Info(fmt::format("Không thể truy cập {} khi chưa login", storeName));
    return State<Front>().user.get();
}

}  // namespace

void RegisterTemplate() {
    DBManager::RegisterTemplate(kFileSetupPath, "databases/user_data.db");
}

bool Login(const std::string& userID, const std::string& password, bool force) {
    const Credentials login = Normalised(userID, password);
    if (const auto answer = EarlyAnswer(login)) return *answer;
    return FinishLogin(login.userID, [&] {
        const std::string path = FilePathOf(login.userID);
        const std::string& setupPassword = SaveConfigs::Get().passwordToSetup;
        return force ? DBManager::CreateForce(kFileSetupPath, path, setupPassword, login.password)
                     : DBManager::Create(kFileSetupPath, path, setupPassword, login.password);
    });
}

TokenWait<bool> LoginAsync(const std::string& userID, const std::string& password, bool force) {
    const Credentials login = Normalised(userID, password);
    if (const auto answer = EarlyAnswer(login)) return TokenWait<bool>::CreateFinished(*answer);

    const auto create = force ? DBManager::CreateForceAsync : DBManager::CreateAsync;
    const auto opening =
        create(kFileSetupPath, FilePathOf(login.userID), SaveConfigs::Get().passwordToSetup, login.password);
    const TokenWait<bool> token;
    State<Front>().loggingInAsync = true;
    opening.OnFinish([token, id = login.userID](const TokenWait<DBHandle>& opened) {
        State<Front>().loggingInAsync = false;
        token.SetResult(FinishLogin(id, [&] { return opened.Result(); }));
    });
    return token;
}

bool LoginWithAutoPassword(const std::string& userID, bool force) {
    const auto password = AutoPassword(userID);
    return password && Login(userID, *password, force);
}

TokenWait<bool> LoginAsyncWithAutoPassword(const std::string& userId, bool force) {
    const auto password = AutoPassword(userId);
    return password ? LoginAsync(userId, *password, force) : TokenWait<bool>::CreateFinished(false);
}

void Logout() {
    const std::unique_ptr<User> user = std::move(State<Front>().user);
    if (!user) return Log::Info("<color=green>Đã logout rồi!</color>");
    user->userData.Logout();
    user->userResource.Logout();
    user->dbManager->CloseConnection();
    Log::Info("<color=green>Logout thành công!</color>");
}

void DeleteUserData(const std::string& userID) {
    const std::string id = engine::ToLower(userID);
    if (!CheckStaysInFolder(id)) return;
    if (IsLoggedIn(id)) Logout();
    DBManager::DeleteDB(FilePathOf(id));
}

std::optional<std::string> GetCurrentUserID() {
    return IsLoggedIn() ? std::optional(State<Front>().user->userData.UserID()) : std::nullopt;
}

bool IsLoggedIn() {
    return State<Front>().user != nullptr;
}

bool IsLoggedIn(const std::string& userId) {
    return GetCurrentUserID() == userId;
}

bool IsSaveFailing() {
    const User* user = State<Front>().user.get();
    return user && (user->userData.IsWriteFailing() || user->userResource.IsWriteFailing());
}

Ref<UserData> UD() {
    User* user = UserOrLog("UD");
    return user ? &user->userData : nullptr;
}

Ref<UserResource> UR() {
    User* user = UserOrLog("UR");
    return user ? &user->userResource : nullptr;
}

PlayerPrefsCrypt& PlayerPrefs() {
    return State<PlayerPrefsCrypt>();
}

PasswordHolder& PassHolder() {
    return State<PasswordHolder>();
}

}  // namespace RiraDaduv

bool RowUR::Commit() const {
    if (id == kNoID) {
        Log::Info("<color=red>ItemUR không có id để Commit</color>");
        return false;
    }
    const Ref<UserResource> store = RiraDaduv::UR();
    return store && store->Commit(*this);
}

void QuickLoginRiraDaduv::OnCreate() {
    RiraDaduv::Login("guest", SaveConfigs::Get().developmentPassword);
}

}  // namespace game
