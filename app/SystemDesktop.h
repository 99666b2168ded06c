// The desktop as the running program sees it: the toolkit's message boxes and address
// opening, the process's priority, and the application's main loop to end.
#pragma once
#include "app/Desktop.h"
#include "toolkit/base/Geometry.h"

namespace pb {

class Application;
class Trace;

class SystemDesktop : public Desktop {
 public:
  SystemDesktop(Application& app, Trace* trace) : app_(app), trace_(trace) {}

  void ErrorBox(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  bool NoteDontAskAgain(const std::string& text) override;
  void SetInterfaceScale(int scale) override;
  bool OpenUrl(const std::string& url, std::string& why) override;
  void SetProcessPriority(std::uint8_t code) override;
  void PresentNow() override;
  void HidePointerWhenIdle(bool hide) override;
  bool PresentsInStep() const override;
  void SetFrameLocked(bool locked) override;
  RefreshReading Refresh() const override;
  void MovePointer(int x, int y) override;
  bool PointerAt(int& x, int& y) const override;
  void Terminate() override;
  int MonitorCount() const override;
  int CurrentMonitor() const override;
  bool MoveToMonitor(int index, DisplayFacts& facts, int& width, int& height) override;

 private:
  void Note(const std::string& what, const std::string& text);
  void NoteShown(const Rect& r);
  Application& app_;
  Trace* trace_;
};

}  // namespace pb
