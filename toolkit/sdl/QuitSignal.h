// Which termination signal, if any, asked the program to end. SDL turns SIGINT and SIGTERM into
// a quit request like a window close; the program still wants to tell them apart, so that an
// end nobody asked for in the window is reported.
#pragma once

namespace pb {

// Records SIGINT and SIGTERM, then lets SDL's handlers do what they do. Call after SDL's video
// has started (its handlers are in place then).
void WatchQuitSignals();

// The signal recorded, or 0.
int QuitSignal();

}  // namespace pb
