#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "save/database/db_manager.hpp"

namespace game {

/// Writes a store's changes to its database in the background, in order. Each batch is one transaction, and one that
/// fails stays queued, so the database always holds a prefix of the changes.
class WriteBehind {
public:
    /// Holds copies of all that it writes.
    using DataChange = std::function<void(DBManager&)>;

    struct Timing {
        std::chrono::milliseconds period;
        std::chrono::milliseconds busyPause;
    };

    WriteBehind(std::string name, DBHandle database, Timing timing);
    /// Ends the writer, and writes what is left.
    ~WriteBehind();

    void Add(DataChange change);
    /// On the calling thread. It gives up on a busy database after a second or two, and on any other failure at once.
    void WriteAllChangedToDisk();
    /// Whether the last try failed for another reason than a busy database, such as a full disk. Any thread may ask.
    bool IsFailing() const { return m_failing; }

private:
    enum class Outcome { Written, Busy, Failed };

    void WriteToDiskThreadUpdate(const std::stop_token& stop);
    Outcome TryWrite();
    void WriteTransaction();
    void LogFailure(const std::string& reason);

    const std::string m_name;
    const DBHandle m_database;
    const Timing m_timing;

    std::mutex m_queueMutex;
    std::condition_variable_any m_queued;
    std::vector<DataChange> m_listChanged;

    // Under the database's lock, which also keeps overlapping flushes in order.
    std::vector<DataChange> m_unwritten;
    std::string m_lastFailure;
    std::atomic<bool> m_failing = false;

    std::jthread m_writer;
};

}  // namespace game
