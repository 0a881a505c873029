// The page files that the Russian search writes into the installation opened into a main window.
#pragma once

#include <string>

#include "app/main_form.h"
#include "tests/support/test_files.h"

// The page file `name` ("samp0.htm", "samp1.htm") as the search wrote it: UTF-8 after a byte-order
// mark, ended by CR LF. "" when there is none.
inline std::string ru_page_file(TfMain& m, const std::string& name) { return read_file(m.install_dir + name); }

// Its text without the byte-order mark and the final line break.
inline UnicodeString ru_page(TfMain& m, const std::string& name) {
  std::string bytes = ru_page_file(m, name);
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
  if (bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0) bytes.erase(bytes.size() - 2);
  return Utf8ToUnicode(bytes);
}
