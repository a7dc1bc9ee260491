/*
 * Runs a piece of work once on another thread and keeps its outcome. Launch gives Workers a
 * closure that co-owns Shared, so the work goes on even if the Job is dropped. Shared::Run stores
 * what the work throws and passes it to the handlers from OnFailure.
 */
#include "engine/async/job.hpp"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/async/workers.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/storage.hpp"

namespace engine {

struct Job::Shared {
    std::function<void()> work;
    std::atomic<bool> started = false;
    std::atomic<bool> done = false;

    std::mutex mutex;
    std::exception_ptr error;
    std::vector<std::function<void(const std::exception_ptr&)>> failureHandlers;

    void Run() {
        try {
            // Empties the member, so what the work captured is freed on this thread before done is
            // set.
            std::exchange(work, nullptr)();
        } catch (...) {
            std::unique_lock lock(mutex);
            // Set under the same lock that takes the list, so OnFailure either gets its handler
            // into the list or finds the error.
            error = std::current_exception();
            const auto handlers = std::move(failureHandlers);
            // Handlers run unlocked, as they may call Exception or OnFailure themselves.
            lock.unlock();
            for (const auto& handler : handlers) Guard([&] { handler(error); });
        }
        // Set last: whoever sees the job done finds its error stored.
        done = true;
    }
};

Job::Job(std::function<void()> work) : m_shared(std::make_shared<Shared>()) {
    m_shared->work = std::move(work);
}

const Job& Job::Start() const {
    return Launch(false);
}

const Job& Job::StartOnOwnThread() const {
    return Launch(true);
}

const Job& Job::Launch(bool ownThread) const {
    if (m_shared->started.exchange(true)) throw std::logic_error("The job has been started already");
    State<Workers>().Run([shared = m_shared] { shared->Run(); }, ownThread);
    return *this;
}

bool Job::IsDone() const {
    return m_shared->done;
}

std::exception_ptr Job::Exception() const {
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->error;
}

void Job::OnFailure(std::function<void(const std::exception_ptr&)> handler) const {
    std::unique_lock lock(m_shared->mutex);
    if (!m_shared->error) {
        m_shared->failureHandlers.push_back(std::move(handler));
        return;
    }
    lock.unlock();
    handler(m_shared->error);
}

}  // namespace engine
