#include "app/named_captions.h"

#include "platform/forms.h"

namespace {

// The control a row names, the window itself for "", nullptr for a name the window does not hold.
TControl* named_control(TForm& window, const NamedText& row) {
  if (row.control[0] == u'\0') return &window;
  return dynamic_cast<TControl*>(window.FindComponent(row.control));
}

const char16_t* text_of(const NamedText& row, int language) { return language == 1 ? row.japanese : row.english; }

}  // namespace

void set_named_captions(TForm& window, std::span<const NamedText> rows, int language) {
  for (const NamedText& row : rows) {
    if (TControl* control = named_control(window, row)) control->SetCaption(text_of(row, language));
  }
}

void set_named_hints(TForm& window, std::span<const NamedText> rows, int language) {
  for (const NamedText& row : rows) {
    if (TControl* control = named_control(window, row)) {
      control->SetHint(text_of(row, language));
      control->SetShowHint(true);
    }
  }
}
