/*
 * Gathers changes and writes them to the database in batches. Add puts a change in m_listChanged,
 * and TryWrite moves it to m_unwritten, where it stays until a commit succeeds. The writer thread
 * and WriteAllChangedToDisk both go through TryWrite, which takes the database lock before the
 * queue lock and lets go of the queue before any SQL runs, so Add need not wait for the disk.
 */
#include "save/stores/write_behind.hpp"

#include <fmt/format.h>

#include <iterator>

namespace game {
namespace {

constexpr int kBusyTriesOfAFlush = 12;  // Each takes the connection's busy time-out and a pause.
constexpr std::chrono::milliseconds kPauseAfterFailure{250};

}  // namespace

WriteBehind::WriteBehind(std::string name, DBHandle database, Timing timing)
    : m_name(std::move(name)),
      m_database(std::move(database)),
      m_timing(timing),
      m_writer(std::bind_front(&WriteBehind::WriteToDiskThreadUpdate, this)) {}

WriteBehind::~WriteBehind() {
    // The writer returns on a stop without a last write, so the rest is written here, after the
    // join.
    m_writer.request_stop();
    m_writer.join();
    WriteAllChangedToDisk();
    if (!m_unwritten.empty()) Log::Error(fmt::format("{}: {} changes could not be saved", m_name, m_unwritten.size()));
}

void WriteBehind::Add(DataChange change) {
    const std::lock_guard lock(m_queueMutex);
    m_listChanged.push_back(std::move(change));
    m_queued.notify_one();
}

void WriteBehind::WriteAllChangedToDisk() {
    // Twelve tries mean at most eleven pauses: with a busyPause of 21 ms, 231 ms besides the tries
    // themselves.
    for (int tries = 1; TryWrite() == Outcome::Busy && tries < kBusyTriesOfAFlush; ++tries) {
        std::this_thread::sleep_for(m_timing.busyPause);
    }
}

void WriteBehind::WriteToDiskThreadUpdate(const std::stop_token& stop) {
    Outcome last = Outcome::Written;
    while (true) {
        std::unique_lock lock(m_queueMutex);
        // After a failure the batch sits in m_unwritten and m_listChanged may be empty, so waiting
        // for a new change could hold the batch back.
        if (last == Outcome::Written) m_queued.wait(lock, stop, [this] { return !m_listChanged.empty(); });
        const auto pause = last == Outcome::Written ? m_timing.period
                           : last == Outcome::Busy  ? m_timing.busyPause
                                                    : kPauseAfterFailure;
        // The predicate is always false, so only a stop cuts this pause short; changes added
        // meanwhile join the batch.
        m_queued.wait_for(lock, stop, pause, [] { return false; });
        // TryWrite locks this mutex again, and it is not recursive.
        lock.unlock();
        if (stop.stop_requested()) return;
        last = TryWrite();
    }
}

WriteBehind::Outcome WriteBehind::TryWrite() {
    const std::lock_guard databaseLock(m_database->Mutex());
    {
        const std::lock_guard lock(m_queueMutex);
        std::ranges::move(std::exchange(m_listChanged, {}), std::back_inserter(m_unwritten));
    }
    if (m_unwritten.empty()) return Outcome::Written;

    try {
        WriteTransaction();
    } catch (const std::exception& error) {
        const auto* databaseError = dynamic_cast<const DatabaseError*>(&error);
        if (databaseError && databaseError->IsBusy()) return Outcome::Busy;
        LogFailure(error.what());
        m_failing = true;
        return Outcome::Failed;
    }
    m_unwritten.clear();
    m_lastFailure.clear();
    m_failing = false;
    return Outcome::Written;
}

void WriteBehind::WriteTransaction() {
    // Takes the write lock at once, so another writer is met before any change has run. It stands
    // outside the try because there is nothing to roll back if it fails.
    m_database->SetData("BEGIN IMMEDIATE");
    try {
        for (const DataChange& change : m_unwritten) change(*m_database);
        m_database->SetData("COMMIT");
    } catch (...) {
        if (m_database->IsBusy()) m_database->SetData("ROLLBACK");  // Some errors have ended the transaction already.
        throw;
    }
}

void WriteBehind::LogFailure(const std::string& reason) {
    // The same reason in a row is logged once; a successful write clears it, so a later return is
    // logged again.
    if (std::exchange(m_lastFailure, reason) == reason) return;
    Log::Error(fmt::format("{}: can't write to the save, and will try again: {}", m_name, reason));
}

}  // namespace game
