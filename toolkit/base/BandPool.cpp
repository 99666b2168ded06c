// The thread pool behind banded drawing.
#include "toolkit/base/BandPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace pb {

namespace {

// Set while a thread runs a job, so that a nested Run does not wait for itself.
thread_local bool insideJob = false;

// One call of Run. Workers that wake late may still hold it; they find no job left.
struct Batch {
  const std::function<void(int)>* Job = nullptr;
  int Count = 0;
  std::atomic<int> Next{0};
  int Finished = 0;  // under the pool's lock
  std::exception_ptr Error;
};

}  // namespace

struct BandPool::Impl {
  std::mutex lock;
  std::condition_variable wake, done;
  std::shared_ptr<Batch> batch;
  std::uint64_t generation = 0;
  bool stop = false;
  std::vector<std::thread> workers;
  std::mutex runLock;  // one Run at a time

  // Takes jobs of batch until none is left.
  void Drain(Batch& b) {
    insideJob = true;
    for (int i; (i = b.Next.fetch_add(1)) < b.Count;) {
      std::exception_ptr error;
      try {
        (*b.Job)(i);
      } catch (...) {
        error = std::current_exception();
      }
      std::lock_guard<std::mutex> hold(lock);
      if (error && !b.Error) b.Error = error;
      if (++b.Finished == b.Count) done.notify_all();
    }
    insideJob = false;
  }

  void Work() {
    std::uint64_t seen = 0;
    for (;;) {
      std::shared_ptr<Batch> b;
      {
        std::unique_lock<std::mutex> hold(lock);
        wake.wait(hold, [&] { return stop || generation != seen; });
        if (stop) return;
        seen = generation;
        b = batch;
      }
      if (b) Drain(*b);
    }
  }
};

BandPool::BandPool(int threads) : impl_(std::make_unique<Impl>()) {
  for (int i = 1; i < threads; ++i) impl_->workers.emplace_back([this] { impl_->Work(); });
}

BandPool::~BandPool() {
  {
    std::lock_guard<std::mutex> hold(impl_->lock);
    impl_->stop = true;
  }
  impl_->wake.notify_all();
  for (std::thread& t : impl_->workers) t.join();
}

int BandPool::Threads() const { return int(impl_->workers.size()) + 1; }

void BandPool::Run(int count, const std::function<void(int)>& job) {
  if (count <= 0) return;
  if (impl_->workers.empty() || count == 1 || insideJob) {
    for (int i = 0; i < count; ++i) job(i);
    return;
  }
  std::lock_guard<std::mutex> one(impl_->runLock);
  auto b = std::make_shared<Batch>();
  b->Job = &job;
  b->Count = count;
  {
    std::lock_guard<std::mutex> hold(impl_->lock);
    impl_->batch = b;
    ++impl_->generation;
  }
  impl_->wake.notify_all();
  impl_->Drain(*b);
  std::unique_lock<std::mutex> hold(impl_->lock);
  impl_->done.wait(hold, [&] { return b->Finished == b->Count; });
  impl_->batch.reset();
  if (b->Error) std::rethrow_exception(b->Error);
}

namespace {

std::mutex sharedLock;
std::unique_ptr<BandPool> shared;

int CoreCount() { return std::clamp(int(std::thread::hardware_concurrency()), 1, 16); }

}  // namespace

BandPool& SharedBandPool() {
  std::lock_guard<std::mutex> hold(sharedLock);
  if (!shared) shared = std::make_unique<BandPool>(CoreCount());
  return *shared;
}

void SetSharedBandThreads(int threads) {
  std::lock_guard<std::mutex> hold(sharedLock);
  shared.reset();
  shared = std::make_unique<BandPool>(threads > 0 ? threads : CoreCount());
}

void ForEachBand(int top, int bottom, int minRows, const std::function<void(int, int)>& draw) {
  if (bottom <= top) return;
  BandPool& pool = SharedBandPool();
  const int rows = bottom - top;
  // Several bands per thread, so that a thread slowed by other work is made up for by the rest.
  const int bands =
      pool.Threads() == 1 ? 1 : std::clamp(rows / std::max(minRows, 1), 1, 4 * pool.Threads());
  pool.Run(bands, [&](int i) {
    draw(top + int(std::int64_t(rows) * i / bands),
         top + int(std::int64_t(rows) * (i + 1) / bands));
  });
}

}  // namespace pb
