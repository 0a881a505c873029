// Windows build their controls in code: each control is made on its parent at its place.
#pragma once

#include "platform/controls.h"
#include "platform/strings.h"

// Makes a control of kind T owned by `owner` (which frees it) on `parent`, at the given bounds, with
// a first caption; an empty caption leaves the control's own.
template <class T>
T* place(TComponent* owner, TWinControl* parent, const char16_t* name, int left, int top, int width, int height,
         const UnicodeString& caption = u"") {
  T* control = new T(owner, parent, name);
  control->SetBounds(left, top, width, height);
  if (!caption.empty()) control->SetCaption(caption);
  return control;
}
