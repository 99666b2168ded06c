// The guided check-up: an ordered walk through tests of the catalogue, one short instruction
// each, answered step by step. The steps and the answer keys are tables.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "patterns/Catalogue.h"
#include "patterns/TestId.h"
#include "presentation/Report.h"
#include "toolkit/ui/Events.h"

namespace pb {

struct CheckUpStep {
  const char* Name;         // stable, for tools reading the report
  int Family, Variant;      // the test shown
  const char* Instruction;  // shown on the bar: what to look for
};

// The walk, in order.
std::span<const CheckUpStep> CheckUpSteps();

// What a key does while the check-up runs.
enum class CheckUpAction { Answer, Back, End };
struct CheckUpKey {
  Key Code;
  CheckUpAction Action;
  StepAnswer Answer;  // for Answer
};
std::span<const CheckUpKey> CheckUpKeys();
std::optional<CheckUpKey> CheckUpKeyFor(Key key);

class CheckUp {
 public:
  explicit CheckUp(std::span<const CheckUpStep> steps = CheckUpSteps()) : steps_(steps) {}

  // Starts again from the first step; earlier answers are forgotten.
  void Start(std::int64_t nowMs);
  bool Running() const { return running_; }
  std::size_t Index() const { return index_; }
  std::size_t Count() const { return steps_.size(); }
  const CheckUpStep& Current() const { return steps_[index_]; }
  TestId CurrentTest() const { return TestId(Current().Family, Current().Variant); }

  // Answers the current step and moves to the next; after the last one the walk ends.
  void Answer(StepAnswer answer, std::int64_t nowMs);
  // Back one step (its answer stays until it is answered again); nothing on the first.
  void Back(std::int64_t nowMs);
  // Ends the walk before its last step.
  void End(std::int64_t nowMs);
  bool EndedEarly() const { return endedEarly_; }

  // "3/11 Dark or odd dots on red?"
  std::string BarTitle() const;
  // Every step with its answer and time, titled from the catalogue.
  std::vector<ReportStep> Results(const TestTitles& titles) const;

 private:
  void Spend(std::int64_t nowMs);

  std::span<const CheckUpStep> steps_;
  std::vector<StepAnswer> answers_;
  std::vector<std::int64_t> spentMs_;
  std::size_t index_ = 0;
  std::int64_t since_ = 0;
  bool running_ = false;
  bool endedEarly_ = false;
};

}  // namespace pb
