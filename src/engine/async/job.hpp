#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace engine {

/// A handle to work for another thread; a routine can await it. The work never waits for the main thread: under the
/// virtual clock jobs run between frames, one after the other, while the main thread waits for them.
class Job {
public:
    explicit Job(std::function<void()> work);

    /// On the pool. A job starts once.
    const Job& Start() const;
    /// For work that may block for long.
    const Job& StartOnOwnThread() const;

    bool IsDone() const;
    bool keepWaiting() const { return !IsDone(); }
    /// What the work threw, once it is done. Nothing else reports it.
    std::exception_ptr Exception() const;

    /// Called on the job's thread if the work throws, or at once if it has.
    void OnFailure(std::function<void(const std::exception_ptr&)> handler) const;

private:
    struct Shared;

    const Job& Launch(bool ownThread) const;

    std::shared_ptr<Shared> m_shared;
};

}  // namespace engine
