/*
 * Sets up built-in entries, a sample user dictionary that refers to them, and a main window
 * running on an installation made from them. The constructor only prepares the window, so a test
 * can call write_user before start reads the files. start also makes the export and progress
 * windows, held in the globals f_export and f_progress until end_window deletes them. Exports then
 * run through the real dialog, with its questions answered in advance.
 */
#include "tests/exchange/exchange_fixture.h"

#include "app/main_form.h"
#include "app/small_windows.h"
#include "exchange/export_form.h"
#include "platform/forms.h"
#include "platform/registry.h"
#include "tools/dictbuild/installation.h"

using dictbuild::JpHeadword;
using dictbuild::PhrasePart;
using dictbuild::RuHeadword;
using dictbuild::RuPhrase;
using dictbuild::Translation;
using dictbuild::UserPair;

ExchangeBuiltins::ExchangeBuiltins() {
  // dom and ie keep the numbers that add returns, because the sample pairs refer to these entries
  // by number.
  dom = d.add(RuHeadword{.text = u"до'м", .pos = 1});
  ie = d.add(JpHeadword{.written = u"家", .reading = u"いえ"});
  d.add(Translation{.ru = dom, .jp = ie, .text = u"家"});
  d.add(RuHeadword{.text = u"сто'л", .pos = 1, .note = u"家具"});  // a built-in note
}

// Pairs find their Russian side by number, so the order of the pushes matters: the first word is
// 0x1000001, the first phrase 0x2000001. A word inserted in front would shift every later word and
// leave the pairs pointing at the wrong ones.
dictbuild::UserDictionary sample_user_dictionary(const ExchangeBuiltins& b) {
  dictbuild::UserDictionary d{.number = 1};
  d.russian.words.push_back(RuHeadword{.text = u"Ко'шка", .pos = 4, .note = u"猫の説明"});  // 0x1000001
  d.russian.words.push_back(RuHeadword{.text = u"ё'ж", .pos = 1});                          // 0x1000002
  d.russian.words.push_back(RuHeadword{.text = u"чита'ть", .pos = 73});                     // 0x1000003
  d.russian.phrases.push_back(RuPhrase{.parts = {PhrasePart{u"се'рая"}, PhrasePart{u","}, PhrasePart{u"ко'шка"}}});
  d.pairs = {
      UserPair{.ru = 0x1000001, .written = u"猫", .reading = u"ねこ", .note = u"動物", .row = u"Кошка / 猫 [ねこ]"},
      UserPair{.ru = 0x1000002, .written = u"針鼠", .reading = u"はりねずみ", .translation = u"【建築】針鼠",
               .note = u"動物", .field = 5, .row = u"ёж / 【建築】針鼠 [はりねずみ]"},
      UserPair{.ru = 0x2000001, .written = u"猫", .reading = u"ねこ", .translation = u"灰色の猫",
               .row = u"серая, кошка / 灰色の猫 [ねこ]"},
      UserPair{.ru = b.dom, .s_r2j = 2, .written = u"言語", .reading = u"げんご", .row = u"дом / 言語 [げんご]"},
      UserPair{.ru = 0x1000001, .s_r2j = 2, .builtin_jp = b.ie, .translation = u"家", .row = u"Кошка / 家 [いえ]"},
      UserPair{.ru = 0x1000003, .written = u"読む", .reading = u"よむ", .row = u"читать / 読む [よむ]"},
  };
  d.name = u"動物";
  // The 6 is the number of pairs above and must change with them. The id has 39 characters and
  // begins with the 14 of the stamp.
  d.row = dic_row(1, u"0", u"20240403090507", u"20240403090507abcdefabcdefabcdefabcdef0", 6, u"Pyotr");
  return d;
}

// Joins the fields without separators, so widths and lengths tell them apart. For number 1, count
// 6 and owner Pyotr the row is "  1", flag, stamp, id, "16" (one digit, then 6), " 5" and "Pyotr";
// a count of 2500 would give "42500".
UnicodeString dic_row(int32_t number, const UnicodeString& flag, const UnicodeString& stamp, const UnicodeString& id,
                      int32_t count, const UnicodeString& owner) {
  // Pads on the left and keeps the last three characters, so 1 becomes "  1" and 12 becomes " 12".
  // The number must stay below 1000, and likewise the owner's length below 100.
  const UnicodeString n = u"   " + IntToStr(number);
  const UnicodeString c = IntToStr(count);
  const UnicodeString l = u"  " + IntToStr(static_cast<int64_t>(owner.size()));
  return n.substr(n.size() - 3) + flag + stamp + id + IntToStr(static_cast<int64_t>(c.size())) + c +
         l.substr(l.size() - 2) + owner;
}

// install_ is built from builtins_ and settings_ from install_, so the members must stay declared
// in that order.
ExchangeTest::ExchangeTest() : install_(builtins_.d), settings_(install_.dir() + "/settings.ini") {
  window_ = std::make_unique<MainWindowFixture>(settings_);
  window_->SetInstallDir(install_.dir());
}

ExchangeTest::~ExchangeTest() { end_window(); }

// Deletes both dialogs before the main window goes. Setting the pointers to null lets this run
// twice, as it does when a restart is followed by the destructor.
void ExchangeTest::end_window() {
  delete f_export;
  f_export = nullptr;
  delete f_progress;
  f_progress = nullptr;
  window_.reset();
}

// The new user files must be in place before start, and settings_ must change before the window is
// made from it.
void ExchangeTest::restart_on_second_installation() {
  end_window();
  second_ = std::make_unique<dictbuild::FixtureInstallation>(builtins_.d);
  dictbuild::write_empty_user_files(second_->voice_dir());
  dictbuild::write_dictionary_lists(second_->voice_dir());
  settings_ = second_->dir() + "/settings.ini";
  window_ = std::make_unique<MainWindowFixture>(settings_);
  window_->SetInstallDir(second_->dir());
  start();
}

// Writes to the first installation even after a restart on the second.
void ExchangeTest::write_user(const dictbuild::UserDictionary& d) { dictbuild::write_user_files(d, install_.voice_dir()); }

void ExchangeTest::set_version(const UnicodeString& version) { TRegIniFile().WriteString(u"2.0", u"VERSION", version); }

// The two windows have no owner, so end_window must run before start is called again.
void ExchangeTest::start() {
  window_->Start();
  f_export = new Tf_export(nullptr);
  f_progress = new Tf_progress(nullptr);
}

TfMain& ExchangeTest::m() { return window_->m(); }

// Sets the captions only. The list's export button also sets ud_num, so a test that skips the
// button sets that itself.
void ExchangeTest::select_for_export(const UnicodeString& name, const UnicodeString& row) {
  f_export->l_dic_name->SetCaption(name);
  f_export->l_dic_num->SetCaption(row);
}

// Both answers are queued before the click, because the questions come up while Click is running:
// first the Yes, then the file.
void ExchangeTest::export_vud(const std::string& path) {
  dialogs().AnswerButton(IDYES);
  dialogs().AnswerFile(Utf8ToUnicode(path));
  f_export->b_file->Click();
}
