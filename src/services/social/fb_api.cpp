/*
 * Wraps the Facebook SDK in one component that lives as long as the application. OnCreate claims
 * the single place, reads the graph host and initialises the SDK; a login waits for that
 * initialisation, and its result comes back through AuthCallBack to the stored callback. Pictures
 * are fetched in a routine of their own, from an address made of the graph host and the user's id.
 */
#include "services/social/fb_api.hpp"

#include <nlohmann/json.hpp>

#include "core/single_instance.hpp"
#include "engine/assets/assets.hpp"
#include "services/social/download_sprite.hpp"
#include "services/social/outbound_links.hpp"

namespace game {
namespace {

sdk::Facebook& Sdk() {
    return sdk::Service<sdk::Facebook>();
}

Routine FetchAvatar(std::string url, FB_API::AvatarCallback onTaskEnd) {
    engine::Sprite avatar;
    try {
        avatar = co_await DownloadSprite(url);
    } catch (const std::exception& error) {
        Log::Info(fmt::format("Get Avatar error : {}\nError: {}", url, error.what()));
    }
    // Stands outside the try, so the callback runs after a failure too, with the sprite still
    // empty, and what it throws itself isn't logged as a download error.
    onTaskEnd(avatar);
}

}  // namespace

FB_API& FB_API::Instance() {
    return SingleInstance<FB_API>::GetOrCreate("FB API", Lifetime::Application);
}

void FB_API::OnCreate() {
    // Looked up before Claim, because the message for a refused claim names both the instance
    // already kept and this one.
    const Ref<FB_API> kept = SingleInstance<FB_API>::Get();
    const std::string line = fmt::format("Scene đã tồn tại 1 FB_API: {}\nXóa FB_API: {}",
                                         kept ? kept->GetObject().name : "", GetObject().name);
    if (!SingleInstance<FB_API>::Claim(*this, Lifetime::Application, line)) return;
    engine::Assets::ReadJson("settings/social.json",
                             [this](const nlohmann::json& json) { json.at("graphHost").get_to(graphHost); });
    // The SDK's state can outlast the need to set it up: if it is initialised already, Init is
    // skipped and SetInit isn't called from here.
    if (Sdk().IsInitialized()) return;
    Sdk().Init({this, &FB_API::SetInit}, [](bool gameShown) { Time::SetScale(gameShown ? 1 : 0); });
}

void FB_API::SetInit() {
    Log::Info(Sdk().IsLoggedIn() ? "FB_API: FB Loggedin" : "FB_API: FB not Loggedin");
}

Routine FB_API::LoginOnceInitialised(LoginCallback authCallBack) {
    while (!Sdk().IsInitialized()) co_await engine::EndOfFrame();
    // Stored before the login is asked for, so that AuthCallBack finds it however soon the answer
    // comes.
    m_authCallBack = std::move(authCallBack);
    Sdk().LogInWithReadPermissions({this, &FB_API::AuthCallBack});
}

void FB_API::Logout() {
    if (IsLoggedIn()) Sdk().LogOut();
}

void FB_API::AuthCallBack(const sdk::Facebook::LoginResult& result) {
    if (!result.error.empty()) {
        Log::Info("FB_API: <color=red>" + result.error + "</color>");
    } else if (IsLoggedIn()) {
        Log::Info("<color=green>FB_API: FB LoggedIn</color>");
        Log::Info("FB UserID: " + UserID());
    } else {
        Log::Info("<color=red>FB_API: FB not Loggedin</color>");
    }
    // Empties the member before calling, so each stored callback runs at most once, and a new
    // login begun inside it can store its own without having that wiped afterwards.
    if (const LoginCallback callback = std::exchange(m_authCallBack, nullptr)) callback(result);
}

bool FB_API::IsLoggedIn() const {
    return Sdk().IsLoggedIn() && !UserID().empty();
}

std::string FB_API::UserID() const {
    return Sdk().CurrentAccessToken().userId;
}

std::optional<std::string> FB_API::GetAccessToken() const {
    if (IsLoggedIn()) return Sdk().CurrentAccessToken().text;
    Log::Error("Chưa login vào facebook");
    return std::nullopt;
}

void FB_API::GetAvatar(AvatarCallback onTaskEnd) {
    if (!IsLoggedIn() || graphHost.empty()) return onTaskEnd({});
    StartRoutine(FetchAvatar(
        fmt::format("https://{}/{}/picture?type=square&width=100&height=100", graphHost, EscapeUriData(UserID())),
        std::move(onTaskEnd)));
}

}  // namespace game
