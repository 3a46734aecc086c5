#pragma once

// The application object prepared for the windows.

namespace zorvanel::ui {

// Called once the QApplication is built, before the first window: the program's name, desktop
// entry and icon; the faces it carries beside it, if any; the Arabic faces that stand in for the
// design faces; a screen reader's view of every window as a window; and no quitting when the last
// window is hidden (the window set says when the program ends). What it installs lasts as long as
// the application.
void setUpApplication();

} // namespace zorvanel::ui
