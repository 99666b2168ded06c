// What the program asks of the desktop around it: message boxes, opening an address, process
// priority and ending the program. Tests substitute a recording one.
#pragma once
#include <cstdint>
#include <string>

namespace pb {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Modal, centred; the error box has OK, the question Yes and No (true for Yes).
  virtual void ErrorBox(const std::string& text) = 0;
  virtual bool AskYesNo(const std::string& text) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void SetProcessPriority(std::uint8_t code) = 0;
  // Ends the main loop at its next turn.
  virtual void Terminate() = 0;
};

}  // namespace pb
