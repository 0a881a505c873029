// Entries of the tables that name controls of the main window (caption tables, font-size tables):
// each row holds a function that gives its control, so a row names the control as the window
// declares it and a misspelt name does not compile.
#pragma once

class TControl;
class TfMain;

using ControlAccess = TControl* (*)(TfMain&);

// The control `Member` of the main window.
template <auto Member>
TControl* ctl(TfMain& m) {
  return m.*Member;
}
