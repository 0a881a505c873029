// Operations on the user dictionaries interrupted at every write: the program killed just before
// write k (the kill test), or write k failing (the failed-write test). Each operation of the table
// runs in a child process, for every k from 1 to the number of writes a clean run makes. Afterwards
// recovery runs as at the next start, the files must be consistent, and byte for byte the files
// before the operation or after it: before when the interruption came before the commit record was
// written, after once it was.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/messages.h"
#include "exchange/udic_switch.h"
#include "platform/clock.h"
#include "store/be_fields.h"
#include "store/counted_records.h"
#include "store/data_file.h"
#include "store/file_slots.h"
#include "store/index_table.h"
#include "store/user_journal.h"
#include "store/word_key_lookup.h"
#include "store/write_points.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/udic_check.h"
#include "tests/support/udic_fixture.h"
#include "tests/userdic/userdic_fixture.h"
#include "tools/dictbuild/user_files.h"
#include "userdic/dic_list.h"
#include "userdic/dic_page.h"
#include "userdic/dic_row.h"
#include "userdic/text_time.h"
#include "userdic/user_change.h"
#include "userdic/word_list.h"

namespace {

constexpr int kKilled = 42;
constexpr int kDictionaryPairs = 40;

// Dictionary 1 of generated pairs; dictionary 2 "Работа" translating the built-in стол 卓 [たく] by
// a user word; dictionary 3 "Птицы" of three pairs whose words, texts and notes are its own:
// deleting them reaches every group of the user files.
udic_fixture::UserDictionaries kill_model(int32_t stol) {
  udic_fixture::UserDictionaries u = udic_fixture::generated_pairs(1, kDictionaryPairs);
  u.add_dictionary(2, u"Работа");
  u.add_pair(2, {.i_mid = stol, .s_r2j = 2, .i_mid_jp = u.add_japanese(u"卓", u"たく"), .translation = u"卓",
                 .row = u"стол / 卓 [たく]"});
  u.add_dictionary(3, u"Птицы");
  const int32_t tori = u.add_japanese(u"鳥", u"とり");
  const int32_t tsubasa = u.add_japanese(u"翼", u"つばさ");
  const int32_t night = u.add_note(u"ночью");
  const int32_t ptitsa = u.add_word({.text = u"птица", .rik = 3});
  const int32_t sova = u.add_word({.text = u"сова", .rik = 2, .note = night});
  const int32_t blue_bird = u.add_phrase({.words = {{.text = u"синяя", .rik = 2}, {.text = u"птица", .rik = 3}}});
  u.add_pair(3, {.i_mid = ptitsa, .i_mid_jp = tori, .translation = u"鳥", .row = u"птица / 鳥 [とり]"});
  u.add_pair(3, {.i_mid = sova, .i_mid_jp = tori, .i_dsc = night, .translation = u"鳥", .row = u"сова / 鳥 [とり]"});
  u.add_pair(3, {.i_mid = blue_bird, .i_mid_jp = tsubasa, .translation = u"翼", .row = u"синяя птица / 翼 [つばさ]"});
  return u;
}

// One scripted operation: what it asks the dialogs to answer, and what it does. `prepare`, when
// given, brings the pages to where the operation starts (it writes nothing).
struct Operation {
  const char* name;
  std::function<void(TfMain&, ScriptedDialogs&)> run;
  std::function<void(TfMain&)> prepare = {};
};

class KillTest : public BuiltUserDicTest {
 protected:
  void SetUp() override {
    BuiltUserDicTest::SetUp();
    // The built-in стол translated 机 [つくえ]; dictionary 2 translates it 卓 [たく], a user word.
    stol_ = d_.add(dictbuild::RuHeadword{.text = u"сто'л", .pos = 1});
    d_.add(dictbuild::Translation{.ru = stol_, .jp = d_.add(dictbuild::JpHeadword{.written = u"机", .reading = u"つくえ"}),
                                  .text = u"机"});
    install();
    // Every child makes the same update times and dictionary ids as the clean run: the clock stands,
    // and the id generator is under way before the children are made from this process.
    make_dic_id(m(), f_now_stamp(m()));
    write_user_dictionaries(kill_model(stol_));
    m().lb_dic_name->SetItemIndex(0);
    s_dic_select(m());
    s_word_list_load(m());
  }
  void TearDown() override {
    set_write_point_hook({});
    BuiltUserDicTest::TearDown();
  }
  // Brings the pages to where the operation starts. The user files it opened are closed again: a
  // handle this process kept would be the children's too, on a file that restoring replaces.
  void prepare(const Operation& op) {
    op.prepare(m());
    close_store_files(m());
    fx_->open(m());
  }

  int32_t stol_ = 0;
};

// A pair change as registration and deletion make them, in one transaction: a new Russian text in
// the key store with its links, a new pair record with its indexes and dictionary-table entries,
// another pair of the dictionary removed from its tables and its record's indexes, the word list
// changed and saved, and the row renewed.
void change_pairs(TfMain& m, ScriptedDialogs&) {
  UserDicChange change(m, u"change_pairs");
  s_udic_on(m, 1);
  const int32_t text = f_key_find(m, u"новое", word_key::kRussianWord, 1, 0);
  for (int slot : {mf::d03_0, mf::d03_1, mf::d03_2}) slot_to_user(m, slot);
  DataHandle pairs = m.fp_main[mf::d03_0];
  int64_t address = 0;
  uint8_t record[17] = {};
  be_put(record, 60, 4);        // i_mid
  record[4] = 1;                // s_r2j
  be_put(record + 5, 60, 4);    // i_mid_jp
  record[14] = 1;               // one two-byte code of the translation
  be_put(record + 15, 0x7A2B, 2);
  const int32_t count = be_read_at(pairs, 0, 4);
  const bool appended = store_seek_end(pairs, address) && store_write(pairs, record, sizeof record) &&
                        store_seek(pairs, 0) && f_put_be(m, count + 1, 4, pairs) == 1;
  if (appended) {
    const auto at = static_cast<int32_t>(address);
    f_ndx_find(m, m.fp_main[mf::d03_1], {{60, 4}, {1, 1}, {at, 4}}, 0);
    f_ndx_find(m, m.fp_main[mf::d03_2], {{60, 4}, {at, 4}}, 0);
  }
  // Pair 3 goes with its record's index entries: no dictionary lists it any more.
  const int32_t gone_at = f_ndx_bsearch(m, 3, 1, m.fp_main[mf::d03_1], 4, 1, 4, 9, 0);
  f_ndx_del0(m, m.fp_main[mf::d03_1], {{3, 4}, {1, 1}}, 9);
  f_ndx_del0(m, m.fp_main[mf::d03_2], {{3, 4}, {gone_at, 4}}, 8);
  for (int slot : {mf::d03_0, mf::d03_1, mf::d03_2}) slot_to_builtin(m, slot);
  const std::string& by_entry = m.path_user[uf::du03_8];
  const std::string& by_dic = m.path_user[uf::du03_9];
  f_ndx_ins_f(m, by_entry, {{60, 4}, {1, 1}, {1, 2}}, 0);
  f_ndx_ins_f(m, by_dic, {{1, 2}, {60, 4}, {1, 1}}, 0);
  f_ndx_del1(m, by_entry, {{3, 4}, {1, 1}, {1, 2}}, 7);
  f_ndx_del1(m, by_dic, {{1, 2}, {3, 4}, {1, 1}}, 7);
  f_ndx_ins_f(m, m.path_user[uf::du8_8], {{text, 4}, {60, 4}, {1, 1}, {0, 1}, {1, 2}}, 0);
  f_ndx_ins_f(m, m.path_user[uf::du8_9], {{1, 2}, {60, 4}, {1, 1}, {0, 1}, {text, 4}}, 0);
  TStrings& rows = m.lb_user_word->Items();
  TStrings& keys = m.lb_user_word_ndx->Items();
  const int gone = keys.IndexOf(u"000000003001");
  rows.Delete(gone);
  keys.Delete(gone);
  rows.Add(u"новое / 新 [しん]");
  keys.Add(u"000000060001");
  s_word_list_save(m) && s_dic_row_upd(m);
  s_udic_on(m, 0);
  change.commit();
}

// Makes dictionary 3 current with its word list, as a double click on it does, but without saving
// the lists shown before (a change of its own).
void open_bird_dictionary(TfMain& m) {
  m.uw_list_num = 0;
  m.lb_dic_name->SetItemIndex(2);
  m.lb_dic_nameClick(nullptr);
  s_word_list_follow(m);
}

// The pair editor's "新規登録" for a pair, the questions about identical pairs answered Yes.
std::function<void(TfMain&, ScriptedDialogs&)> registering(const UnicodeString& russian, const UnicodeString& rik,
                                                           const UnicodeString& rik2, const UnicodeString& pos,
                                                           const UnicodeString& japanese, const UnicodeString& reading) {
  return [=](TfMain& m, ScriptedDialogs& d) {
    d.AnswerButton(IDYES);
    m.e_new_word_ru->SetText(russian);
    m.e_rik->SetText(rik);
    m.e_rik2->SetText(rik2);
    m.cb_hin->SetText(pos);
    m.e_new_word_jp->SetText(japanese);
    m.e_new_word_yomi->SetText(reading);
    m.b_word_reg->Click();
  };
}

// The import of an exchange file of a user word and a phrase that share a Japanese word, in
// execute mode: a new dictionary and its pairs, in one transaction.
void importing(TfMain& m, ScriptedDialogs& d) {
  dictbuild::UserDictionary u;
  u.russian.words.push_back({.text = u"ко'шка", .pos = 4});
  u.russian.phrases.push_back({.parts = {{u"се'рая"}, {u"ко'шка"}}});
  u.pairs.push_back({.ru = 0x1000001, .written = u"猫", .reading = u"ねこ", .note = u"動物"});
  u.pairs.push_back({.ru = 0x2000001, .written = u"猫", .reading = u"ねこ", .translation = u"灰色の猫"});
  dictbuild::ExchangeSections sections{};
  const std::string path = m.install_dir + "import.vud";  // beside the voice folder the test watches
  write_file(path, dictbuild::build_exchange_file(u, {.name = u"Кошки"}, sections));
  m.rbImportCheck0->SetChecked(true);
  d.AnswerButton(IDYES);
  d.AnswerFile(Utf8ToUnicode(path));
  m.b_dic_import->Click();
}

// clang-format off
const Operation kOperations[] = {
  {"creating a dictionary", [](TfMain& m, ScriptedDialogs& d) { d.AnswerButton(IDYES); d.AnswerText(u"Поездки"); m.b_dic_add->Click(); }},
  {"renaming a dictionary", [](TfMain& m, ScriptedDialogs& d) { d.AnswerText(u"Работа"); m.b_dic_edit->Click(); }},
  {"changing pairs",        change_pairs},
  {"registering a new word",                    registering(u"собака", u"4", u"0", u"-----", u"犬", u"いぬ")},
  {"registering a new phrase",                  registering(u"Да, конечно", u"2", u"8", u"-----", u"はい", u"はい")},
  {"registering a pair another dictionary has", registering(u"стол", u"3", u"0", u"男性名詞", u"卓", u"たく")},
  {"registering a built-in pair",               registering(u"стол", u"3", u"0", u"男性名詞", u"机", u"つくえ")},
  {"importing an exchange file",                importing},
  {"deleting a pair",       [](TfMain& m, ScriptedDialogs& d) { d.AnswerButton(IDYES); m.b_word_del->Click(); },
                            [](TfMain& m) { open_bird_dictionary(m); m.lb_user_word->SetItemIndex(1); }},
  {"deleting a dictionary of 3 pairs", [](TfMain& m, ScriptedDialogs& d) { d.AnswerButton(IDYES); m.b_dic_del->Click(); },
                            open_bird_dictionary},
  {"overwriting a pair",    [](TfMain& m, ScriptedDialogs&) { m.b_word_save->Click(); },
                            [](TfMain& m) {
                              open_bird_dictionary(m);
                              m.lb_user_word->SetItemIndex(1);
                              m.b_word_edit->Click();
                              m.e_new_word_jp->SetText(u"梟");
                              m.e_new_word_yomi->SetText(u"ふくろう");
                              m.Memo5->SetText(u"");
                            }},
  {"clearing all dictionaries", [](TfMain& m, ScriptedDialogs& d) { d.AnswerButton(IDYES); m.b_ud_reset->Click(); }},
};
// clang-format on

// What a child process tells its parent: the changes a run made (their kinds in order), or what it
// showed and whether its pages came back.
struct ChildReport {
  int exit_code = -1;
  std::string text;
};

ChildReport in_child(const std::function<std::string()>& body) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(channel[0]);
    const std::string text = body();
    const ssize_t ignored = write(channel[1], text.data(), text.size());
    (void)ignored;
    _exit(0);
  }
  close(channel[1]);
  ChildReport report;
  char buf[4096];
  for (ssize_t got; (got = read(channel[0], buf, sizeof buf)) > 0;) report.text.append(buf, static_cast<size_t>(got));
  close(channel[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  report.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return report;
}

// The kinds of the writes of a clean run, one letter each.
char letter(WriteKind kind) { return "dtjlrx"[static_cast<int>(kind)]; }

// The 1-based number of the write that puts the commit record into the journal: the last journal
// write before the first rename.
size_t commit_write(const std::string& kinds) {
  const size_t rename = kinds.find('r');
  return kinds.rfind('j', rename) + 1;
}

std::string page_lists(TfMain& m) {
  std::string text;
  for (TListBox* box : {m.lb_dic_name, m.lb_dic_num, m.lb_user_word, m.lb_user_word_ndx}) {
    for (const UnicodeString& line : list_items(box)) text += UnicodeToUtf8(line) + "\n";
    text += "|" + std::to_string(box->ItemIndex()) + "\n";
  }
  return text + std::to_string(m.ud_num);
}

TEST_F(KillTest, AKillAtAnyWriteLeavesTheFilesBeforeOrAfter) {
  for (const Operation& op : kOperations) {
    SCOPED_TRACE(op.name);
    if (op.prepare) prepare(op);
    const FolderBytes before = snapshot_folder(voice());
    const ChildReport clean = in_child([&] {
      std::string kinds;
      set_write_point_hook([&](WriteKind kind, const std::string&) { return kinds += letter(kind), true; });
      op.run(m(), dialogs_);
      return kinds;
    });
    const std::string kinds = clean.text;
    ASSERT_EQ(clean.exit_code, 0);
    ASSERT_NE(kinds.find('r'), std::string::npos) << kinds;
    const FolderBytes after = snapshot_folder(voice());
    ASSERT_EQ(udic_check::join(udic_check::check_user_dictionaries(voice())), "");
    ASSERT_NE(folder_difference(before, after), "");
    const size_t commit = commit_write(kinds);
    for (size_t k = 1; k <= kinds.size(); ++k) {
      SCOPED_TRACE("killed before write " + std::to_string(k) + " of " + kinds);
      restore_folder(voice(), before);
      const ChildReport killed = in_child([&] {
        size_t n = 0;
        set_write_point_hook([&](WriteKind, const std::string&) {
          if (++n == k) _exit(kKilled);
          return true;
        });
        op.run(m(), dialogs_);
        return std::string();
      });
      ASSERT_EQ(killed.exit_code, kKilled);
      ASSERT_TRUE(user_journal_recover(m()));
      EXPECT_EQ(udic_check::join(udic_check::check_user_dictionaries(voice())), "");
      EXPECT_EQ(folder_difference(snapshot_folder(voice()), k <= commit ? before : after), "");
    }
    restore_folder(voice(), before);
  }
  EXPECT_TRUE(dialogs_.ShownTexts().empty());
}

TEST_F(KillTest, AFailedWriteUndoesTheOperationOrIsFinishedOnce) {
  for (const Operation& op : kOperations) {
    SCOPED_TRACE(op.name);
    if (op.prepare) prepare(op);
    const FolderBytes before = snapshot_folder(voice());
    const std::string pages_before = page_lists(m());
    std::string kinds;
    const ChildReport clean = in_child([&] {
      set_write_point_hook([&](WriteKind kind, const std::string&) { return kinds += letter(kind), true; });
      op.run(m(), dialogs_);
      return kinds;
    });
    kinds = clean.text;
    const FolderBytes after = snapshot_folder(voice());
    const size_t commit = commit_write(kinds);
    for (size_t k = 1; k <= kinds.size(); ++k) {
      SCOPED_TRACE("write " + std::to_string(k) + " of " + kinds + " fails");
      restore_folder(voice(), before);
      const ChildReport failed = in_child([&] {
        size_t n = 0;
        set_write_point_hook([&](WriteKind, const std::string&) { return ++n != k; });
        op.run(m(), dialogs_);
        std::string report = page_lists(m()) == pages_before ? "pages before\n" : "pages changed\n";
        for (const UnicodeString& shown : dialogs_.ShownTexts()) report += UnicodeToUtf8(shown) + "\n";
        return report;
      });
      ASSERT_EQ(failed.exit_code, 0);
      EXPECT_EQ(udic_check::join(udic_check::check_user_dictionaries(voice())), "");
      if (k <= commit) {
        // Undone: files and pages as before, and the failure told once.
        EXPECT_EQ(folder_difference(snapshot_folder(voice()), before), "");
        EXPECT_EQ(failed.text.substr(0, 13), "pages before\n") << failed.text;
        const size_t told = failed.text.find(" cannot be written.");
        EXPECT_NE(told, std::string::npos) << failed.text;
        EXPECT_EQ(failed.text.find("cannot", told + 2), std::string::npos) << failed.text;
        EXPECT_EQ(failed.text.find("has completed"), std::string::npos) << failed.text;  // no success told
      } else {
        // The commit record was written: the change stands, and the step that failed is taken again.
        EXPECT_EQ(folder_difference(snapshot_folder(voice()), after), "");
        EXPECT_EQ(failed.text.substr(0, 14), "pages changed\n") << failed.text;
        EXPECT_EQ(failed.text.find("cannot"), std::string::npos) << failed.text;
      }
    }
    restore_folder(voice(), before);
  }
}

}  // namespace
