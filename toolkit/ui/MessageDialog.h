// A modal message box drawn with the toolkit's own fonts and controls: a title strip, the text
// wrapped to the screen's width, and OK or Yes and No buttons, centred on the screen. Answered
// with the pointer or the keyboard (Return or Space presses the focused button, Escape answers
// No or OK, arrows and Tab move the focus). The main loop runs it (Application::ShowMessage).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "toolkit/ui/Form.h"
#include "toolkit/ui/Label.h"
#include "toolkit/ui/Panel.h"
#include "toolkit/ui/PushButton.h"

namespace pb {

enum class DialogButtons { Ok, YesNo, OkDontAskAgain };
enum class DialogResult { None, Ok, Yes, No, DontAskAgain };

class MessageDialog : public Form {
 public:
  // scale: the desktop's whole scale factor, which every measure of the box follows.
  MessageDialog(const std::string& title, const std::string& text, DialogButtons buttons,
                int screenWidth, int screenHeight, int scale = 1);

  // None until a button is pressed.
  DialogResult Result() const { return result_; }
  bool Answered() const { return result_ != DialogResult::None; }
  // The lines the text was broken into (a tall text on a small screen ends in "...").
  const std::vector<std::string>& Lines() const { return lines_; }
  const std::vector<std::unique_ptr<PushButton>>& Buttons() const { return buttons_; }
  int FocusedIndex() const { return focus_; }

  static constexpr TColor kBody = 0x00222120, kTitleStrip = 0x00403C38, kText = 0x00F0F0F0;

 private:
  struct Metrics;
  void Build(const std::string& title, const std::string& text, DialogButtons buttons,
             int screenWidth, int screenHeight, int scale);
  void Answer(int index);
  void MoveFocus(int by);
  void KeyDown(const KeyEvent& e);

  Panel body_{this};
  Panel strip_{&body_};
  Label title_{&strip_};
  std::vector<std::unique_ptr<Label>> labels_;
  std::vector<std::unique_ptr<PushButton>> buttons_;
  std::vector<DialogResult> results_;
  std::vector<std::string> lines_;
  DialogResult cancel_ = DialogResult::Ok;
  DialogResult result_ = DialogResult::None;
  int focus_ = 0;
};

}  // namespace pb
