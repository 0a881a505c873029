// The user's actions, made from code through the toolkit's own input events (for tests and for
// the on-screen keyboard). Each goes through the same path as a real click or key: the events it
// causes fire as for the user, and an exception escaping a handler is shown, not passed on.
#pragma once

#include "platform/controls.h"

class TListBox;
class TComboBox;
class TPageControl;
class TTabSheet;
class TEdit;
class TForm;
class TMenuItem;
class TWebBrowser;

// A left click in the middle of the control (a check box toggles, a radio button checks, a button
// presses, a list box selects the item there).
void UserClick(TControl* control);
void UserDoubleClick(TControl* control);
// The mouse moves onto the control.
void UserMouseEnter(TControl* control);
// The mouse moves to (x, y) of the control, no button held.
void UserMouseMove(TControl* control, int x, int y);
// A key pressed and released on the control (it takes the focus first). Printable keys type text.
void UserKey(TWinControl* control, uint16_t key, TShiftState shift = {});
// Types `text` into the control as if by the keyboard (each character fires the edit's OnChange).
void UserType(TWinControl* control, const UnicodeString& text);
// Chooses the item of a list box (fires OnClick) or combo box (fires OnChange, OnSelect, OnClick).
void UserSelectItem(TListBox* list, int index);
void UserSelectItem(TComboBox* combo, int index);
// A click on the tab of a page (fires OnChanging and OnChange when it chooses another page).
void UserSelectPage(TPageControl* pages, TTabSheet* page);
// The window's close button.
void UserCloseForm(TForm* form);
// The desktop asks the program to end, as at log-out: every window is asked to close.
void DesktopEndSession();
// A menu choice or its shortcut typed on the focused window.
void UserChooseMenu(TMenuItem* item);
// A click on the link `href` of the page shown in `frame` ("" : the whole browser's page); the
// link's own target attribute decides where it opens.
void UserClickLink(TWebBrowser* browser, const UnicodeString& href, const UnicodeString& frame = u"");
// Lets the toolkit handle what is waiting (paint, timers due).
void ProcessUserEvents(int milliseconds = 0);
