// The system clipboard's text.
#pragma once

#include "platform/strings.h"

class TClipboard {
 public:
  UnicodeString AsText() const;
  void SetAsText(const UnicodeString& text);
  bool HasText() const;
  void Clear();
};

// The one clipboard of the program.
TClipboard* Clipboard();
