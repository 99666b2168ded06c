// The desktop's scale as the interface uses it, and the one-time note about a fractional scale
// whose "don't ask again" is kept in a small file beside the settings (pix.dat keeps its four
// bytes).
#pragma once
#include <string>

namespace pb {

inline const char kScaleNoteFileName[] = "scale-note.dat";

// The whole scale the interface is laid out at: the nearest whole number to dpi / 96, at
// least 1.
int InterfaceScaleOf(int dpi);
// Whether a logical DPI is 96 times a whole number.
inline bool WholeScaleDpi(int dpi) { return dpi > 0 && dpi % 96 == 0; }

// What the note says for a monitor at this logical DPI.
std::string ScaleNoteText(int dpi);

// Whether the user asked not to see the note again (the file in the data folder says so).
bool ScaleNoteDismissed(const std::string& dataFolder);
// Remembers that; "" on success, else why not.
std::string DismissScaleNote(const std::string& dataFolder);

}  // namespace pb
