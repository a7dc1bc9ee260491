/*
 * Runs uploads and downloads between a store and the server through callbacks, and refuses those
 * that clash with one under way. An operation marks its keys, builds an Exchange and hands it to
 * Start, which makes the call and leaves a routine polling for the reply. Conclude then takes the
 * marks back and, on success, applies the reply to the store. An upload's mark holds the save
 * count that was sent, so an edit made meanwhile is not taken for synced. Marks are made before
 * the call, and m_syncingAllFromServer shuts out other transfers during a full download.
 */
#include "save/sync/synced_store.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.hpp"
#include "save/rira_daduv_service.hpp"

namespace game {
namespace {

/// The form under which a key is marked and compared.
std::string Fold(const std::string& path) {
    // Paths that differ only in case are one entry, so "A/b" and "a/B" share a mark. Marks and
    // save counts must both use this form, or one entry could be transferred twice at once.
    return engine::ToLower(path);
}

// Numbers need no folding; the overload lets the templates treat both kinds of key alike.
std::int64_t Fold(std::int64_t id) {
    return id;
}

std::string KeyOf(const SyncObjectUD& document) {
    return document.FilePath();
}

std::int64_t KeyOf(const SyncObjectUR& row) {
    return row.Id();
}

/// How each store words its log lines.
template <class Object>
struct Voice {
    static constexpr bool kIsRowStore = std::same_as<Object, SyncObjectUR>;

    static void Info(const std::string& text) { Log::Info(Prefixed(text)); }
    static void Error(const std::string& text) { Log::Error(Prefixed(text)); }
    // A clash with a full download is an error for rows but mere information for documents.
    static void FullDownloadConflict(const std::string& text) { kIsRowStore ? Error(text) : Info(text); }
    static std::string Prefixed(const std::string& text) { return kIsRowStore ? "UR - " + text : text; }
};

// Refusals return a token that is already finished, so a caller handles them like any other
// outcome.
TokenWait<SyncResult> Finished(SyncResult result) {
    return TokenWait<SyncResult>::CreateFinished(result);
}

template <class Object>
TokenWait<SyncResult> Refuse(SyncResult result, std::string_view reason, const auto& key) {
    Voice<Object>::Info(fmt::format("{}{}", reason, key));
    return Finished(result);
}

SyncResult CodeOf(const TokenWait<SyncResult>& reply) {
    return reply.Result();
}

// Replies that carry data keep the code in Result1 and the data in Result2; the overload hides
// this from Conclude.
template <class Data>
SyncResult CodeOf(const TokenWait<SyncResult, Data>& reply) {
    return reply.Result1();
}

// Zero or less is logged and leaves the old value. The rest is kept in milliseconds, so 5 becomes
// 5000.
void SetTimeout(int& milliseconds, int seconds) {
    if (seconds <= 0) return Log::Error("Timeout phải lớn hơn 0");
    milliseconds = seconds * 1000;
}

}  // namespace

/// One call to the server, and what to do about its end.
template <class Key, class Object>
template <class Reply>
struct SyncedStore<Key, Object>::Exchange {
    int timeout = 0;
    std::function<void()> release;  ///< Takes back the operation's marks.
    bool releasesAfterLogout = false;
    std::function<SyncResult(const Reply&)> apply;
    std::string timeoutText;  ///< Empty for silence.
    std::string errorText;

    /// `store` is null once it is gone.
    SyncResult Conclude(const SyncedStore* store, const Reply& reply) const {
        // Await stops on a finished reply or at the time limit, so an unfinished one has timed
        // out.
        const bool timedOut = !reply.IsFinished();
        const bool failed = !timedOut && reply.Exception();
        const bool loggedOut = !store || store->IsLoggedOut();
        // Release reaches into the store, so it is skipped once that is gone. After a logout, a
        // reply that came in time and without an exception takes the marks back only if
        // releasesAfterLogout is set.
        if (store && (timedOut || failed || !loggedOut || releasesAfterLogout)) release();

        // Time-outs and exceptions come before the logout check, so they keep their own codes even
        // after a logout.
        if (timedOut) {
            if (!timeoutText.empty()) Voice<Object>::Info(timeoutText);
            return SyncResult::Timeout;
        }
        if (failed) {
            Voice<Object>::Error(errorText + '\n' + engine::Describe(reply.Exception()));
            return SyncResult::Failed;
        }
        if (loggedOut) return SyncResult::LoggedOut;
        // Apply runs only for a success while the user is still logged in; another code from the
        // server goes to the caller as it is.
        return CodeOf(reply) == SyncResult::Success ? apply(reply) : CodeOf(reply);
    }
};

template <class Key, class Object>
void SyncedStore<Key, Object>::SetSyncToServerTimeout(int seconds) {
    SetTimeout(m_syncToServerTimeout, seconds);
}

template <class Key, class Object>
void SyncedStore<Key, Object>::SetSyncFromServerTimeout(int seconds) {
    SetTimeout(m_syncFromServerTimeout, seconds);
}

template <class Key, class Object>
bool SyncedStore<Key, Object>::CheckSyncingToServer(const Key& key) const {
    return m_dictSyncingToServer.Contains(Fold(key));
}

template <class Key, class Object>
bool SyncedStore<Key, Object>::CheckSyncingFromServer(const Key& key) const {
    return std::ranges::count(m_listSyncingFromServer, Fold(key)) > 0;
}

template <class Key, class Object>
auto SyncedStore<Key, Object>::SyncOneToServer(const Key& key) -> Outcome {
    if (RefusesForFullDownload()) return Finished(SyncResult::SyncingAllFromServer);
    if (CheckSyncingFromServer(key)) {
        return Refuse<Object>(SyncResult::SyncingFromServer,
                              "Sync to server: dữ liệu này đang được đồng bộ từ server về: ", key);
    }
    if (IsUploadingCurrentVersion(key)) {
        return Refuse<Object>(SyncResult::SyncingSameData, "Sync to server: Đang đồng bộ dữ liệu này rồi: ", key);
    }
    const std::optional<Object> object = ToUpload(key);
    if (!object) return Refuse<Object>(SyncResult::NoDataToSync, "No has data to sync to server at: ", key);

    // Marked only when there is something to send, and before the call; Start takes the mark back
    // if the callback throws.
    Exchange<Outcome> exchange = Upload({MarkUpload(key)});
    exchange.timeoutText = fmt::format("Sync to server timeout: {}", key);
    exchange.errorText = fmt::format("Sync to server error: {}", key);
    return Start<Outcome>(std::move(exchange), [&] { return m_syncOneToServer(UserID(), *object); });
}

template <class Key, class Object>
auto SyncedStore<Key, Object>::SyncListToServer(const Keys& keys) -> Outcome {
    if (RefusesForFullDownload()) return Finished(SyncResult::SyncingAllFromServer);
    Objects objects;
    std::vector<Version> sent;
    for (const Key& key : keys) {
        std::optional<Object> object = ToUpload(key);
        // A key given twice is sent once: the first pass has marked its current version, so the
        // second is skipped. Keys that are busy or have no data are left out and do not stop the
        // rest.
        if (!object || CheckSyncingFromServer(key) || IsUploadingCurrentVersion(key)) continue;
        objects.push_back(*std::move(object));
        sent.push_back(MarkUpload(key));
    }
    if (sent.empty()) return Finished(SyncResult::NoDataToSync);

    Exchange<Outcome> exchange = Upload(sent);
    exchange.errorText = "Sync list to server error!";
    return Start<Outcome>(std::move(exchange), [&] { return m_syncListToServer(UserID(), std::move(objects)); });
}

template <class Key, class Object>
auto SyncedStore<Key, Object>::SyncAllNotSyncToServer() -> Outcome {
    const Keys keys = KeysNotSynced();
    return keys.empty() ? Finished(SyncResult::NoDataToSync) : SyncListToServer(keys);
}

template <class Key, class Object>
auto SyncedStore<Key, Object>::SyncOneFromServer(const Key& key) -> Outcome {
    if (RefusesForFullDownload()) return Finished(SyncResult::SyncingAllFromServer);
    // An upload of any version blocks the download, whose result would overwrite the contents
    // being sent.
    if (CheckSyncingToServer(key)) {
        return Refuse<Object>(SyncResult::SyncingToServer,
                              "Sync one from server: dữ liệu này đang được đồng bộ lên server: ", key);
    }
    if (CheckSyncingFromServer(key)) {
        return Refuse<Object>(SyncResult::SyncingSameData, "Sync one from server: đang đồng bộ dữ liệu này rồi: ", key);
    }
    m_listSyncingFromServer.push_back(Fold(key));

    Exchange<OneReply> exchange = Download<OneReply>({key});
    exchange.timeoutText = fmt::format("Sync one from server timeout: {}", key);
    exchange.errorText = fmt::format("Sync one from server error: {}", key);
    exchange.apply = [this, key](const OneReply& reply) {
        // A success without an object means that the server has no such entry, so StoreMissing
        // settles what becomes of the local one.
        reply.Result2() ? StoreRequested(key, *reply.Result2()) : StoreMissing(key);
        return SyncResult::Success;
    };
    return Start<OneReply>(std::move(exchange), [&] { return m_syncOneFromServer(UserID(), key); });
}

template <class Key, class Object>
auto SyncedStore<Key, Object>::SyncListFromServer(const Keys& keys) -> Outcome {
    if (RefusesForFullDownload()) return Finished(SyncResult::SyncingAllFromServer);
    Keys requested;
    for (const Key& key : keys) {
        // Marking within the loop also drops repeats: with 9 being uploaded, {4, 4, 9} asks for 4
        // alone.
        if (CheckSyncingToServer(key) || CheckSyncingFromServer(key)) continue;
        requested.push_back(key);
        m_listSyncingFromServer.push_back(Fold(key));
    }
    if (requested.empty()) {
        Voice<Object>::Info("Sync list from server: không có dữ liệu hoặc dữ liệu đang bận");
        return Finished(SyncResult::NoDataToSync);
    }

    Exchange<ListReply> exchange = Download<ListReply>(requested);
    exchange.errorText = "Sync list from server error!";
    exchange.apply = [this, requested](const ListReply& reply) {
        if (!reply.Result2()) return SyncResult::Failed;  // Taken as an empty list, it would wipe what was asked for.
        StoreList(requested, *reply.Result2());
        return SyncResult::Success;
    };
    return Start<ListReply>(std::move(exchange), [&] { return m_syncListFromServer(UserID(), requested); });
}

template <class Key, class Object>
auto SyncedStore<Key, Object>::SyncAllFromServer() -> Outcome {
    // A full download replaces everything, so it starts only when no other transfer is running.
    if (CheckSyncingFromServer() || CheckSyncingToServer() || m_syncingAllFromServer) {
        Voice<Object>::FullDownloadConflict(
            "Không thể thực hiện đồng bộ tất cả từ server khi quá trình đồng bộ khác đang diễn ra");
        return Finished(SyncResult::AnotherTaskSyncing);
    }
    m_syncingAllFromServer = true;

    const auto replaceAll = [this](const ListReply& reply) {
        // Clearing waits for a successful reply, so a failure or time-out leaves the local data as
        // it was. Entries that the server did not send are gone by then, hence no requested keys
        // for StoreList.
        DeleteAllToVitrualDisk();
        if (reply.Result2()) StoreList({}, *reply.Result2());
        return SyncResult::Success;
    };
    // The flag is released even after a logout; left set, it would make this store refuse every
    // later transfer.
    return Start<ListReply>({.timeout = m_syncFromServerTimeout,
                             .release = [this] { m_syncingAllFromServer = false; },
                             .releasesAfterLogout = true,
                             .apply = replaceAll,
                             .timeoutText = "Sync all from server timeout!",
                             .errorText = "Sync all from server error!"},
                            [this] { return m_syncAllFromServer(UserID()); });
}

template <class Key, class Object>
bool SyncedStore<Key, Object>::RefusesForFullDownload() const {
    if (!m_syncingAllFromServer) return false;
    Voice<Object>::FullDownloadConflict("Sync to server: đang đồng bộ tất cả dữ liệu từ server về!");
    return true;
}

template <class Key, class Object>
bool SyncedStore<Key, Object>::IsUploadingCurrentVersion(const Key& key) const {
    // Say an entry is sent at count 3 and then edited to 4: the mark still says 3, so this is
    // false and a second upload may go out beside the first. An unmarked key reads as -1.
    return m_dictSyncingToServer.GetSaveCountSyncing(Fold(key)) == m_saveCount.GetCount(Fold(key));
}

template <class Key, class Object>
auto SyncedStore<Key, Object>::MarkUpload(const Key& key) -> Version {
    // The count is read right after ToUpload, with no wait between, so it belongs to the contents
    // that are sent.
    const Version version{Fold(key), m_saveCount.GetCount(Fold(key))};
    m_dictSyncingToServer.SetSaveCountSyncing(version.key, version.saveCount);
    return version;
}

template <class Key, class Object>
auto SyncedStore<Key, Object>::Upload(const std::vector<Version>& sent) -> Exchange<Outcome> {
    const auto unmark = [this, sent] {
        // The count is passed along so that a late reply for version 3 leaves the mark of version
        // 4 in place.
        for (const Version& version : sent) m_dictSyncingToServer.RemoveSyncing(version.key, version.saveCount);
    };
    const auto markUnchanged = [this, sent](const Outcome&) {
        for (const Version& version : sent) {
            // An entry edited since it was sent keeps its status: with 3 sent and 4 current, the
            // reply for 3 marks nothing, and the one for 4 does.
            if (m_saveCount.GetCount(version.key) == version.saveCount) MarkSynced(version.key);
        }
        return SyncResult::Success;
    };
    return {.timeout = m_syncToServerTimeout, .release = unmark, .apply = markUnchanged};
}

template <class Key, class Object>
template <class Reply>
auto SyncedStore<Key, Object>::Download(const Keys& requested) -> Exchange<Reply> {
    const auto unmark = [this, requested] {
        for (const Key& key : requested) std::erase(m_listSyncingFromServer, Fold(key));
    };
    // Apply is left to the caller, since single and list replies are stored in different ways.
    return {.timeout = m_syncFromServerTimeout, .release = unmark};
}

template <class Key, class Object>
void SyncedStore<Key, Object>::StoreList(Keys requested, const Objects& objects) {
    // What was asked for but not sent is missing: requested {1, 2, 3} with objects 1 and 3 ends in
    // StoreMissing(2). Objects that were not asked for are stored as well.
    for (const Object& object : objects) {
        StoreDownloaded(object);
        std::erase_if(requested, [&](const Key& key) { return Fold(key) == Fold(KeyOf(object)); });
    }
    for (const Key& key : requested) StoreMissing(key);
}

template <class Key, class Object>
template <class Reply>
auto SyncedStore<Key, Object>::Start(Exchange<Reply> exchange, const std::function<std::optional<Reply>()>& call)
    -> Outcome {
    const Ref<SyncedStore> store = this;  // The callback may log the user out.
    std::optional<Reply> reply;
    try {
        reply = call();
    } catch (...) {
        // The callback may have ended the store, and release would then reach into a dead object.
        if (store) exchange.release();
        Log::Error(engine::Describe(std::current_exception()));
        return Finished(SyncResult::FuncSyncError);
    }
    // Turned into an exception, a missing token takes the path of a failed call, where Conclude
    // logs it and returns Failed.
    if (!reply) reply.emplace().SetException(std::make_exception_ptr(std::logic_error("The callback gave no token")));

    // The wait belongs to the service, since it must still answer after the store has gone.
    const Outcome outcome;
    // Copies of the outcome share one result, so what Await sets reaches the token returned here.
    engine::StartAsync(&RiraDaduvService::Instance(), Await(store, std::move(exchange), *reply, outcome));
    return outcome;
}

// The parameters are values because the coroutine goes on after Start has returned and its locals
// are gone.
template <class Key, class Object>
template <class Reply>
Routine SyncedStore<Key, Object>::Await(Ref<SyncedStore> store, Exchange<Reply> exchange, Reply reply,
                                        Outcome outcome) {
    // The division is in floating point, so 1500 ms would give 1.5 seconds and not 1.
    const engine::RealSeconds delay(exchange.timeout / 1000.0);
    while (!reply.IsFinished() && delay.keepWaiting()) co_await engine::NextFrame();
    // The store is checked only now, as it may have gone during the wait; with null, Conclude
    // skips both release and apply.
    outcome.SetResult(exchange.Conclude(store ? &*store : nullptr, reply));
}

// The members are defined in this .cpp, so a store with other key or object types needs its own
// line here to link.
template class SyncedStore<std::string, SyncObjectUD>;
template class SyncedStore<std::int64_t, SyncObjectUR>;

}  // namespace game
