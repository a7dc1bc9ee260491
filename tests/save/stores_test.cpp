/*
 * Exercises logins, the two stores of a save and the service that runs actions when the
 * application pauses. One user at a time is logged in, and the stores, documents found by path and
 * rows found by id, can be reached only between login and logout. They work in memory, and a pause
 * or a logout brings their changes to disk, where the tests read them through a separate
 * connection. Expected log lists are exact in several places, so messages have to be taken in step
 * with the calls that cause them.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

#include "save/rira_daduv_service.hpp"
#include "save_test.hpp"

namespace game {
namespace {

using namespace RiraDaduv;
using testing::Contains;
using testing::ElementsAre;

using Counts = std::map<std::string, int>;

class Stores : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        ASSERT_TRUE(Login());
    }

    /// The save's rows as "cell|cell|...", as written by now.
    Texts OnDisk(const std::string& query) {
        // Brings the file up to date with memory. After a logout nothing is left to write and the
        // call does no harm.
        Flush();
        const DataTable table = SqlConnection(File(), kPassword).Query(query);
        Texts rows;
        for (const DataRow& row : table.rows) {
            std::string text;
            for (std::size_t column = 0; column < table.columns.size(); ++column) {
                // The separator precedes each cell but the first, so the cells a, null and 0 give
                // "a||0".
                text += (column ? "|" : "") + std::visit([](const auto& cell) { return TextOf(cell); }, row[column]);
            }
            rows.push_back(text);
        }
        return rows;
    }

    // Numbers take the shortest form that reads back as the same value. What is neither text nor
    // number, such as null, becomes empty and then looks like an empty text.
    static std::string TextOf(const auto& cell) {
        using Cell = std::decay_t<decltype(cell)>;
        if constexpr (std::is_same_v<Cell, std::string>) {
            return cell;
        } else if constexpr (std::is_arithmetic_v<Cell>) {
            return fmt::format("{}", cell);
        } else {
            return "";
        }
    }
};

TEST_F(SaveTest, AUserIsLoggedInOnceUnderItsTrimmedLowerCaseId) {
    // Ids and passwords are trimmed before the check, so a blank counts as empty.
    const std::pair<std::function<bool()>, const char*> refusals[] = {
        {[] { return RiraDaduv::Login(" ", kPassword); }, "UserID cannot empty!"},
        {[] { return RiraDaduv::Login("guest", " "); }, "Password cannot empty!"},
    };
    for (const auto& [login, error] : refusals) {
        EXPECT_FALSE(login());
        EXPECT_THAT(TakeErrors(), ElementsAre(error));
    }

    // Drops what was logged so far, because the next list has to match in full.
    TakeInfos();
    ASSERT_TRUE(RiraDaduv::Login(" GuEst ", kPassword));
    EXPECT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(GetCurrentUserID(), "guest");
    EXPECT_TRUE(IsLoggedIn("guest"));
    EXPECT_TRUE(RiraDaduv::Login("Guest", kPassword));
    EXPECT_FALSE(RiraDaduv::Login("other", kPassword));
    EXPECT_THAT(TakeInfos(),
                ElementsAre("<color=green>Login RiraDaduv thành công!</color>", "<color=green>Đã login rồi!</color>",
                            "<color=red>Đang login vào user khác: guest</color>"));

    // Deleting the data of the current user also logs it out, which gives the first message below.
    // The Logout() after it finds nobody logged in.
    DeleteUserData("GUEST");
    EXPECT_FALSE(IsLoggedIn() || std::filesystem::exists(File()));
    Logout();
    // Both getters return null, so both sides of the || run and log a line each. Commit() looks
    // for the store too and adds the third.
    EXPECT_FALSE(UD() || UR());
    EXPECT_FALSE(RowUR(1, "").Commit());
    EXPECT_THAT(TakeInfos(),
                ElementsAre("<color=green>Logout thành công!</color>", "<color=green>Đã logout rồi!</color>",
                            "Không thể truy cập UD khi chưa login", "Không thể truy cập UR khi chưa login",
                            "Không thể truy cập UR khi chưa login"));
}

TEST_F(SaveTest, NoLoginStartsWhileAnAsynchronousOneIsUnderWay) {
    const TokenWait<bool> first = LoginAsyncWithAutoPassword("Guest");
    const TokenWait<bool> second = LoginAsyncWithAutoPassword("guest");
    // The refused login comes back already finished, with false, while the first goes on.
    EXPECT_TRUE(second.IsFinished() && !second.Result());
    EXPECT_FALSE(Login() || IsLoggedIn());
    EXPECT_THAT(TakeErrors(), testing::Each("Đang login async, phải đợi task này hoàn thành đã!"));
    ASSERT_TRUE(RunUntil([&] { return first.IsFinished(); }));
    EXPECT_TRUE(first.Result() && IsLoggedIn("guest"));

    Logout();
    // The stored password belongs to the trimmed, lower-case id; otherwise this login would not
    // open the existing file.
    EXPECT_TRUE(LoginWithAutoPassword(" GUEST "));
}

TEST_F(Stores, ADocumentIsOneWhateverTheCaseOfItsPathAndAnUnreadableOneGetsItsDefault) {
    UD()->Save("Setting", Counts{{"music", 1}});
    UD()->Save("SETTING", Counts{{"music", 2}});
    EXPECT_EQ(UD()->Load<Counts>("setting"), (Counts{{"music", 2}}));
    EXPECT_EQ(UD()->Load<Counts>("Missing"), std::nullopt);

    const std::function<Counts()> fresh = [] { return Counts{{"music", 0}}; };
    // A string is stored as it stands, not turned into JSON, so this document cannot be read as
    // Counts.
    UD()->Save("Broken", "{not json");
    // The default is also stored in place of the unreadable text, as the row on disk shows below.
    EXPECT_EQ(UD()->Load<Counts>("BROKEN", fresh), fresh());
    // Load gives a copy: setting it to 9 must leave the store's 2 alone.
    Counts copy = UD()->Load<Counts>("setting", fresh);
    copy["music"] = 9;
    EXPECT_EQ(UD()->Load<Counts>("setting", fresh).at("music"), 2);

    // The path keeps the spelling of its first save, though later saves used another.
    EXPECT_THAT(OnDisk("SELECT * FROM UserData ORDER BY relative_path"),
                ElementsAre(R"(Broken|{"music":0}|0)", R"(Setting|{"music":2}|0)"));
    EXPECT_THAT(TakeInfos(), testing::IsSupersetOf({"UserData.OnApplicationPause: Write all changed to disk",
                                                    "UserResource.OnApplicationPause: Write all changed to disk"}));
    UD()->Save("setting", "last");
    Logout();
    EXPECT_THAT(OnDisk("SELECT * FROM UserData WHERE data_json = 'last'"), ElementsAre("Setting|last|0"));
}

TEST_F(Stores, RowsTakeTheNextIdAndLookupsSkipTombstones) {
    // As a float, 0.1 is not exact. It must return from the disk as the same float and be stored
    // as 0.1, not as 0.10000000149.
    const RowUR coin("Money", "coin", 0.1f);
    ASSERT_TRUE(UR()->Insert(coin));
    ASSERT_TRUE(UR()->Insert(RowUR("Money/Old", "COIN", 5, Counts{{"from", 1}})));
    // Insert numbers its own copy, so the row passed in still has no id and cannot be committed.
    EXPECT_EQ(coin.id, RowUR::kNoID);
    EXPECT_FALSE(coin.Commit());
    EXPECT_THAT(TakeInfos(), Contains("<color=red>ItemUR không có id để Commit</color>"));

    RowUR found = *UR()->Get("money", "Coin");
    EXPECT_EQ(found.id, 1);
    EXPECT_EQ(found.amount, 0.1f);
    found.flags = "Hidden";
    ASSERT_TRUE(found.Commit());
    // With true as the last argument a lookup wants rows that lack the flag. Row 1 is hidden and
    // row 2 is not, so these two succeed and the next two fail.
    EXPECT_TRUE(UR()->Get(1, "hidden") && UR()->Get(2, "hidden", true));
    EXPECT_FALSE(UR()->Get(1, "HIDDEN", true) || UR()->Get(2, "hidden"));
    // A package includes those below it: MONEY finds Money and Money/Old.
    EXPECT_EQ(std::ranges::distance(UR()->GetsWithPackage("MONEY")), 2);
    EXPECT_EQ(UR()->GetWithResourceID("coin", "hidden", true)->GetData<Counts>(), (Counts{{"from", 1}}));

    ASSERT_TRUE(UR()->Delete(found));
    EXPECT_FALSE(UR()->Delete(1) || UR()->Commit(found) || UR()->Get(1));
    EXPECT_EQ(UR()->Get("Money", "coin")->id, 2);
    // A change of the store during a walk over its rows must end in an error. Id 3 is used up
    // here, which is why the last insert gets 4.
    EXPECT_THROW(for (const RowUR& row : UR()->GetsWithPackage("")) UR()->Insert(row), std::logic_error);
    EXPECT_THAT(OnDisk("SELECT id, flags, amount FROM UserResource WHERE id = 1"), ElementsAre("1|deleted|0.1"));

    Restart();
    ASSERT_TRUE(Login());
    // The deleted row is loaded again and keeps its place. Without it, the first row would be
    // number 2, with an amount of 5.
    EXPECT_EQ(UR()->VituralDisk().at(0).amount, 0.1f);
    ASSERT_TRUE(UR()->Insert(coin));
    EXPECT_EQ(UR()->VituralDisk().back().id, 4);
}

TEST_F(EngineTest, TheServiceRunsEachPauseActionOnceAndGoesOnAfterAFailure) {
    RiraDaduvService& service = RiraDaduvService::Instance();
    Texts calls;
    const Callback<> note = [&calls] { calls.emplace_back("paused"); };
    // Throws at each pause; the actions registered after it must still run.
    service.RegisterOnApplicationPause([] { throw std::runtime_error("disk full"); });
    EXPECT_TRUE(service.RegisterOnApplicationPause(note) == note);
    // A repeated registration changes nothing, so one pause makes one call.
    EXPECT_TRUE(service.RegisterOnApplicationPause(note) == note);
    EXPECT_THAT(TakeInfos(), Contains("Đã register action này rồi!"));

    GetEngine().SetPaused(true);
    GetEngine().SetPaused(false);
    EXPECT_THAT(calls, ElementsAre("paused"));
    EXPECT_THAT(TakeErrors(), ElementsAre("disk full"));
    service.UnregisterOnApplicationPause(note);
    GetEngine().SetPaused(true);
    GetEngine().SetPaused(false);
    EXPECT_THAT(calls, ElementsAre("paused"));

    // An action that takes itself off, and another on, while the actions run.
    Callback<> once;
    once = [&] {
        calls.emplace_back("once");
        service.UnregisterOnApplicationPause(once);
        // The collection grows while it is being walked and has just lost the running action, so
        // the walk must not depend on its old elements.
        for (int more = 0; more < 8; ++more) service.RegisterOnApplicationPause([] {});
    };
    service.RegisterOnApplicationPause(once);
    service.RegisterOnApplicationPause([&calls] { calls.emplace_back("after"); });
    GetEngine().SetPaused(true);
    GetEngine().SetPaused(false);
    GetEngine().SetPaused(true);
    // The first of the two pauses adds "once" and "after", the second only "after".
    EXPECT_THAT(calls, ElementsAre("paused", "once", "after", "after"));

    // A second service has to give way, and Instance() goes on returning the first.
    Spawn<RiraDaduvService>();
    RunFrames();
    EXPECT_EQ(&RiraDaduvService::Instance(), &service);
    EXPECT_THAT(TakeInfos(), Contains(testing::StartsWith("Chỉ được có 1 RiraDaduv Service tồn tại")));
}

}  // namespace
}  // namespace game
