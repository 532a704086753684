#include "engine/render/Workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::workers {

namespace {

// Helper threads made once and kept waiting: a frame composed on several threads pays a
// wake-up, not a thread's start.
class WorkerPool {
public:
    explicit WorkerPool(size_t helpers) {
        for (size_t i = 0; i < helpers; ++i) threads_.emplace_back([this] { serve(); });
    }
    ~WorkerPool() {
        {
            std::lock_guard<std::mutex> l(m_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    size_t helpers() const { return threads_.size(); }
    // Runs work(0) .. work(n - 1) on the helpers and this thread; one call at a time.
    void run(size_t n, const std::function<void(size_t)>& work) {
        std::lock_guard<std::mutex> one(call_);
        {
            std::lock_guard<std::mutex> l(m_);
            work_ = &work;
            n_ = n;
            next_ = 0;
            busy_ = threads_.size();
            ++round_;
        }
        wake_.notify_all();
        drain();
        std::unique_lock<std::mutex> l(m_);
        done_.wait(l, [this] { return busy_ == 0; });
        work_ = nullptr;
    }
    static thread_local bool inside;

private:
    void drain() {
        for (size_t i; (i = next_.fetch_add(1)) < n_;) (*work_)(i);
    }
    void serve() {
        inside = true;
        uint64_t seen = 0;
        std::unique_lock<std::mutex> l(m_);
        for (;;) {
            wake_.wait(l, [&] { return stop_ || round_ != seen; });
            if (stop_) return;
            seen = round_;
            l.unlock();
            drain();
            l.lock();
            if (--busy_ == 0) done_.notify_one();
        }
    }
    std::vector<std::thread> threads_;
    std::mutex call_, m_;
    std::condition_variable wake_, done_;
    const std::function<void(size_t)>* work_ = nullptr;
    size_t n_ = 0, busy_ = 0;
    std::atomic<size_t> next_{0};
    uint64_t round_ = 0;
    bool stop_ = false;
};

thread_local bool WorkerPool::inside = false;

}  // namespace

void parallelFor(size_t n, const std::function<void(size_t)>& work) {
    static WorkerPool pool(std::min<size_t>(kThreads, std::max(1u, std::thread::hardware_concurrency())) - 1);
    if (n <= 1 || pool.helpers() == 0 || WorkerPool::inside) {
        for (size_t i = 0; i < n; ++i) work(i);
        return;
    }
    WorkerPool::inside = true;  // work that asks for helpers again runs on its own thread
    pool.run(n, work);
    WorkerPool::inside = false;
}

}  // namespace engine::workers
