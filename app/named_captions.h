// The interface-language texts of the smaller windows, kept in tables that name their controls.
#pragma once

#include <span>

class TForm;

// One row of a window's text table: the control's name ("" for the window itself), its Japanese
// and its English text.
struct NamedText {
  const char16_t* control;
  const char16_t* japanese;
  const char16_t* english;
};

// Sets the caption of every named control of `window` from its row, in table order: Japanese for
// language 1, English for any other value. A name the window does not hold is passed over.
void set_named_captions(TForm& window, std::span<const NamedText> rows, int language);

// The same for the hints, which are then shown.
void set_named_hints(TForm& window, std::span<const NamedText> rows, int language);
