#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "save/stores/store.hpp"
#include "save/sync/sync_types.hpp"

namespace game {

/// A store that can be synchronised with a server, through callbacks that do the talking. It keeps uploads and
/// downloads of an entry apart, and changes nothing unless an operation succeeds. For the main thread.
template <class Key, class Object>
class SyncedStore : public Store {
public:
    using Keys = std::vector<Key>;
    using Objects = std::vector<Object>;

    using Outcome = TokenWait<SyncResult>;
    using OneReply = TokenWait<SyncResult, std::optional<Object>>;
    using ListReply = TokenWait<SyncResult, std::optional<Objects>>;

    /// Returns a token at once, and finishes it on any thread. Without a token the operation fails.
    template <class Reply, class... Request>
    using Func = std::function<std::optional<Reply>(const std::string& userID, Request...)>;

    void SetSyncToServerTimeout(int seconds);
    void SetSyncFromServerTimeout(int seconds);

    void SetFuncSyncOneToServer(Func<Outcome, Object> func) { m_syncOneToServer = std::move(func); }
    void SetFuncSyncListToServer(Func<Outcome, Objects> func) { m_syncListToServer = std::move(func); }
    void SetFuncSyncOneFromServer(Func<OneReply, Key> func) { m_syncOneFromServer = std::move(func); }
    void SetFuncSyncListFromServer(Func<ListReply, Keys> func) { m_syncListFromServer = std::move(func); }
    void SetFuncSyncAllFromServer(Func<ListReply> func) { m_syncAllFromServer = std::move(func); }

    bool CheckSyncingToServer(const Key& key) const;
    bool CheckSyncingToServer() const { return m_dictSyncingToServer.Count() > 0; }
    bool CheckSyncingFromServer(const Key& key) const;
    bool CheckSyncingFromServer() const { return !m_listSyncingFromServer.empty(); }
    bool CheckSyncingAllFromServer() const { return m_syncingAllFromServer; }
    bool HasDataNotSynced() const { return !KeysNotSynced().empty(); }

    /// An entry that changes during its upload stays NotSync. The list forms leave out entries that are busy.
    Outcome SyncOneToServer(const Key& key);
    Outcome SyncListToServer(const Keys& keys);
    Outcome SyncAllNotSyncToServer();

    /// The server's data replaces what is here, even if that changed during the download.
    Outcome SyncOneFromServer(const Key& key);
    Outcome SyncListFromServer(const Keys& keys);
    Outcome SyncAllFromServer();

    virtual void DeleteAllToVitrualDisk() = 0;
    const SaveCount<Key>& SaveCounts() const { return m_saveCount; }

protected:
    using Store::Store;
    ~SyncedStore() = default;

    SaveCount<Key> m_saveCount;

private:
    struct Version {
        Key key;
        int saveCount;
    };

    template <class Reply>
    struct Exchange;

    virtual Keys KeysNotSynced() const = 0;
    virtual std::optional<Object> ToUpload(const Key& key) const = 0;
    virtual void MarkSynced(const Key& foldedKey) = 0;
    virtual void StoreDownloaded(const Object& object) = 0;
    virtual void StoreRequested(const Key&, const Object& object) { StoreDownloaded(object); }
    /// The server has nothing under a key that it was asked for.
    virtual void StoreMissing(const Key& key) = 0;

    bool RefusesForFullDownload() const;
    bool IsUploadingCurrentVersion(const Key& key) const;
    Version MarkUpload(const Key& key);
    Exchange<Outcome> Upload(const std::vector<Version>& sent);
    template <class Reply>
    Exchange<Reply> Download(const Keys& requested);
    void StoreList(Keys requested, const Objects& objects);

    template <class Reply>
    Outcome Start(Exchange<Reply> exchange, const std::function<std::optional<Reply>()>& call);
    template <class Reply>
    static Routine Await(Ref<SyncedStore> store, Exchange<Reply> exchange, Reply reply, Outcome outcome);

    int m_syncToServerTimeout = 15000;  ///< Milliseconds, like the other.
    DictSyncingToServer<Key> m_dictSyncingToServer;
    Func<Outcome, Object> m_syncOneToServer;
    Func<Outcome, Objects> m_syncListToServer;
    int m_syncFromServerTimeout = 15000;
    Keys m_listSyncingFromServer;
    Func<OneReply, Key> m_syncOneFromServer;
    Func<ListReply, Keys> m_syncListFromServer;
    bool m_syncingAllFromServer = false;
    Func<ListReply> m_syncAllFromServer;
};

}  // namespace game
