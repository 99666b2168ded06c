// The program's shared state: one instance, owned by the main window, read by every part.
#pragma once
#include <cstdint>
#include <string>

#include "patterns/Catalogue.h"
#include "patterns/TestId.h"
#include "toolkit/raster/Bitmap.h"

namespace pb {

// A setting byte: 0 is off, any other value on.
inline bool On(std::uint8_t setting) { return setting != 0; }

struct ProgramState {
  // The current test and gallery page: written by the gallery (thumbnail clicks, page turns),
  // the stepping operations, the keys and edge clicks, and the slide show.
  // CurrentFamily and CurrentVariant: a valid pair by construction.
  TestId CurrentTest;
  int CurrentPage = 0;

  // The size in pixels of the monitor under test: written by start-up, and again when the
  // user moves the program to another monitor.
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  // That monitor's logical DPI, at which the tests' font sizes become pixels: written with
  // the size.
  int ScreenDpi = 96;
  // The whole scale the interface (gallery, panels, bar, boxes) is laid out at: written with
  // the DPI.
  int InterfaceScale = 1;

  // Catalogue titles and the touch-screen flags they depend on: written once by start-up.
  DeviceFlags Device;
  TestTitles Titles;

  // The four settings, one byte each as in the settings file: written by the settings
  // (loading and the toggles of the settings panel).
  std::uint8_t SoundEffects = 1;
  std::uint8_t LoopAllPages = 0;
  std::uint8_t InfoBarEnabled = 1;
  std::uint8_t AutoHideBar = 1;

  // The mode's nominal refresh rate in Hz (0 when unknown): written with the size.
  int RefreshHz = 0;
  // Frame-locked motion of the persistence tests, a setting of its own beside the four (key V
  // in a persistence test; kept in its own file).
  std::uint8_t FrameLockedMotion = 0;
  // The data folder, ending in '/': written by start-up's data-folder step.
  std::string DataFolder;
  // Whether the user has been told that the settings could not be saved: written by the
  // settings' save, so that the message appears once per run.
  bool SaveFailureTold = false;
  // The settings file is there but could not be read, so it is left as it is for the whole
  // run: written by the settings' load.
  bool SettingsFileKept = false;

  // Scratch surface of the test photos and touch tests: created by start-up, resized and
  // drawn on by those tests.
  Bitmap WorkBitmap;
};

}  // namespace pb
