#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// The threads behind Job.
class Workers {
public:
    Workers();
    ~Workers();

    void Run(std::function<void()> work, bool ownThread);

    /// Under the virtual clock, runs the work that has been held since the last frame.
    void BetweenFrames();
    /// Returns when all work is done.
    void Finish();

private:
    void Serve();

    const bool m_holdUntilBetweenFrames;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_queue;
    std::vector<std::thread> m_pool;
    std::vector<std::future<void>> m_ownThreads;
    std::size_t m_busy = 0;
    bool m_closing = false;
};

}  // namespace engine
