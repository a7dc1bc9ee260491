/*
 * Tests the Facebook login and avatar calls, the sprite downloader, the escaping of outgoing links
 * and the build's version code. The login test holds the SDK's callbacks in a scripted double and
 * fires them by hand. Download tests start a coroutine and run frames until its wait is finished,
 * with an empty sprite standing for failure; web cases are answered by a small loopback server on
 * its own thread.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "content/kit/kit.hpp"
#include "core/async/token_wait.hpp"
#include "core/config/constants.hpp"
#include "engine/draw/picture.hpp"
#include "engine/ui/image.hpp"
#include "services/bundle_version_code_utility.hpp"
#include "services/social/download_sprite.hpp"
#include "services/social/fb_api.hpp"
#include "services/social/outbound_links.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// Keeps the callbacks a test needs to fire, so the test decides when the SDK answers. Being logged
// in means no more than having a token with text.
struct ScriptedFacebook final : sdk::Facebook {
    bool initialized = false;
    AccessToken token;
    Callback<bool> showGame;
    Callback<const LoginResult&> endLogin;

    // The first callback is dropped: a login has to find out from IsInitialized() that the SDK is
    // ready.
    void Init(Callback<>, Callback<bool> onGameShown) override { showGame = onGameShown; }
    bool IsInitialized() const override { return initialized; }
    void LogInWithReadPermissions(Callback<const LoginResult&> onResult) override { endLogin = onResult; }
    void LogOut() override { token = {}; }
    bool IsLoggedIn() const override { return !token.text.empty(); }
    AccessToken CurrentAccessToken() const override { return token; }
    void LogAppEvent(const std::string&, const sdk::Parameters&) override {}
};

class Social : public EngineTest {
protected:
    void BeforeStart() override { facebook = &sdk::Install<sdk::Facebook, ScriptedFacebook>(); }

    // Both parameters are taken by value because a coroutine can outlive the caller's arguments.
    // Copies of the wait share one result, and the catch finishes it on failure too, or RunUntil
    // would run out its time.
    static Routine Download(std::string url, TokenWait<engine::Sprite> sprite) {
        try {
            sprite.SetResult(co_await DownloadSprite(url));
        } catch (const std::exception&) {
            sprite.SetResult({});
        }
    }

    engine::Sprite DownloadFile(const std::string& name) {
        return DownloadUrl("file://" + (DataPath() / name).string());
    }

    engine::Sprite DownloadUrl(const std::string& url) {
        const TokenWait<engine::Sprite> sprite;
        engine::StartAsync(engine::Owner::None(), Download(url, sprite));
        EXPECT_TRUE(RunUntil([&] { return sprite.IsFinished(); }));
        return sprite.Result();
    }

    ScriptedFacebook* facebook = nullptr;
};

TEST_F(Social, ALoginWaitsForTheSdkAndAnswersOnce) {
    FB_API& api = FB_API::Instance();
    EXPECT_TRUE(Spawn<FB_API>().IsDoomed());
    int answers = 0;
    api.Login([&] { ++answers; });
    RunFrames(5);
    EXPECT_FALSE(facebook->endLogin);
    facebook->initialized = true;
    RunFrames(2);

    facebook->showGame(false);
    EXPECT_EQ(Time::Scale(), 0);
    facebook->showGame(true);
    EXPECT_EQ(Time::Scale(), 1);

    // The token has to be in place before the login is answered, since the answer logs the user's
    // id. The second answer must not call back again.
    facebook->token = {"42", "secret"};
    facebook->endLogin({});
    facebook->endLogin({});
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(TakeInfos(), Contains("FB UserID: 42"));
    EXPECT_EQ(api.GetAccessToken(), "secret");

    api.Logout();
    EXPECT_EQ(api.GetAccessToken(), std::nullopt);
    EXPECT_THAT(TakeErrors(), ElementsAre("Chưa login vào facebook"));
}

TEST_F(Social, ThereIsNoAvatarWithoutALoginAHostOrAnAnswer) {
    FB_API& api = FB_API::Instance();
    std::vector<engine::Sprite> avatars;
    const FB_API::AvatarCallback keep = [&](const engine::Sprite& avatar) { avatars.push_back(avatar); };
    facebook->token = {"4/2", "secret"};
    api.GetAvatar(keep);
    api.graphHost = "127.0.0.1:99999";  // No such port, so nothing is sent.
    api.GetAvatar(keep);
    api.Logout();
    api.GetAvatar(keep);
    // The calls without a host and without a login answer at once; the one between them needs
    // frames to fail.
    EXPECT_EQ(avatars.size(), 2);

    RunFrames(5);
    EXPECT_EQ(avatars, std::vector<engine::Sprite>(3));
    EXPECT_THAT(TakeInfos(), Contains(StartsWith("Get Avatar error : https://127.0.0.1:99999/4%2F2/"
                                                 "picture?type=square&width=100&height=100\nError: "))
                                 .Times(1));
}

TEST_F(Social, ADownloadedImageIsACentredSpriteThatCanBeDrawn) {
    engine::Picture(100, 50).SavePng(DataPath() / "black.png");
    std::ofstream(DataPath() / "page.png") << "Not found";
    EXPECT_FALSE(DownloadFile("page.png"));
    EXPECT_FALSE(DownloadFile("missing.png"));

    const engine::Sprite sprite = DownloadFile("black.png");
    // 100 x 50 pixels at 100 to the unit make 1 x 0.5, centred on the origin.
    EXPECT_EQ(sprite.Bounds().min, Vec2(-0.5f, -0.25f));
    EXPECT_EQ(sprite.Bounds().max, Vec2(0.5f, 0.25f));
    SceneObject& screen = SceneObject::Create("Screen", nullptr, [](SceneObject& root) { kit::Canvas(root); });
    kit::Dimmer(screen, palette::White);
    kit::Node(screen, "Avatar", {400, 200}).Add<engine::Image>().sprite = sprite;
    RunFrames();
    const engine::Picture shot = engine::Picture::OfScreen();
    EXPECT_EQ(shot.At(shot.Width() / 2, shot.Height() / 2), Color::Hex(0x000000));
    EXPECT_EQ(shot.At(shot.Width() / 2, shot.Height() / 4), Color::Hex(0xffffff));
}

/// Answers each request on a port of its own with the reply kept for its path, until it is destroyed.
class LocalWebServer {
public:
    explicit LocalWebServer(std::map<std::string, std::string> replies) : m_replies(std::move(replies)) {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system choose a free one, which getsockname then reads back for Url().
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_socket, 4) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("No port for the test server");
        }
        m_port = ntohs(address.sin_port);
        // Started last, when the socket listens and the replies are in place; a client that
        // connects before the first accept waits in the queue.
        m_thread = std::thread([this] { Serve(); });
    }
    ~LocalWebServer() {
        // Wakes the thread out of accept, which then fails and ends Serve(); the join keeps the
        // members alive until it has.
        shutdown(m_socket, SHUT_RDWR);
        close(m_socket);
        m_thread.join();
    }

    std::string Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", m_port, path); }

    // `headers` holds whole lines, each with its own line ending, because the blank line that
    // closes the head follows straight after.
    static std::string Reply(const std::string& status, const std::string& body, const std::string& headers = {}) {
        return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status, body.size(),
                           headers, body);
    }

private:
    void Serve() {
        for (int client; (client = accept(m_socket, nullptr, nullptr)) >= 0; close(client)) {
            std::string request(4096, '\0');
            // A failed recv gives -1, which is taken as an empty request. Only the first two words
            // are used: "GET /gone.png HTTP/1.1" gives the path /gone.png.
            request.resize(static_cast<std::size_t>(std::max<ssize_t>(0, recv(client, request.data(), 4096, 0))));
            std::string method, path;
            std::istringstream(request) >> method >> path;
            const auto reply = m_replies.find(path);
            const std::string answer = reply != m_replies.end() ? reply->second : Reply("404 Not Found", "");
            // Without MSG_NOSIGNAL a client that hangs up early could end the whole test program
            // with SIGPIPE.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    std::map<std::string, std::string> m_replies;
    int m_socket = -1;
    int m_port = 0;
    std::thread m_thread;
};

TEST_F(Social, AnImageComesOverTheWebButNotAnErrorPageAHugeAnswerOrAnUnsafeRedirect) {
    engine::Picture(100, 100).SavePng(DataPath() / "avatar.png");
    std::ostringstream png;
    png << std::ifstream(DataPath() / "avatar.png", std::ios::binary).rdbuf();
    // The error page and the huge answer both begin with a valid image, so only the status of one
    // and the size of the other, over 9 MiB, can have them refused.
    std::map<std::string, std::string> replies = {
        {"/avatar.png", LocalWebServer::Reply("200 OK", png.str(), "Content-Type: image/png\r\n")},
        {"/gone.png", LocalWebServer::Reply("404 Not Found", png.str())},
        {"/huge.png", LocalWebServer::Reply("200 OK", png.str() + std::string(9 << 20, '\0'))},
    };
    LocalWebServer server(replies);
    // Needs the first server's port, hence a second server. The target itself downloads well, so a
    // refusal can only come from the redirect.
    replies["/moved.png"] = LocalWebServer::Reply("302 Found", "", "Location: " + server.Url("/avatar.png") + "\r\n");
    LocalWebServer redirecting(replies);

    EXPECT_EQ(DownloadUrl(server.Url("/avatar.png")).Bounds().max, Vec2(0.5f, 0.5f));
    EXPECT_FALSE(DownloadUrl(server.Url("/gone.png")));
    EXPECT_FALSE(DownloadUrl(server.Url("/huge.png")));
    EXPECT_FALSE(DownloadUrl(redirecting.Url("/moved.png")));
}

using Outbound = EngineTest;

TEST_F(Outbound, WhatGoesIntoAUrlIsEscaped) {
    OpenAppCrossPlatform::OpenAppMarket("a.b&x=1");
    // The plus and the question mark must not act as parts of the address, and é goes out as its
    // two UTF-8 bytes, C3 A9.
    OpenAppCrossPlatform::OpenSMS("+1?x", "a &é");
    EXPECT_THAT(TakeInfos(), testing::IsSupersetOf({"Opening market://details?id=a.b%26x%3D1",
                                                    "Opening sms:%2B1%3Fx?body=a%20%26%C3%A9"}));
}

using VersionCode = EngineTest;

TEST_F(VersionCode, TheBuildWritesTheOneOfItsConstants) {
    EXPECT_EQ(BundleVersionCodeUtility::GetValue(), Constants::APP_VERSION_CODE);
}

}  // namespace
}  // namespace game
