/*
 * Runs work on a small pool or on separate threads. Under the virtual clock Run just queues it,
 * and BetweenFrames works the queue off one job at a time. The mutex guards the queue, the thread
 * lists and the busy count; m_changed wakes both Serve and Finish.
 */
#include "engine/async/workers.hpp"

#include <utility>

#include "engine/base/storage.hpp"
#include "engine/config.hpp"

namespace engine {
namespace {

constexpr std::size_t kPoolSize = 4;

}  // namespace

Workers::Workers() : m_holdUntilBetweenFrames(State<Config>().virtualClock) {}

Workers::~Workers() {
    Finish();
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    for (std::thread& thread : m_pool) thread.join();
}

void Workers::Run(std::function<void()> work, bool ownThread) {
    const std::lock_guard lock(m_mutex);
    if (m_holdUntilBetweenFrames) {
        m_queue.push_back(std::move(work));
    } else if (ownThread) {
        std::erase_if(m_ownThreads, [](const std::future<void>& thread) {
            return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        // The future is kept because its destructor waits for the thread; dropping it would block
        // here with the lock held.
        m_ownThreads.push_back(std::async(std::launch::async, std::move(work)));
    } else {
        m_queue.push_back(std::move(work));
        // With one thread busy and one job queued, 1 < min(4, 2) adds a second thread. If that one
        // thread is idle, 1 < min(4, 1) fails and it takes the job.
        if (m_pool.size() < std::min(kPoolSize, m_busy + m_queue.size())) m_pool.emplace_back(&Workers::Serve, this);
        m_changed.notify_all();
    }
}

void Workers::BetweenFrames() {
    if (!m_holdUntilBetweenFrames) return;
    std::unique_lock lock(m_mutex);
    while (!m_queue.empty()) {
        auto work = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        std::thread(std::move(work)).join();
        lock.lock();
    }
}

void Workers::Finish() {
    BetweenFrames();
    while (true) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_queue.empty() && m_busy == 0; });
        const auto threads = std::exchange(m_ownThreads, {});
        lock.unlock();
        if (threads.empty()) return;
        // Waits unlocked, since this work may call Run; the loop then checks for anything it has
        // queued.
        for (const auto& thread : threads) thread.wait();
    }
}

void Workers::Serve() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_closing || !m_queue.empty(); });
        if (m_queue.empty()) return;
        auto work = std::move(m_queue.front());
        m_queue.pop_front();
        // Raised under the lock that takes the job, so Finish can't find the queue empty and
        // nobody busy while a job is about to run.
        ++m_busy;
        lock.unlock();
        std::exchange(work, nullptr)();
        lock.lock();
        --m_busy;
        m_changed.notify_all();
    }
}

}  // namespace engine
