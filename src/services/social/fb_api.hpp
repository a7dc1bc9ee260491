#pragma once

#include <optional>

#include "core/prelude.hpp"
#include "engine/draw/sprite.hpp"
#include "sdk/partners/facebook.hpp"

namespace game {

/// Social login, and the player's profile picture.
class FB_API final : public Component {
public:
    using LoginCallback = Callback<const sdk::Facebook::LoginResult&>;
    /// The sprite is empty if there is no picture.
    using AvatarCallback = Callback<const engine::Sprite&>;

    std::string graphHost;  ///< From settings/social.json. While it is empty, no picture is asked for.

    static FB_API& Instance();

    /// Waits for the SDK's initialisation first.
    void Login(LoginCallback authCallBack) { StartRoutine(LoginOnceInitialised(std::move(authCallBack))); }
    void Logout();
    void AuthCallBack(const sdk::Facebook::LoginResult& result);
    bool IsLoggedIn() const;
    std::string UserID() const;
    std::optional<std::string> GetAccessToken() const;
    void GetAvatar(AvatarCallback onTaskEnd);
    void SetInit();

private:
    void OnCreate() override;
    Routine LoginOnceInitialised(LoginCallback authCallBack);

    LoginCallback m_authCallBack;
};

}  // namespace game
