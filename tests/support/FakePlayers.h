// Players that make no sound: they log when each clip starts, on a clock the test moves, and
// count as playing for their clip's length, as the real ones do.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/media/AudioPlayer.h"
#include "touchsound/TestSounds.h"

namespace pb::testing {

using PlayLog = std::vector<std::pair<std::string, std::int64_t>>;  // clip, start time

class FakePlayer : public AudioPlayer {
 public:
  FakePlayer(std::string name, std::int64_t lengthMs, const std::int64_t& now, PlayLog& log)
      : name_(std::move(name)), lengthMs_(lengthMs), now_(now), log_(log) {}

  // What every play returns instead of starting (Started: plays normally).
  PlayResult Failure = PlayResult::Started;

  PlayResult Play() override {
    if (Playing()) return PlayResult::StillPlaying;
    if (Failure != PlayResult::Started) return Failure;
    log_.emplace_back(name_, now_);
    startedAt_ = now_;
    started_ = true;
    return PlayResult::Started;
  }
  bool Playing() const override { return started_ && now_ < startedAt_ + lengthMs_; }

 private:
  std::string name_;
  std::int64_t lengthMs_;
  const std::int64_t& now_;
  PlayLog& log_;
  bool started_ = false;
  std::int64_t startedAt_ = 0;
};

// The program's five clips with their lengths.
struct FakeClips {
  FakeClips(const std::int64_t& now, PlayLog& log)
      : clic("clic", 32, now, log),
        ok("ok", 67, now, log),
        sleft("sleft", 693, now, log),
        sright("sright", 533, now, log),
        scenter("scenter", 634, now, log) {}
  TestSounds ForTests() { return {ok, sleft, sright, scenter}; }
  FakePlayer clic, ok, sleft, sright, scenter;
};

}  // namespace pb::testing
