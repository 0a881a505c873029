#include "app/history_files.h"

#include <array>

#include "app/main_form.h"
#include "platform/classes.h"
#include "platform/dialogs.h"
#include "search/history.h"

namespace {

struct HistoryFile {
  int list;  // the history list's number (search/history.h)
  UnicodeString AppState::*path;
};

// The history lists and their files, in the order they are loaded and saved.
// clang-format off
constexpr std::array<HistoryFile, 3> kHistoryFiles = {{
  {0, &AppState::path_his_ru},
  {1, &AppState::path_his_jp},
  {2, &AppState::path_his_yomi},
}};
// clang-format on

}  // namespace

void history_load(TfMain& m) {
  for (const HistoryFile& h : kHistoryFiles) {
    TStringList lines;
    try {
      lines.LoadFromFile(UnicodeToUtf8(m.*h.path), TEncoding::UTF8());
    } catch (const Exception&) {
      continue;  // a missing file is the normal state of a first run; an unreadable one is alike
    }
    history_fill(m, h.list, lines);
  }
}

void history_save(TfMain& m) {
  for (const HistoryFile& h : kHistoryFiles) {
    try {
      history_list_box(m, h.list)->Items().SaveToFile(UnicodeToUtf8(m.*h.path), TEncoding::UTF8());
    } catch (const Exception&) {
      ShowMessage(u"FormClose: File " + m.*h.path + u" cannot be opened.");
    }
  }
}
