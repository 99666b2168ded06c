// Placeholder program entry until the full-screen window exists.
#include <cstdio>

int main() {
  std::fputs(
      "pixbrook: the full-screen program is not built yet.\n"
      "Render tests with pixbrook-cli instead, e.g. build/pixbrook-cli render 3 3 1920x1080 out.png\n",
      stderr);
  return 1;
}
