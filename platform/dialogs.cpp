// The dialog service, the scripted one for tests, and the dialogs that go through it.
#include "platform/dialogs.h"

#include <cstdio>

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "platform/forms.h"
#include "platform/qt_bridge.h"

namespace {

// clang-format off
// MessageBox buttons (low four bits of the flags): the buttons shown, with the answer each gives.
struct BoxButton { QMessageBox::StandardButton qt; int id; };
// Rows with fewer than three buttons leave the other slots zeroed, and an id of 0 marks the end of
// the list.
struct BoxLayout { int flags; BoxButton buttons[3]; };
// The first row doubles as the fallback of box_layout. A button's position in its row is the
// number that the default-button bits of the flags select.
const BoxLayout kBoxLayouts[] = {
  {MB_OK,               {{QMessageBox::Ok, IDOK}}},
  {MB_OKCANCEL,         {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}},
  {MB_ABORTRETRYIGNORE, {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}}},
  {MB_YESNOCANCEL,      {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}}},
  {MB_YESNO,            {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}},
  {MB_RETRYCANCEL,      {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}},
};
// MessageDlg buttons: bit, Qt button, modal result.
struct DlgButton { TMsgDlgButtons bit; QMessageBox::StandardButton qt; int result; };
// Read in both directions by message_dlg: from bit to Qt button when the box is built, and from
// the pressed button to the modal result afterwards.
const DlgButton kDlgButtons[] = {
  {mbYes,    QMessageBox::Yes,    mrYes},
  {mbNo,     QMessageBox::No,     mrNo},
  {mbOK,     QMessageBox::Ok,     mrOk},
  {mbCancel, QMessageBox::Cancel, mrCancel},
  {mbAbort,  QMessageBox::Abort,  mrAbort},
  {mbRetry,  QMessageBox::Retry,  mrRetry},
  {mbIgnore, QMessageBox::Ignore, mrIgnore},
};
// MessageDlg types: caption and icon.
struct DlgType { TMsgDlgType type; const char16_t* caption; QMessageBox::Icon icon; };
// dlg_type falls back to index 4, the mtCustom row, so a row added before it would change the
// fallback.
const DlgType kDlgTypes[] = {
  {mtWarning,      u"Warning",     QMessageBox::Warning},
  {mtError,        u"Error",       QMessageBox::Critical},
  {mtInformation,  u"Information", QMessageBox::Information},
  {mtConfirmation, u"Confirm",     QMessageBox::Question},
  {mtCustom,       u"",            QMessageBox::NoIcon},
};
// clang-format on

const BoxLayout& box_layout(int flags) {
  for (const BoxLayout& l : kBoxLayouts) {
    // The mask drops the icon and default-button bits: MB_YESNO | MB_ICONQUESTION is 0x24, which
    // leaves 4 and finds the MB_YESNO row.
    if (l.flags == (flags & 0x0F)) return l;
  }
  return kBoxLayouts[0];
}

QMessageBox::Icon box_icon(int flags) {
  switch (flags & 0xF0) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

const DlgType& dlg_type(TMsgDlgType type) {
  for (const DlgType& t : kDlgTypes) {
    if (t.type == type) return t;
  }
  return kDlgTypes[4];
}

// "Text files (*.txt)|*.txt|All|*.*" as Qt writes a filter list.
QString qt_filter(const UnicodeString& filter) {
  QStringList parts = ToQ(filter).split(QChar(u'|'));
  QStringList out;
  // Caption and patterns come in pairs, so a last caption without patterns is dropped. An empty
  // filter splits into one part and gives an empty result. "Text|*.txt|Code|*.h;*.c" becomes "Text
  // (*.txt);;Code (*.h *.c)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QChar(u';'), QChar(u' '));
    out << parts[i] + QStringLiteral(" (") + patterns + QStringLiteral(")");
  }
  return out.join(QStringLiteral(";;"));
}

// The real dialogs: modal windows of the toolkit, every text shown as plain text.
class QtDialogs : public DialogService {
 public:
  DialogAnswer Show(const DialogRequest& r) override {
    // Without a screen (a headless run) nobody could answer: the dialog must not wait.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
      std::fprintf(stderr, "dialog without a screen: %s\n", UnicodeToUtf8(r.text).c_str());
      // The same answer as a scripted dialog with nothing queued, so callers see one behaviour in
      // both cases.
      return ScriptedDialogs::CautiousAnswer(r);
    }
    // A close of the main window meanwhile ends the dialog as Escape would.
    NestedLoop nested([] {
      // The cast gives null when no modal widget is open or when it is not a dialog, and then
      // nothing happens.
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    // `nested` is destroyed only after the returned call has finished, so it spans the dialog's
    // whole run.
    switch (r.kind) {
      case TDialogKind::Message:
      case TDialogKind::MessageBox: return message_box(r);
      case TDialogKind::MessageDlg: return message_dlg(r);
      case TDialogKind::InputBox: return input_box(r);
      case TDialogKind::OpenFile:
      case TDialogKind::SaveFile: return file_dialog(r);
    }
    // Each enumerator returns above; only a value outside the enum gets here, with button 0 and
    // not accepted.
    return {};
  }

 private:
  // The box has no parent, so Qt will not delete it: the caller owns it, and both callers hold it
  // in a unique_ptr.
  static QMessageBox* make_box(const DialogRequest& r, QMessageBox::Icon icon) {
    auto* box = new QMessageBox(icon, ToQ(r.caption), ToQ(r.text));
    // By default Qt guesses the format from the content, and a message containing tags could be
    // drawn as rich text.
    box->setTextFormat(Qt::PlainText);
    return box;
  }

  static DialogAnswer message_box(const DialogRequest& r) {
    std::unique_ptr<QMessageBox> box(make_box(r, box_icon(r.flags)));
    const BoxLayout& layout = box_layout(r.kind == TDialogKind::Message ? MB_OK : r.flags);
    int count = 0;
    for (const BoxButton& b : layout.buttons) {
      if (b.id == 0) break;
      box->addButton(b.qt);
      ++count;
    }
    // Bits 8 and 9 hold the default button, counted from 0. MB_YESNO with MB_DEFBUTTON3 (0x200)
    // gives 2, which is cut to 1, the No button. The limit also keeps the index off the zeroed
    // slots.
    int default_index = std::min((r.flags >> 8) & 0x3, count - 1);
    box->setDefaultButton(layout.buttons[default_index].qt);
    auto pressed = static_cast<QMessageBox::StandardButton>(box->exec());
    DialogAnswer a;
    // Stands when exec() returns no button of the layout, as after a reject() from the nested
    // loop's callback.
    a.button = ScriptedDialogs::CautiousAnswer(r).button;
    for (const BoxButton& b : layout.buttons) {
      // The id test matters: a zeroed slot holds Qt's NoButton, which is 0, the same value a
      // rejected dialog returns. Without it that slot would replace the cautious answer with 0.
      if (b.id && b.qt == pressed) a.button = b.id;
    }
    return a;
  }

  static DialogAnswer message_dlg(const DialogRequest& r) {
    std::unique_ptr<QMessageBox> box(make_box(r, dlg_type(r.dlg_type).icon));
    for (const DlgButton& b : kDlgButtons) {
      if (r.buttons & b.bit) box->addButton(b.qt);
    }
    auto pressed = static_cast<QMessageBox::StandardButton>(box->exec());
    DialogAnswer a = ScriptedDialogs::CautiousAnswer(r);
    // Searches the whole table, not just the requested bits: with no buttons requested Qt adds an
    // OK button itself, and that still maps to mrOk.
    for (const DlgButton& b : kDlgButtons) {
      if (b.qt == pressed) a.button = b.result;
    }
    return a;
  }

  static DialogAnswer input_box(const DialogRequest& r) {
    QInputDialog dialog;
    dialog.setWindowTitle(ToQ(r.caption));
    dialog.setLabelText(ToQ(r.text));
    dialog.setTextValue(ToQ(r.default_text));
    // The prompt is plain text, never markup.
    for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    bool ok = dialog.exec() == QDialog::Accepted;
    QString text = dialog.textValue();
    DialogAnswer a;
    a.accepted = ok;
    a.button = ok ? IDOK : IDCANCEL;
    // On Cancel the text offered at the start goes back, not what was typed before cancelling.
    a.text = ok ? FromQ(text) : r.default_text;
    return a;
  }

  static DialogAnswer file_dialog(const DialogRequest& r) {
    QString dir = ToQ(r.initial_dir);
    // Qt takes one path for both the folder and the preselected name: "/data" and "a.txt" become
    // "/data/a.txt".
    if (!r.default_text.empty()) dir = dir.isEmpty() ? ToQ(r.default_text) : dir + QChar(u'/') + ToQ(r.default_text);
    QStringList files;
    if (r.kind == TDialogKind::SaveFile) {
      QString f = QFileDialog::getSaveFileName(nullptr, ToQ(r.caption), dir, qt_filter(r.filter));
      // Qt returns an empty name on Cancel. Leaving it out keeps the list empty, and acceptance is
      // derived from that below.
      if (!f.isEmpty()) files << f;
    } else if (r.multi_select) {
      files = QFileDialog::getOpenFileNames(nullptr, ToQ(r.caption), dir, qt_filter(r.filter));
    } else {
      QString f = QFileDialog::getOpenFileName(nullptr, ToQ(r.caption), dir, qt_filter(r.filter));
      if (!f.isEmpty()) files << f;
    }
    DialogAnswer a;
    a.accepted = !files.isEmpty();
    a.button = a.accepted ? IDOK : IDCANCEL;
    for (const QString& f : files) a.files.push_back(FromQ(f));
    return a;
  }
};

// Holds no state and creates its widgets only inside Show, so it can be constructed before the
// QApplication exists.
QtDialogs g_qt_dialogs;
DialogService* g_service = nullptr;
ScriptedDialogs* g_test_dialogs = nullptr;

}  // namespace

DialogService& CurrentDialogService() {
  if (g_service) return *g_service;
  if (g_test_dialogs) return *g_test_dialogs;
  return g_qt_dialogs;
}
// Only the pointer is kept, so the service must outlive its use here or be replaced first.
void SetDialogService(DialogService* service) { g_service = service; }

ScriptedDialogs* TestDialogs() { return g_test_dialogs; }
// Has no effect on which service is used while one is installed through SetDialogService, since
// that one is looked up first.
void SetTestDialogs(ScriptedDialogs* dialogs) { g_test_dialogs = dialogs; }

// ---- ScriptedDialogs ----

DialogAnswer ScriptedDialogs::CautiousAnswer(const DialogRequest& r) {
  // `accepted` stays false in every case below, so InputQuery and TOpenDialog::run take this
  // answer as a cancel.
  DialogAnswer a;
  switch (r.kind) {
    case TDialogKind::Message: a.button = IDOK; break;
    case TDialogKind::MessageBox:
      switch (r.flags & 0x0F) {
        case MB_OK: a.button = IDOK; break;
        case MB_ABORTRETRYIGNORE: a.button = IDABORT; break;
        case MB_YESNO: a.button = IDNO; break;
        default: a.button = IDCANCEL; break;
      }
      break;
    case TDialogKind::MessageDlg:
      // The order of the tests decides for mixed sets: mbYesNoCancel gives mrCancel, while mbYesNo
      // gives mrNo.
      if (r.buttons & mbCancel) a.button = mrCancel;
      else if (r.buttons & mbNo) a.button = mrNo;
      else if (r.buttons & mbAbort) a.button = mrAbort;
      else a.button = mrOk;
      break;
    case TDialogKind::InputBox:
      a.button = IDCANCEL;
      a.text = r.default_text;
      break;
    case TDialogKind::OpenFile:
    case TDialogKind::SaveFile: a.button = IDCANCEL; break;
  }
  return a;
}

DialogAnswer ScriptedDialogs::Show(const DialogRequest& request) {
  shown_.push_back(request);
  if (answers_.empty()) return CautiousAnswer(request);
  // Answers are matched by order alone, not by kind: one queued for a dialog that did not appear
  // goes to the next dialog shown.
  DialogAnswer a = answers_.front();
  answers_.pop_front();
  // A cancel queued for an input box gives back the default text.
  if (request.kind == TDialogKind::InputBox && !a.accepted) a.text = request.default_text;
  return a;
}

void ScriptedDialogs::AnswerButton(int button) {
  DialogAnswer a;
  a.button = button;
  // InputQuery looks at this flag and not at the button. IDOK queued this way for an input box is
  // accepted with an empty text; AnswerText supplies one.
  a.accepted = button == IDOK || button == IDYES;
  answers_.push_back(a);
}

void ScriptedDialogs::AnswerText(const UnicodeString& text) {
  DialogAnswer a;
  a.button = IDOK;
  a.text = text;
  a.accepted = true;
  answers_.push_back(a);
}

void ScriptedDialogs::AnswerCancel() {
  DialogAnswer a;
  a.button = IDCANCEL;
  answers_.push_back(a);
}

void ScriptedDialogs::AnswerFiles(const std::vector<UnicodeString>& files) {
  DialogAnswer a;
  a.button = IDOK;
  a.files = files;
  // An empty list acts as a cancel, as in the real file dialog.
  a.accepted = !files.empty();
  answers_.push_back(a);
}

std::vector<UnicodeString> ScriptedDialogs::ShownTexts() const {
  std::vector<UnicodeString> texts;
  for (const DialogRequest& r : shown_) texts.push_back(r.text);
  return texts;
}

void ScriptedDialogs::Reset() {
  answers_.clear();
  shown_.clear();
}

// ---- the dialog routines ----

void ShowMessage(const UnicodeString& text) {
  DialogRequest r;
  r.kind = TDialogKind::Message;
  // Application is dereferenced here, so it must be set before the first message is shown.
  r.caption = Application->Title();
  r.text = text;
  CurrentDialogService().Show(r);
}

int MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int) {
  DialogRequest r;
  r.kind = TDialogKind::MessageDlg;
  r.caption = dlg_type(type).caption;
  r.text = text;
  r.dlg_type = type;
  r.buttons = buttons;
  return CurrentDialogService().Show(r).button;
}

bool InputQuery(const UnicodeString& caption, const UnicodeString& prompt, UnicodeString& value) {
  DialogRequest r;
  r.kind = TDialogKind::InputBox;
  r.caption = caption;
  r.text = prompt;
  r.default_text = value;
  DialogAnswer a = CurrentDialogService().Show(r);
  if (!a.accepted) return false;
  value = a.text;
  return true;
}

UnicodeString InputBox(const UnicodeString& caption, const UnicodeString& prompt, const UnicodeString& default_text) {
  // InputQuery writes through its reference, so it gets a copy that it may change.
  UnicodeString value = default_text;
  return InputQuery(caption, prompt, value) ? value : default_text;
}

// ---- TOpenDialog / TSaveDialog ----

TOpenDialog::TOpenDialog(TComponent* owner, const UnicodeString& name) : TComponent(owner, name) {}
TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::run(TDialogKind kind) {
  DialogRequest r;
  r.kind = kind;
  r.caption = title_;
  r.filter = filter_;
  r.initial_dir = initial_dir_;
  r.default_text = file_name_;
  r.multi_select = (options_ & ofAllowMultiSelect) != 0;
  DialogAnswer a = CurrentDialogService().Show(r);
  // An answer can be accepted yet hold no files, such as a queued IDOK button. Testing both keeps
  // front() below off an empty vector, and returning before Clear() preserves the previous choice.
  if (!a.accepted || a.files.empty()) return false;
  files_.Clear();
  for (const UnicodeString& f : a.files) files_.Add(f);
  file_name_ = a.files.front();
  return true;
}

bool TOpenDialog::Execute() { return run(TDialogKind::OpenFile); }

TSaveDialog::TSaveDialog(TComponent* owner, const UnicodeString& name) : TOpenDialog(owner, name) {}

bool TSaveDialog::Execute() {
  if (!run(TDialogKind::SaveFile)) return false;
  // A copy, because SetFileName below changes the string that FileName() refers to.
  UnicodeString name = FileName();
  size_t slash = name.find_last_of(u'/');
  size_t dot = name.find_last_of(u'.');
  // A dot counts only after the last slash: in "/data.v1/report" the dot is at 5 and the slash at
  // 8, so the name has no extension.
  bool has_ext = dot != UnicodeString::npos && (slash == UnicodeString::npos || dot > slash);
  if (!has_ext && !DefaultExt().empty()) {
    UnicodeString ext = DefaultExt();
    // Accepts the extension with or without its dot: "txt" and ".txt" both turn "report" into
    // "report.txt".
    if (ext.front() == u'.') ext.erase(0, 1);
    SetFileName(name + u"." + ext);
    // run() stored the name without extension in the list too, so it is refilled to agree with
    // FileName().
    Files().Clear();
    Files().Add(FileName());
  }
  return true;
}
