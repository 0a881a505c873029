// Message, question and input dialogs, open and save dialogs, and the one dialog service they all
// go through. Every text a dialog shows is plain text.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/classes.h"

// What kind of dialog was asked for.
enum class TDialogKind { Message, MessageBox, MessageDlg, InputBox, OpenFile, SaveFile };

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
using enum TMsgDlgType;
// Buttons of MessageDlg, as a bit set.
using TMsgDlgButtons = uint32_t;
// clang-format off
// name                      bit
constexpr TMsgDlgButtons mbYes    = 1u << 0;
constexpr TMsgDlgButtons mbNo     = 1u << 1;
constexpr TMsgDlgButtons mbOK     = 1u << 2;
constexpr TMsgDlgButtons mbCancel = 1u << 3;
constexpr TMsgDlgButtons mbAbort  = 1u << 4;
constexpr TMsgDlgButtons mbRetry  = 1u << 5;
constexpr TMsgDlgButtons mbIgnore = 1u << 6;
constexpr TMsgDlgButtons mbYesNo       = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel    = mbOK | mbCancel;
// clang-format on

// One dialog as asked for: everything it would show.
struct DialogRequest {
  TDialogKind kind = TDialogKind::Message;
  UnicodeString caption;
  UnicodeString text;            // message, or the input box's prompt
  int flags = 0;                 // MessageBox: MB_ flags
  TMsgDlgType dlg_type = TMsgDlgType::mtInformation;  // MessageDlg
  TMsgDlgButtons buttons = 0;    // MessageDlg
  UnicodeString default_text;    // InputBox: the text offered; file dialogs: the file name
  UnicodeString filter;          // file dialogs
  UnicodeString initial_dir;     // file dialogs
  bool multi_select = false;     // open dialog
};

// The user's answer to one dialog.
struct DialogAnswer {
  int button = 0;                     // IDOK, IDYES … / mrOk, mrYes …
  UnicodeString text;                 // InputBox: the text entered
  std::vector<UnicodeString> files;   // file dialogs: the chosen files, full paths
  bool accepted = false;              // InputBox and file dialogs: OK rather than Cancel
};

// Shows dialogs and returns the user's answer. The application holds one; tests install a scripted
// one.
class DialogService {
 public:
  virtual ~DialogService() = default;
  virtual DialogAnswer Show(const DialogRequest& request) = 0;
};

// The service in use: the one installed, else the test main's scripted one, else the real, modal
// one (which, on a headless display where nobody can answer, gives the cautious answer at once).
DialogService& CurrentDialogService();
// Installs `service` (not owned) in place of the current one; nullptr goes back to the default.
void SetDialogService(DialogService* service);

// A dialog service for tests: answers are queued in order and each dialog takes the next one;
// every dialog shown is recorded in order. A dialog with no answer queued never blocks: it is
// recorded and gets the cautious answer, the one Escape gives: No for Yes/No, Cancel where there
// is one, OK for a plain message, the default text for an input box, no file for file dialogs.
class ScriptedDialogs : public DialogService {
 public:
  DialogAnswer Show(const DialogRequest& request) override;

  // Queue one answer: a button (IDYES, IDNO, IDOK, IDCANCEL, or mrYes … for MessageDlg).
  void AnswerButton(int button);
  // Queue the text typed into an input box (OK).
  void AnswerText(const UnicodeString& text);
  // Queue Cancel for an input box or file dialog.
  void AnswerCancel();
  // Queue the files chosen in a file dialog.
  void AnswerFiles(const std::vector<UnicodeString>& files);
  void AnswerFile(const UnicodeString& file) { AnswerFiles({file}); }

  const std::vector<DialogRequest>& Shown() const { return shown_; }
  // The texts of every dialog shown, in order.
  std::vector<UnicodeString> ShownTexts() const;
  int PendingAnswers() const { return static_cast<int>(answers_.size()); }
  // Forgets what was shown and what is queued.
  void Reset();

  // The answer a dialog gets with nothing queued.
  static DialogAnswer CautiousAnswer(const DialogRequest& request);

 private:
  std::deque<DialogAnswer> answers_;
  std::vector<DialogRequest> shown_;
};

// The scripted service that the test main installs (nullptr outside tests).
ScriptedDialogs* TestDialogs();
void SetTestDialogs(ScriptedDialogs* dialogs);

// A plain message with an OK button, captioned with the application's title.
void ShowMessage(const UnicodeString& text);
// A message with an icon of its type and the given buttons; returns mrYes, mrNo, mrOk, mrCancel …
int MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int help_context = 0);
// An input box: returns the text entered, or `default_text` on Cancel.
UnicodeString InputBox(const UnicodeString& caption, const UnicodeString& prompt, const UnicodeString& default_text);
// As InputBox, but tells OK (true, `value` set) from Cancel (false, `value` unchanged).
bool InputQuery(const UnicodeString& caption, const UnicodeString& prompt, UnicodeString& value);

// Option bits of the file dialogs.
enum TOpenOption : uint32_t {
  ofOverwritePrompt = 1u << 0,
  ofAllowMultiSelect = 1u << 1,
  ofFileMustExist = 1u << 2,
  ofPathMustExist = 1u << 3,
  ofHideReadOnly = 1u << 4,
};

// A file chooser. Filter is "Caption|*.ext|Caption|*.a;*.b"; FilterIndex counts from 1. Execute()
// shows it through the dialog service: true with FileName() (and Files()) set when a file was
// chosen, false on Cancel with FileName() unchanged.
class TOpenDialog : public TComponent {
 public:
  TOpenDialog(TComponent* owner, const UnicodeString& name);
  ~TOpenDialog() override;
  virtual bool Execute();

  const UnicodeString& FileName() const { return file_name_; }
  void SetFileName(const UnicodeString& name) { file_name_ = name; }
  const UnicodeString& Filter() const { return filter_; }
  void SetFilter(const UnicodeString& filter) { filter_ = filter; }
  int FilterIndex() const { return filter_index_; }
  void SetFilterIndex(int index) { filter_index_ = index; }
  const UnicodeString& InitialDir() const { return initial_dir_; }
  void SetInitialDir(const UnicodeString& dir) { initial_dir_ = dir; }
  const UnicodeString& DefaultExt() const { return default_ext_; }
  void SetDefaultExt(const UnicodeString& ext) { default_ext_ = ext; }
  const UnicodeString& Title() const { return title_; }
  void SetTitle(const UnicodeString& title) { title_ = title; }
  uint32_t Options() const { return options_; }
  void SetOptions(uint32_t options) { options_ = options; }
  TStrings& Files() { return files_; }

 protected:
  bool run(TDialogKind kind);

 private:
  UnicodeString file_name_;
  UnicodeString filter_;
  int filter_index_ = 1;
  UnicodeString initial_dir_;
  UnicodeString default_ext_;
  UnicodeString title_;
  uint32_t options_ = ofHideReadOnly;
  TStringList files_;
};

// A file chooser for a file to write; a chosen name without extension gets DefaultExt().
class TSaveDialog : public TOpenDialog {
 public:
  TSaveDialog(TComponent* owner, const UnicodeString& name);
  bool Execute() override;
};
