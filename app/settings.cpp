/*
 * Moves the stored settings between the registry object and the main window by walking one table,
 * kSettings. Each row names a section, a value and a default, and holds a reader that puts the
 * value into a control or field and a writer that takes it out again. settings_read runs the
 * readers from top to bottom. Saving takes two calls: settings_write for the bulk of the rows,
 * then settings_write_tutor_size once the tutor window has put its size into its labels. The row's
 * WriteAt decides which call writes it and when.
 */
#include "app/settings.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "app/main_form.h"
#include "keyboard/keyboard_form.h"
#include "platform/registry.h"

namespace {

// How a value is carried from the registry to the window and back. Generic bindings are templates
// over the control or field they bind, so each row of the table below names what it binds.
using IntReader = void (*)(TfMain&, int);
using IntWriter = int (*)(TfMain&);
using TextReader = void (*)(TfMain&, const UnicodeString&);
using TextWriter = UnicodeString (*)(TfMain&);

// An integer field of the window state; 8-bit fields keep the low byte of the value read.
template <auto field>
void read_field(TfMain& m, int v) {
  using T = std::remove_reference_t<decltype(m.*field)>;
  // The cast narrows without a check: in an unsigned 8-bit field a stored 300 becomes 44, and 44
  // is what write_field later saves.
  m.*field = static_cast<T>(v);
}
// The member pointer is a template argument, not a captured value, so each instantiation is an
// ordinary function whose address fits the plain function pointers in Setting.
template <auto field>
int write_field(TfMain& m) {
  return static_cast<int>(m.*field);
}

// A text field of the window state.
template <auto field>
void read_text_field(TfMain& m, const UnicodeString& v) {
  m.*field = v;
}
template <auto field>
UnicodeString write_text_field(TfMain& m) {
  return m.*field;
}

// The caption of a label or button.
template <auto control>
void read_caption(TfMain& m, const UnicodeString& v) {
  (m.*control)->SetCaption(v);
}
// The caption itself is the storage, so the text goes back exactly as the control shows it at that
// moment. The tutor's height and width travel this way, as label texts and not as numbers.
template <auto control>
UnicodeString write_caption(TfMain& m) {
  return (m.*control)->Caption();
}

// A check box: checked for any non-zero value, or only for exactly 1.
template <auto box>
void read_check_nonzero(TfMain& m, int v) {
  (m.*box)->SetChecked(v != 0);
}
// Differs from read_check_nonzero only for values other than 0 and 1: a stored 2 leaves this box
// unchecked and is saved back as 0, while the other reader checks its box and it is saved as 1.
template <auto box>
void read_check_one(TfMain& m, int v) {
  (m.*box)->SetChecked(v == 1);
}
template <auto box>
int write_check(TfMain& m) {
  return (m.*box)->Checked() ? 1 : 0;
}

// Two radio buttons: the second for any non-zero value, or only for exactly 1; saved as 1 when the
// second is checked.
template <auto b0, auto b1>
void read_radio2_nonzero(TfMain& m, int v) {
  (v != 0 ? m.*b1 : m.*b0)->SetChecked(true);
}
// A stored 2 picks the first button here but the second one in read_radio2_nonzero. The two agree
// on 0 and 1, the values that the writers below produce.
template <auto b0, auto b1>
void read_radio2_one(TfMain& m, int v) {
  (v == 1 ? m.*b1 : m.*b0)->SetChecked(true);
}
// Looks only at the first button, so a pair with neither button checked is saved as 1.
// write_radio2_second gives 0 in that state; swapping one writer for the other changes what such a
// pair stores.
template <auto b0, auto b1>
int write_radio2(TfMain& m) {
  return (m.*b0)->Checked() ? 0 : 1;
}
// Two radio buttons saved as 1 when the second one is checked (and 0 otherwise, also when neither is).
template <auto b0, auto b1>
int write_radio2_second(TfMain& m) {
  return (m.*b1)->Checked() ? 1 : 0;
}

// Three radio buttons: 0 and 1 pick the first two, any other value the third; saved as 0, 1 or 2.
template <auto b0, auto b1, auto b2>
void read_radio3(TfMain& m, int v) {
  (v == 0 ? m.*b0 : v == 1 ? m.*b1 : m.*b2)->SetChecked(true);
}
template <auto b0, auto b1, auto b2>
int write_radio3(TfMain& m) {
  // The third button is never asked: 2 stands for "neither of the first two" and is also the
  // result when no button is checked. A stored 7 therefore picks the third button and is saved as
  // 2.
  if ((m.*b0)->Checked()) return 0;
  if ((m.*b1)->Checked()) return 1;
  return 2;
}

// An up-down spinner: the value clamped to the spinner's range.
template <auto spin>
void read_spin(TfMain& m, int v) {
  // The spinner's range must be set before the settings are read, and Min must not exceed Max, as
  // std::clamp requires. With a range of 1 to 50, a stored 80 sets 50, and write_spin then saves
  // 50 in its place.
  TUpDown* ud = m.*spin;
  ud->SetPosition(std::clamp(v, ud->Min(), ud->Max()));
}
template <auto spin>
int write_spin(TfMain& m) {
  return (m.*spin)->Position();
}

// Rows with more to do than one control.
void read_display_mode(TfMain& m, int v) {
  // The field is set before the button is checked, because checking may run a click handler, which
  // then already finds the new mode.
  m.disp_mode = static_cast<uint8_t>(v);
  (v != 0 ? m.rbDispMode1 : m.rbDispMode0)->SetChecked(true);
}
// The label only displays the number; saving takes it from ud_num, so code that changes one has to
// change the other too.
void read_user_dic(TfMain& m, int v) {
  m.ud_num = v;
  m.l_user_dic->SetCaption(IntToStr(v));
}
void read_user_dic_use(TfMain& m, int v) {
  (v != 0 ? m.rbUserDic1 : m.rbUserDic0)->SetChecked(true);
  // The buttons' click handlers set ud_use as well. Setting it here keeps the field right even if
  // the button was already checked and no handler ran. Saving reads the second button, not this
  // field.
  m.ud_use = v != 0 ? 1 : 0;
}
// Brings the count edit and its label in line with the box, as cbAllPhraseClick does, without
// relying on that handler to run: 0 leaves them enabled, any other value disables them.
void read_all_phrase(TfMain& m, int v) {
  m.cbAllPhrase->SetChecked(v != 0);
  m.e_max_phrase->SetEnabled(v == 0);
  m.l_max_phrase->SetEnabled(v == 0);
}
void read_all_sample(TfMain& m, int v) {
  m.cbAllSample->SetChecked(v != 0);
  m.e_max_sample->SetEnabled(v == 0);
  m.l_max_sample->SetEnabled(v == 0);
}
void read_main_height(TfMain& m, int v) { m.SetHeight(v); }
int write_main_height(TfMain& m) { return m.Height(); }
void read_main_width(TfMain& m, int v) { m.SetWidth(v); }
int write_main_width(TfMain& m) { return m.Width(); }
// Unlike the other writers, this one also changes the window state: it refreshes kb_page from the
// keyboard window before the value is saved.
int write_keyboard(TfMain& m) {
  m.kb_page = keyboard_page_shown(m);
  return m.kb_page;
}
// Keeps field and buttons in step at start-up, but the value saved later comes from the second
// button alone, so a non-zero value such as 5 is stored back as 1.
void read_os_lang_mode(TfMain& m, int v) {
  m.os_lang_mode = v;
  (v != 0 ? m.rbOSLangMode1 : m.rbOSLangMode0)->SetChecked(true);
}

// When a value is written at shutdown, relative to the table order.
enum class WriteAt {
  kInOrder,          // at its place in the table
  kInOrderThenHeld,  // at its place, followed by the held rows
  kHeld,             // right after the row marked kInOrderThenHeld
  kAfterTutor,       // by settings_write_tutor_size, after the tutor window has closed
};

// One table row. It is either an integer row or a text row, and default_text tells which: null
// means that read_int and write_int are set, non-null that read_text and write_text are. The other
// pair is null and must not be called, so rows are best built with int_row or text_row, which keep
// this rule.
struct Setting {
  const char16_t* section;
  const char16_t* name;
  int default_int;             // integer values
  const char16_t* default_text;  // text values (nullptr for integer values)
  IntReader read_int;
  IntWriter write_int;
  TextReader read_text;
  TextWriter write_text;
  WriteAt write_at;
};

constexpr const char16_t* S = kSectionSetUp;
constexpr const char16_t* M = kSectionMaintenance;
constexpr WriteAt kIn = WriteAt::kInOrder;

constexpr Setting int_row(const char16_t* section, const char16_t* name, int fallback, IntReader read, IntWriter write,
                         WriteAt at) {
  return Setting{section, name, fallback, nullptr, read, write, nullptr, nullptr, at};
}
// The fallback must not be null: read_one and write_one would take the row for an integer row and
// call its null function pointers.
constexpr Setting text_row(const char16_t* section, const char16_t* name, const char16_t* fallback, TextReader read,
                          TextWriter write, WriteAt at) {
  return Setting{section, name, 0, fallback, nullptr, nullptr, read, write, at};
}

// Every stored setting, in the order start-up reads them.
// Columns: section, value name, default, how it is read into the window, how it is written back,
// when it is written.
// clang-format off
const std::array kSettings = {
  int_row(S, u"DisplayMode",      1,  read_display_mode, write_field<&TfMain::disp_mode>, kIn),
  int_row(S, u"ExerciseLevel",    0,  read_field<&TfMain::ex_level>, write_field<&TfMain::ex_level>, kIn),
  int_row(S, u"ExerciseSound",    0,  (read_radio3<&TfMain::rbExerciseSound0, &TfMain::rbExerciseSound1, &TfMain::rbExerciseSound2>), (write_radio3<&TfMain::rbExerciseSound0, &TfMain::rbExerciseSound1, &TfMain::rbExerciseSound2>), kIn),
  int_row(S, u"ExerciseWord",     0,  read_field<&TfMain::ex_word>, write_field<&TfMain::ex_word>, kIn),
  int_row(S, u"SearchResultMode", 1,  (read_radio3<&TfMain::rbResultMode0, &TfMain::rbResultMode1, &TfMain::rbResultMode2>), (write_radio3<&TfMain::rbResultMode0, &TfMain::rbResultMode1, &TfMain::rbResultMode2>), kIn),
  int_row(S, u"UserDic",          0,  read_user_dic, write_field<&TfMain::ud_num>, WriteAt::kHeld),
  int_row(S, u"UserDicUse",       0,  read_user_dic_use, (write_radio2_second<&TfMain::rbUserDic0, &TfMain::rbUserDic1>), WriteAt::kHeld),
  int_row(S, u"DisplayScale",     0,  (read_radio3<&TfMain::rbDisplayScale0, &TfMain::rbDisplayScale1, &TfMain::rbDisplayScale2>), (write_radio3<&TfMain::rbDisplayScale0, &TfMain::rbDisplayScale1, &TfMain::rbDisplayScale2>), kIn),
  int_row(S, u"Prepos",           0,  (read_radio2_nonzero<&TfMain::rbPrepos0, &TfMain::rbPrepos1>), (write_radio2<&TfMain::rbPrepos0, &TfMain::rbPrepos1>), kIn),
  int_row(S, u"TouchPd",          0,  (read_radio2_nonzero<&TfMain::rbTouchPad0, &TfMain::rbTouchPad1>), (write_radio2<&TfMain::rbTouchPad0, &TfMain::rbTouchPad1>), kIn),
  int_row(S, u"PhraseList",       1,  (read_radio2_nonzero<&TfMain::rbPhraseList0, &TfMain::rbPhraseList1>), (write_radio2<&TfMain::rbPhraseList0, &TfMain::rbPhraseList1>), kIn),
  int_row(S, u"ConstNotForm",     1,  read_check_nonzero<&TfMain::cbConstNotForm>, write_check<&TfMain::cbConstNotForm>, kIn),
  int_row(S, u"AnalForm",         1,  read_check_nonzero<&TfMain::cbAnalForm>, write_check<&TfMain::cbAnalForm>, kIn),
  int_row(S, u"DecimTblDisp",     0,  read_check_nonzero<&TfMain::cbDecimTblDisp>, write_check<&TfMain::cbDecimTblDisp>, kIn),
  int_row(S, u"MaxPhrase",        5,  read_spin<&TfMain::ud_max_phrase>, write_spin<&TfMain::ud_max_phrase>, kIn),
  int_row(S, u"all_phrase",       0,  read_all_phrase, write_check<&TfMain::cbAllPhrase>, kIn),
  int_row(S, u"MaxSample",        5,  read_spin<&TfMain::ud_max_sample>, write_spin<&TfMain::ud_max_sample>, kIn),
  int_row(S, u"all_sample",       0,  read_all_sample, write_check<&TfMain::cbAllSample>, kIn),
  int_row(S, u"his_max_rus",      30, read_spin<&TfMain::ud_his_max_rus>, write_spin<&TfMain::ud_his_max_rus>, kIn),
  int_row(S, u"his_max_jpn",      30, read_spin<&TfMain::ud_his_max_jpn>, write_spin<&TfMain::ud_his_max_jpn>, kIn),
  int_row(S, u"his_max_yomi",     30, read_spin<&TfMain::ud_his_max_yomi>, write_spin<&TfMain::ud_his_max_yomi>, kIn),
  int_row(S, u"font_size",        10, read_spin<&TfMain::ud_font_size>, write_spin<&TfMain::ud_font_size>, WriteAt::kInOrderThenHeld),
  text_row(S, u"UserName",        u"", read_text_field<&TfMain::user_name>, write_text_field<&TfMain::user_name>, kIn),
  text_row(S, u"ul_file",         u"", read_text_field<&TfMain::ul_file>, write_text_field<&TfMain::ul_file>, kIn),
  int_row(S, u"ul_change",        0,  read_field<&TfMain::ul_change>, write_field<&TfMain::ul_change>, kIn),
  int_row(S, u"snd_continue",     0,  read_check_one<&TfMain::cb_snd_continue>, write_check<&TfMain::cb_snd_continue>, kIn),
  int_row(S, u"snd_wd_hist",      0,  read_check_nonzero<&TfMain::cb_snd_wd_hist>, write_check<&TfMain::cb_snd_wd_hist>, kIn),
  int_row(S, u"snd_tr_hist",      0,  read_check_nonzero<&TfMain::cb_snd_tr_hist>, write_check<&TfMain::cb_snd_tr_hist>, kIn),
  int_row(S, u"snd_random",       0,  (read_radio2_nonzero<&TfMain::rb_snd_random0, &TfMain::rb_snd_random1>), (write_radio2_second<&TfMain::rb_snd_random0, &TfMain::rb_snd_random1>), kIn),
  int_row(S, u"snd_repeat",       1,  read_spin<&TfMain::ud_snd_repeat>, write_spin<&TfMain::ud_snd_repeat>, kIn),
  int_row(S, u"snd_int",          2,  read_spin<&TfMain::ud_snd_int>, write_spin<&TfMain::ud_snd_int>, kIn),
  int_row(S, u"snd_order",        0,  (read_radio2_one<&TfMain::rb_snd_order0, &TfMain::rb_snd_order1>), (write_radio2_second<&TfMain::rb_snd_order0, &TfMain::rb_snd_order1>), kIn),
  int_row(S, u"snd_wd_repeat",    1,  read_spin<&TfMain::ud_snd_wd_repeat>, write_spin<&TfMain::ud_snd_wd_repeat>, kIn),
  int_row(S, u"snd_wd_int",       3,  read_spin<&TfMain::ud_snd_wd_int>, write_spin<&TfMain::ud_snd_wd_int>, kIn),
  int_row(S, u"snd_pause",        2,  read_spin<&TfMain::ud_snd_pause>, write_spin<&TfMain::ud_snd_pause>, kIn),
  int_row(S, u"snd_tr_repeat",    1,  read_spin<&TfMain::ud_snd_tr_repeat>, write_spin<&TfMain::ud_snd_tr_repeat>, kIn),
  int_row(S, u"snd_tr_int",       3,  read_spin<&TfMain::ud_snd_tr_int>, write_spin<&TfMain::ud_snd_tr_int>, kIn),
  int_row(S, u"snd_tr_item",      0,  (read_radio2_nonzero<&TfMain::rb_snd_tr_item0, &TfMain::rb_snd_tr_item1>), (write_radio2_second<&TfMain::rb_snd_tr_item0, &TfMain::rb_snd_tr_item1>), kIn),
  int_row(S, u"snd_tr_order",     0,  (read_radio2_nonzero<&TfMain::rb_snd_tr_order0, &TfMain::rb_snd_tr_order1>), (write_radio2_second<&TfMain::rb_snd_tr_order0, &TfMain::rb_snd_tr_order1>), kIn),
  int_row(S, u"snd_tr_n",         2,  read_spin<&TfMain::ud_snd_tr_n>, write_spin<&TfMain::ud_snd_tr_n>, kIn),
  int_row(S, u"MainHeight",       473, read_main_height, write_main_height, kIn),
  int_row(S, u"MainWidth",        333, read_main_width, write_main_width, kIn),
  text_row(S, u"NumbDisp",        u"ON", read_caption<&TfMain::bNumDisp>, write_caption<&TfMain::bNumDisp>, kIn),
  int_row(S, u"pred",             1,  read_check_nonzero<&TfMain::cb_pred>, write_check<&TfMain::cb_pred>, kIn),
  int_row(S, u"Keyboard",         3,  read_field<&TfMain::kb_page>, write_keyboard, kIn),
  int_row(M, u"OSLanguageMode",   0,  read_os_lang_mode, (write_radio2_second<&TfMain::rbOSLangMode0, &TfMain::rbOSLangMode1>), kIn),
  text_row(S, u"TutorHeight",     u"478", read_caption<&TfMain::lTutorHeight>, write_caption<&TfMain::lTutorHeight>, WriteAt::kAfterTutor),
  text_row(S, u"TutorWidth",      u"328", read_caption<&TfMain::lTutorWidth>, write_caption<&TfMain::lTutorWidth>, WriteAt::kAfterTutor),
};
// clang-format on

void read_one(TfMain& m, TRegIniFile& reg, const Setting& s) {
  // Tests the pointer, not the text, so an empty default still makes a text row.
  if (s.default_text != nullptr) {
    s.read_text(m, reg.ReadString(s.section, s.name, s.default_text));
  } else {
    s.read_int(m, reg.ReadInteger(s.section, s.name, s.default_int));
  }
}

void write_one(TfMain& m, TRegIniFile& reg, const Setting& s) {
  // The same test as in read_one, so that a value is written in the type it is read with.
  if (s.default_text != nullptr) {
    reg.WriteString(s.section, s.name, s.write_text(m));
  } else {
    reg.WriteInteger(s.section, s.name, s.write_int(m));
  }
}

// Scans the whole table, so rows with the same mark keep their table order among themselves:
// UserDic before UserDicUse, TutorHeight before TutorWidth.
void write_rows_at(TfMain& m, TRegIniFile& reg, WriteAt at) {
  for (const Setting& s : kSettings) {
    if (s.write_at == at) write_one(m, reg, s);
  }
}

}  // namespace

void settings_read(TfMain& m, TRegIniFile& reg) {
  // The order matters, because checking a button can run a handler that touches another row's
  // controls. PhraseList comes before all_phrase and all_sample: its handlers enable or disable
  // the count edits and labels, and the two later rows then set them from their own values.
  for (const Setting& s : kSettings) read_one(m, reg, s);
}

// FormClose calls this between BeginUpdate and EndUpdate on the same registry object, so the
// values written here reach the file together with the tutor's size.
void settings_write(TfMain& m, TRegIniFile& reg) {
  for (const Setting& s : kSettings) {
    // Held rows and the tutor rows are skipped when the loop reaches them. UserDic and UserDicUse
    // are thus passed over near the top of the table.
    if (s.write_at == WriteAt::kInOrder || s.write_at == WriteAt::kInOrderThenHeld) write_one(m, reg, s);
    // At font_size the row itself is written first, then UserDic and UserDicUse, and the loop goes
    // on with UserName. Exactly one row may carry this mark: with none the held rows would never
    // be saved, with two they would be written twice.
    if (s.write_at == WriteAt::kInOrderThenHeld) write_rows_at(m, reg, WriteAt::kHeld);
  }
}

// Must run after the tutor window's close handler has filled the two labels; called earlier, it
// would save the size that the labels held before.
void settings_write_tutor_size(TfMain& m, TRegIniFile& reg) { write_rows_at(m, reg, WriteAt::kAfterTutor); }

int keyboard_page_shown(const TfMain& m) {
  // Without the window there is nothing to ask, so the page read at start-up or stored by the last
  // save is kept and saved again unchanged.
  if (fKeyboard == nullptr) return m.kb_page;
  TTabSheet* page = fKeyboard->PageControl1->ActivePage();
  if (page == fKeyboard->ts_ru) return 0;
  if (page == fKeyboard->ts_jp) return 1;
  // Reached for any page other than the Russian and kana ones. The two Latin states share one
  // page, so the caption of the toggle key has to tell them apart; changing that caption or
  // kToggleLatin alone would turn a 2 into a 3.
  return fKeyboard->b_e_zER->Caption() == kToggleLatin ? 2 : 3;
}
