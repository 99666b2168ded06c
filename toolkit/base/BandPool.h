// Drawing split into horizontal bands of rows, run on every core by a small pool of threads.
// The caller's thread takes bands too and returns only when all are drawn, so to the rest of
// the program a banded drawing is one ordinary call on its own thread.
#pragma once
#include <functional>
#include <memory>

namespace pb {

class BandPool {
 public:
  // threads counts the caller's thread: 1 runs everything on the caller's thread.
  explicit BandPool(int threads);
  ~BandPool();
  BandPool(const BandPool&) = delete;
  BandPool& operator=(const BandPool&) = delete;

  int Threads() const;
  // Runs job(0) .. job(count - 1), each once, spread over the threads; returns when all have
  // returned. The first exception a job throws is rethrown here. From inside a job, runs on
  // the calling thread.
  void Run(int count, const std::function<void(int)>& job);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The pool the drawings share: one thread per core.
BandPool& SharedBandPool();
// Makes the shared pool use threads threads (1: none besides the caller; 0: one per core); for
// tests that check that banded drawing gives the same pixels as unbanded.
void SetSharedBandThreads(int threads);

// Splits rows top .. bottom-1 into bands of at least minRows rows, enough to keep every thread
// of the shared pool busy, and runs draw(bandTop, bandBottom) on each. With one thread the
// whole range is one band.
void ForEachBand(int top, int bottom, int minRows, const std::function<void(int, int)>& draw);

}  // namespace pb
