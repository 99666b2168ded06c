// Lets the window layer name the window that message boxes belong to.
#pragma once

struct SDL_Window;

namespace pb {

// nullptr: boxes have no parent and centre on the screen.
void SetMessageBoxParent(SDL_Window* window);

}  // namespace pb
