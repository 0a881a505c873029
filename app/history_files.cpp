#include "app/history_files.h"

#include <array>

#include "app/main_form.h"
#include "platform/classes.h"
#include "platform/dialogs.h"

namespace {

struct HistoryFile {
  TListBox* TfMain::*list;
  UnicodeString AppState::*path;
};

// The history lists and their files, in the order they are loaded and saved.
// clang-format off
constexpr std::array<HistoryFile, 3> kHistoryFiles = {{
  {&TfMain::lbHistoryRu,   &AppState::path_his_ru},
  {&TfMain::lbHistoryJp,   &AppState::path_his_jp},
  {&TfMain::lbHistoryYomi, &AppState::path_his_yomi},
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
    (m.*h.list)->Items().Assign(lines);
  }
}

void history_save(TfMain& m) {
  for (const HistoryFile& h : kHistoryFiles) {
    try {
      (m.*h.list)->Items().SaveToFile(UnicodeToUtf8(m.*h.path), TEncoding::UTF8());
    } catch (const Exception&) {
      ShowMessage(u"FormClose: File " + m.*h.path + u" cannot be opened.");
    }
  }
}
