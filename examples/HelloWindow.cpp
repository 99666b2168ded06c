// The toolkit's hello-world: a window showing one form with a label and a button. Clicking
// the button changes the label and prints "hello" on standard output; Escape or closing the
// window ends the program.
//
// The steps every toolkit program takes: start the display, open the window, size the first
// form to the screen (it is the window's base), wire the controls' events, add the form, run
// the loop. Everything runs on
// this one thread; after each handler the next frame shows what changed.
#include <cstdio>
#include <string>

#include "toolkit/platform/Application.h"
#include "toolkit/ui/Form.h"
#include "toolkit/ui/Label.h"
#include "toolkit/ui/PushButton.h"

int main() {
  pb::Application app;
  std::string error;
  if (!app.Start(error) || !app.OpenWindow("Hello, toolkit", error)) {
    std::fprintf(stderr, "hello-window: %s\n", error.c_str());
    return 1;
  }

  pb::Form form;
  form.SetBounds(0, 0, app.ScreenWidth(), app.ScreenHeight());
  form.SetColor(0x00303030);
  pb::Label caption(&form);
  pb::TFont font = caption.Font();
  font.Color = pb::clWhite;
  caption.SetFont(font);
  caption.SetPosition(40, 40);
  caption.SetColor(0x00303030);
  caption.SetCaption("Press the button");
  pb::PushButton button(&form);
  button.SetBounds(40, 80, 200, 48);
  button.SetCaption("Say hello");

  button.OnClick = [&] {
    caption.SetCaption("Hello, world!");
    std::printf("hello\n");
    std::fflush(stdout);
  };
  form.OnKeyDown = [&](const pb::KeyEvent& e) {
    if (e.Code == pb::Key::Escape) app.Terminate();
  };

  app.AddForm(form);
  app.Run();
  return 0;
}
