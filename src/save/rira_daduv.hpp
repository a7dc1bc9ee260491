#pragma once

#include <optional>
#include <string>

#include "core/async/token_wait.hpp"
#include "save/crypto/password_holder.hpp"
#include "save/crypto/player_prefs_crypt.hpp"
#include "save/stores/user_data.hpp"
#include "save/stores/user_resource.hpp"

namespace game {

/// The front of the saves: it logs one user at a time into that user's encrypted database, and offers its two stores.
/// User ids ignore letter case and the blanks around them. For the main thread.
namespace RiraDaduv {

inline constexpr const char* kFileSetupPath = "Tovan/RiraDaduv/UserData";

/// Makes the built template the one that new saves start from.
void RegisterTemplate();

/// True if the user is logged in afterwards. With `force`, a save that is corrupt or has another password is set
/// aside, and a fresh one takes its place.
bool Login(const std::string& userID, const std::string& password, bool force = false);
TokenWait<bool> LoginAsync(const std::string& userID, const std::string& password, bool force = false);
/// With the password that the password holder keeps for the user.
bool LoginWithAutoPassword(const std::string& userID, bool force = false);
TokenWait<bool> LoginAsyncWithAutoPassword(const std::string& userId, bool force = false);

/// Returns once the pending changes are written.
void Logout();
void DeleteUserData(const std::string& userID);

std::optional<std::string> GetCurrentUserID();
bool IsLoggedIn();
bool IsLoggedIn(const std::string& userId);
/// Whether the user's changes can't be written now, as on a full disk, and wait in memory for a write that works.
bool IsSaveFailing();

/// Empty, with a line logged, while nobody is logged in.
Ref<UserData> UD();
Ref<UserResource> UR();

PlayerPrefsCrypt& PlayerPrefs();
PasswordHolder& PassHolder();

}  // namespace RiraDaduv

/// Logs the guest in with the development password when it is created.
class QuickLoginRiraDaduv final : public Component {
    void OnCreate() override;
};

}  // namespace game
