/*
 * Puts both stores through their exchanges with a server that the test plays itself. Two adapters
 * let the typed tests address documents and rows alike by number. The fixture gives the store
 * server functions that put a fresh token in a member and hand it back; the test ends that token,
 * sometimes from another thread, and End() runs frames until the operation has its outcome. A new
 * request replaces the member's earlier token, so only the latest request of a kind can still be
 * answered through it.
 */
#include <fmt/format.h>

#include "save_test.hpp"

namespace game {
namespace {

using enum SyncResult;
using Outcome = TokenWait<SyncResult>;

/// Each of these lets a test speak of a store's entries by number.
struct Documents {
    using Store = UserData;
    static constexpr const char* kPrefix = "";
    /// Of the refusals that a full download causes.
    static constexpr engine::LogLevel kFullDownloadLevel = engine::LogLevel::Info;
    // Works only while a user is logged in, as the pointer is null otherwise.
    static Store& Get() { return *RiraDaduv::UD(); }
    static std::string Key(int number) { return "Doc" + std::to_string(number); }
    // Spelled unlike Key(), so the reply has to find its document regardless of case: DOC1 updates
    // Doc1.
    static SyncObjectUD Remote(int number) { return {"DOC" + std::to_string(number), "remote"}; }
    static void Write(int number, const char* text) { Get().Save(Key(number), text); }
    static std::string Read(int number) {
        // The map is keyed by the lower-case path. A document that is missing and one that was
        // emptied both read as empty text.
        const auto found = Get().VituralDisk().find("doc" + std::to_string(number));
        return found == Get().VituralDisk().end() ? "" : found->second.dataJson;
    }
};

struct Rows {
    using Store = UserResource;
    // Stands before this store's own messages in the log.
    static constexpr const char* kPrefix = "UR - ";
    static constexpr engine::LogLevel kFullDownloadLevel = engine::LogLevel::Error;
    static Store& Get() { return *RiraDaduv::UR(); }
    static std::int64_t Key(int number) { return number; }
    static SyncObjectUR Remote(int number) { return {number, "Money", "coin", 1, "remote", ""}; }
    static void Write(int number, const char* text) {
        // Commit changes an existing row and fails if there is none. Insert then gives the next
        // free id, which equals the number only when rows are first written in the order 1, 2.
        if (!Get().Commit(RowUR(number, text))) Get().Insert(RowUR(number, text));
    }
    static std::string Read(int number) { return Get().Get(number).value_or(RowUR(0, "")).dataJson; }
};

/// A store with the entries 1 and 2, and a server that answers when it is told to.
template <class Kind>
class SyncTest : public SaveTest {
protected:
    using Store = Kind::Store;

    void SetUp() override {
        SaveTest::SetUp();
        ASSERT_TRUE(Login());
        // Local writes leave both entries unsynced, so uploads have something to send from the
        // start.
        Kind::Write(1, "local");
        Kind::Write(2, "local");
        // This server accepts a request and leaves it open until the test calls Answer() or sets
        // the results itself.
        Serve([](auto token) { return std::optional(token); });
    }

    // `hand` decides what the store receives: an open token, an ended one, none, or an exception.
    // Copies of a token share one state, so ending the member later ends the store's copy as well.
    void Serve(auto hand) {
        Kind::Get().SetFuncSyncOneToServer([=, this](auto&&...) { return hand(m_up = {}); });
        Kind::Get().SetFuncSyncListToServer([=, this](auto&&...) { return hand(m_up = {}); });
        Kind::Get().SetFuncSyncOneFromServer([=, this](auto&&...) { return hand(m_one = {}); });
        Kind::Get().SetFuncSyncListFromServer([=, this](auto&&...) { return hand(m_list = {}); });
        Kind::Get().SetFuncSyncAllFromServer([=, this](auto&&...) { return hand(m_list = {}); });
    }

    // Ends what is still open and leaves finished tokens alone. Downloads bring entry 1 only, so
    // for a list or a full download entry 2 is missing on the server.
    void Answer(SyncResult code) {
        if (!m_up.IsFinished()) m_up.SetResult(code);
        if (!m_one.IsFinished()) m_one.SetResult1(code), m_one.SetResult2(Kind::Remote(1));
        if (!m_list.IsFinished()) m_list.SetResult1(code), m_list.SetResult2(std::vector{Kind::Remote(1)});
    }

    SyncResult End(const Outcome& outcome) {
        EXPECT_TRUE(RunUntil([&] { return outcome.IsFinished(); }));
        return outcome.Result();
    }

    // Gives "local,local" at the start and "remote," when entry 1 was downloaded and entry 2
    // emptied.
    static std::string Contents() { return Kind::Read(1) + ',' + Kind::Read(2); }

    Outcome m_up;
    Store::OneReply m_one;
    Store::ListReply m_list;
};

using Kinds = testing::Types<Documents, Rows>;
TYPED_TEST_SUITE(SyncTest, Kinds, );

TYPED_TEST(SyncTest, EveryOperationHasEveryOutcomeWithAnswersFromAnotherThread) {
    auto& store = TypeParam::Get();
    const auto one = TypeParam::Key(1), two = TypeParam::Key(2);
    // Each row has the contents and the unsynced state after a success. Operations on one entry
    // leave entry 2 unsynced. The list names entry 1 twice, which must do no harm, and the full
    // download empties entry 2.
    const struct {
        std::function<Outcome()> start;
        const char* contents;
        bool leavesUnsynced;
    } operations[] = {
        {[&] { return store.SyncOneToServer(one); }, "local,local", true},
        {[&] { return store.SyncListToServer({one, two, one}); }, "local,local", false},
        {[&] { return store.SyncAllNotSyncToServer(); }, "local,local", false},
        {[&] { return store.SyncOneFromServer(one); }, "remote,local", true},
        {[&] { return store.SyncAllFromServer(); }, "remote,", false},
    };
    const auto error = std::make_exception_ptr(std::runtime_error("down"));
    const auto silent = [](auto token) { return std::optional(token); };
    // In turn: no answer, a token that ends with an exception, no token, a function that throws,
    // and a refusal from the server. The last token is already finished when the store gets it,
    // and its code must come through unchanged.
    const std::pair<std::function<void()>, SyncResult> failures[] = {
        {[&] { this->Serve(silent); }, Timeout},
        {[&] { this->Serve([&](const auto& token) { return token.SetException(error), token; }); }, Failed},
        {[&] { this->Serve([](const auto& token) { return std::optional<std::decay_t<decltype(token)>>(); }); },
         Failed},
        {[&] {
             this->Serve([&](const auto& token) -> std::decay_t<decltype(token)> { std::rethrow_exception(error); });
         },
         FuncSyncError},
        {[&] { this->Serve([&](const auto& token) { return this->Answer(NoDataToSync), token; }); }, NoDataToSync},
    };
    store.SetSyncToServerTimeout(1);
    store.SetSyncFromServerTimeout(1);

    for (const auto& operation : operations) {
        SCOPED_TRACE(&operation - operations);
        // Restores what the previous operation synced, replaced or emptied, so each one starts
        // with two unsynced entries.
        TypeParam::Write(1, "local");
        TypeParam::Write(2, "local");
        // A failure must change neither contents nor marks. It must also release the entries, or
        // the next start would be refused as busy instead of giving the expected result.
        for (const auto& [arrange, result] : failures) {
            arrange();
            EXPECT_EQ(this->End(operation.start()), result);
            EXPECT_EQ(this->Contents(), "local,local");
            EXPECT_TRUE(store.HasDataNotSynced());
        }
        this->Serve(silent);
        const Outcome outcome = operation.start();
        // The operation has to have its token by now, since Answer() ends only what the members
        // hold.
        std::thread([this] { this->Answer(Success); }).join();
        EXPECT_EQ(this->End(outcome), Success);
        EXPECT_EQ(this->Contents(), operation.contents);
        EXPECT_EQ(store.HasDataNotSynced(), operation.leavesUnsynced);
    }
}

TYPED_TEST(SyncTest, BusyEntriesAreRefusedAndAChangeDuringItsUploadStaysUnsynced) {
    auto& store = TypeParam::Get();
    const auto one = TypeParam::Key(1), two = TypeParam::Key(2);
    // From here entry 1 is on its way up and entry 2 on its way down, and both stay open during
    // the refusals below.
    const Outcome upload = store.SyncOneToServer(one);
    const Outcome download = store.SyncOneFromServer(two);
    // Refused requests come back finished, so their results can be read without running frames.
    EXPECT_EQ(store.SyncOneToServer(one).Result(), SyncingSameData);
    EXPECT_EQ(store.SyncOneToServer(two).Result(), SyncingFromServer);
    EXPECT_EQ(store.SyncOneToServer(TypeParam::Key(7)).Result(), NoDataToSync);
    EXPECT_EQ(store.SyncOneFromServer(one).Result(), SyncingToServer);
    EXPECT_EQ(store.SyncOneFromServer(two).Result(), SyncingSameData);
    // Lists leave out busy entries. Here both are busy, so nothing remains to be sent or fetched.
    EXPECT_EQ(store.SyncListToServer({one, two}).Result(), NoDataToSync);
    EXPECT_EQ(store.SyncListFromServer({one, two}).Result(), NoDataToSync);
    EXPECT_EQ(store.SyncAllFromServer().Result(), AnotherTaskSyncing);

    // The upload carries the older text. Its success must not mark this newer one as synced, or
    // the change would never be sent.
    TypeParam::Write(1, "newer");
    this->m_one.SetResult1(Success);
    // Success without an entry means that the server has none, so the local one is emptied.
    this->m_one.SetResult2(std::nullopt);
    this->m_up.SetResult(Success);
    EXPECT_EQ(this->End(upload), Success);
    EXPECT_EQ(this->End(download), Success);
    EXPECT_EQ(this->Contents(), "newer,");
    EXPECT_TRUE(store.HasDataNotSynced());

    const Outcome all = store.SyncAllFromServer();
    EXPECT_EQ(store.SyncOneToServer(one).Result(), SyncingAllFromServer);
    // The answer comes after the store's session has ended. It must end the wait with LoggedOut,
    // and the test no longer touches `store`.
    RiraDaduv::Logout();
    this->Answer(Success);
    EXPECT_EQ(this->End(all), LoggedOut);
}

TYPED_TEST(SyncTest, AListDownloadNeedsAListAndEmptiesWhatItLacks) {
    const auto download = [] { return TypeParam::Get().SyncListFromServer({TypeParam::Key(1), TypeParam::Key(2)}); };
    // Success without a list is a failure. Taken as an empty list, it would wipe both entries.
    const Outcome listless = download();
    this->m_list.SetResult1(Success);
    this->m_list.SetResult2(std::nullopt);
    EXPECT_EQ(this->End(listless), Failed);
    EXPECT_EQ(this->Contents(), "local,local");

    const Outcome partial = download();
    this->Answer(Success);
    EXPECT_EQ(this->End(partial), Success);
    // Reads the save again from disk, to show that the download, the emptied entry and the synced
    // marks were all written.
    this->Restart();
    ASSERT_TRUE(this->Login());
    EXPECT_EQ(this->Contents(), "remote,");
    EXPECT_FALSE(TypeParam::Get().HasDataNotSynced());
}

TYPED_TEST(SyncTest, EachRefusalTimeOutAndFailureIsLoggedInItsStoresWords) {
    using testing::ElementsAre;
    auto& store = TypeParam::Get();
    const auto one = TypeParam::Key(1), two = TypeParam::Key(2), seven = TypeParam::Key(7);
    const std::string p = TypeParam::kPrefix;
    // Documents print as Doc1 and rows as 1, which is how the messages name them.
    const std::string n1 = fmt::format("{}", one), n2 = fmt::format("{}", two), n7 = fmt::format("{}", seven);
    store.SetSyncToServerTimeout(1);
    store.SetSyncFromServerTimeout(1);
    // The refused 0 must leave the earlier 1 in force.
    store.SetSyncToServerTimeout(0);
    EXPECT_THAT(this->TakeErrors(), ElementsAre("Timeout phải lớn hơn 0"));
    this->TakeInfos();

    // No frames run until the first End(), so both operations stay open and the refusals are
    // logged ahead of the timeouts.
    const Outcome upload = store.SyncOneToServer(one);
    const Outcome download = store.SyncOneFromServer(two);
    store.SyncOneToServer(one);
    store.SyncOneToServer(two);
    store.SyncOneToServer(seven);
    store.SyncOneFromServer(one);
    store.SyncOneFromServer(two);
    store.SyncListFromServer({one, two});
    // This refusal adds no line to the messages checked below, unlike the one for the download.
    store.SyncListToServer({one, two});
    EXPECT_EQ(this->End(upload), Timeout);
    EXPECT_EQ(this->End(download), Timeout);
    EXPECT_THAT(this->TakeInfos(),
                ElementsAre(p + "Sync to server: Đang đồng bộ dữ liệu này rồi: " + n1,
                            p + "Sync to server: dữ liệu này đang được đồng bộ từ server về: " + n2,
                            p + "No has data to sync to server at: " + n7,
                            p + "Sync one from server: dữ liệu này đang được đồng bộ lên server: " + n1,
                            p + "Sync one from server: đang đồng bộ dữ liệu này rồi: " + n2,
                            p + "Sync list from server: không có dữ liệu hoặc dữ liệu đang bận",
                            p + "Sync to server timeout: " + n1, p + "Sync one from server timeout: " + n2));

    const Outcome all = store.SyncAllFromServer();
    // Even a single upload has to wait while everything is being downloaded, and so does a second
    // full download.
    store.SyncOneToServer(one);
    store.SyncAllFromServer();
    EXPECT_THAT(
        this->TakeLog(TypeParam::kFullDownloadLevel),
        ElementsAre(p + "Sync to server: đang đồng bộ tất cả dữ liệu từ server về!",
                    p + "Không thể thực hiện đồng bộ tất cả từ server khi quá trình đồng bộ khác đang diễn ra"));
    EXPECT_EQ(this->End(all), Timeout);
    EXPECT_THAT(this->TakeInfos(), ElementsAre(p + "Sync all from server timeout!"));

    const auto error = std::make_exception_ptr(std::runtime_error("down"));
    this->Serve([&](const auto& token) { return token.SetException(error), token; });
    const std::function<Outcome()> operations[] = {
        [&] { return store.SyncOneToServer(one); },   [&] { return store.SyncListToServer({one}); },
        [&] { return store.SyncOneFromServer(one); }, [&] { return store.SyncListFromServer({one}); },
        [&] { return store.SyncAllFromServer(); },
    };
    for (const auto& operation : operations) EXPECT_EQ(this->End(operation()), Failed);
    this->Serve([&](const auto& token) -> std::decay_t<decltype(token)> { std::rethrow_exception(error); });
    // An exception from the server function itself is logged as its bare text, without the store's
    // prefix or the entry's name.
    EXPECT_EQ(this->End(store.SyncOneToServer(one)), FuncSyncError);
    EXPECT_THAT(this->TakeErrors(),
                ElementsAre(p + "Sync to server error: " + n1 + "\ndown", p + "Sync list to server error!\ndown",
                            p + "Sync one from server error: " + n1 + "\ndown",
                            p + "Sync list from server error!\ndown", p + "Sync all from server error!\ndown", "down"));
}

using RowSyncTest = SyncTest<Rows>;

TEST_F(RowSyncTest, IdsFollowDownloadsAndADeletionReachesTheServer) {
    UserResource& store = Rows::Get();
    // The reply holds row 9 alone, so rows 1 and 2, which the server lacks, are emptied.
    store.SyncAllFromServer();
    m_list.SetResult1(Success);
    m_list.SetResult2(std::vector{Rows::Remote(9)});
    // Lets the store take in the reply; before that there is no row 9 to delete.
    RunFrames(2);
    ASSERT_TRUE(store.Delete(9));
    // The deleted row is still an unsynced change and has to be sent. Only after the server
    // accepts it does the row leave memory for good.
    const Outcome upload = store.SyncAllNotSyncToServer();
    Answer(Success);
    EXPECT_EQ(End(upload), Success);
    EXPECT_THAT(store.VituralDisk(), testing::IsEmpty());

    store.Insert(RowUR("Money", "gem", 1));
    // Numbering goes on from the highest id seen, even though row 9 is gone: the new row gets 10
    // and not 1 or 9.
    EXPECT_EQ(store.Get("money", "GEM")->id, 10);
}

}  // namespace
}  // namespace game
