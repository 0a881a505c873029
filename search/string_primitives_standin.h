// Stand-in for the store's 1-based string primitives until the store's header is merged.
#pragma once

#include "platform/strings.h"

class TfMain;

inline UnicodeString s_copy(TfMain&, const UnicodeString& text, int index, int count) {
  if (index > static_cast<int>(text.size()) || count < 1) return {};
  if (index < 1) index = 1;
  return text.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

inline int s_pos(TfMain&, const UnicodeString& text, const UnicodeString& sub) {
  if (sub.empty()) return 0;
  const size_t at = text.find(sub);
  return at == UnicodeString::npos ? 0 : static_cast<int>(at) + 1;
}
