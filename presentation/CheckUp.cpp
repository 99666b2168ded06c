// The check-up's steps and keys, and the walk through them.
#include "presentation/CheckUp.h"

namespace pb {

namespace {

// clang-format off
constexpr CheckUpStep kSteps[] = {
    {"dead-pixels-black", 22, 1, "Lit or coloured dots on black?"},
    {"dead-pixels-white", 22, 0, "Dark or coloured dots on white?"},
    {"dead-pixels-red",    2, 4, "Dark or odd dots on red?"},
    {"dead-pixels-green",  2, 5, "Dark or odd dots on green?"},
    {"dead-pixels-blue",   2, 6, "Dark or odd dots on blue?"},
    {"backlight-bleed",   16, 0, "Light bleeding in, or a glow?"},
    {"uniformity-tint",    2, 0, "Clouds, tint or uneven grey?"},
    {"sharpness-text",    10, 0, "Blurred or fringed text?"},
    {"grey-scale",         7, 0, "Bands or tint in the grey scale?"},
    {"gamma",              9, 0, "Middle patch far from 2.2?"},
    {"motion",            23, 0, "Smear or trails behind squares?"},
};

constexpr CheckUpKey kKeys[] = {
    {Key::Enter,     CheckUpAction::Answer, StepAnswer::LooksRight},
    {Key::F,         CheckUpAction::Answer, StepAnswer::Fault},
    {Key::Backspace, CheckUpAction::Back,   StepAnswer::NotReached},
    {Key::Escape,    CheckUpAction::End,    StepAnswer::NotReached},
};
// clang-format on

}  // namespace

std::span<const CheckUpStep> CheckUpSteps() { return kSteps; }
std::span<const CheckUpKey> CheckUpKeys() { return kKeys; }

std::optional<CheckUpKey> CheckUpKeyFor(Key key) {
  for (const CheckUpKey& k : kKeys)
    if (k.Code == key) return k;
  return std::nullopt;
}

void CheckUp::Start(std::int64_t nowMs) {
  // Both vectors get one entry per step, which Spend and Answer rely on when they index without a
  // check; with no steps running_ stays false and neither gets that far.
  answers_.assign(steps_.size(), StepAnswer::NotReached);
  spentMs_.assign(steps_.size(), 0);
  index_ = 0;
  since_ = nowMs;
  running_ = !steps_.empty();
  endedEarly_ = false;
}

// Charges the time since the last reading to the current step, so it must run before index_
// changes. Times add up over visits: 3000 ms, then 1000 ms after a return, gives 4000.
void CheckUp::Spend(std::int64_t nowMs) {
  // A clock that went backwards adds nothing, but since_ still follows it, so counting resumes
  // from the new reading.
  if (nowMs > since_) spentMs_[index_] += nowMs - since_;
  since_ = nowMs;
}

void CheckUp::Answer(StepAnswer answer, std::int64_t nowMs) {
  if (!running_) return;
  Spend(nowMs);
  answers_[index_] = answer;
  // On the last step index_ stays put, so Current and BarTitle still have a valid step after the
  // walk ends.
  if (index_ + 1 < steps_.size())
    ++index_;
  else
    running_ = false;
}

void CheckUp::Back(std::int64_t nowMs) {
  if (!running_ || index_ == 0) return;
  Spend(nowMs);
  --index_;
}

// The step on show keeps its time and whatever answer it had: NotReached, or an earlier one if
// Back led to it.
void CheckUp::End(std::int64_t nowMs) {
  if (!running_) return;
  Spend(nowMs);
  running_ = false;
  endedEarly_ = true;
}

std::string CheckUp::BarTitle() const {
  return std::to_string(index_ + 1) + "/" + std::to_string(steps_.size()) + " " +
         Current().Instruction;
}

std::vector<ReportStep> CheckUp::Results(const TestTitles& titles) const {
  std::vector<ReportStep> results;
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    const CheckUpStep& s = steps_[i];
    // Before Start the answer and time vectors are empty, and the guards then report each step as
    // NotReached with 0 ms.
    results.push_back({s.Name, s.Instruction, s.Family, s.Variant, titles(s.Family, s.Variant),
                       i < answers_.size() ? answers_[i] : StepAnswer::NotReached,
                       i < spentMs_.size() ? spentMs_[i] : 0});
  }
  return results;
}

}  // namespace pb
