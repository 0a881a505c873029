// Forms (top-level windows), the application that creates them and runs the event loop, and the
// screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/exceptions.h"

class TMainMenu;
class FormBridge;
class NestedLoop;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using enum TCloseAction;

// Modal results: the button that closed a modal form or a dialog.
// clang-format off
// name                 value
constexpr int mrNone   = 0;
constexpr int mrOk     = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort  = 3;
constexpr int mrRetry  = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes    = 6;
constexpr int mrNo     = 7;
// clang-format on

enum class TPosition { poDesigned, poDefault, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
using enum TPosition;
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
using enum TWindowState;
enum class TFormStyle { fsNormal, fsStayOnTop };
using enum TFormStyle;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// A top-level window. A form class derives from TForm, makes its controls in its constructor and
// sets its handlers; the application then runs OnCreate (see TApplication::CreateForm).
// Closing: Close() asks OnCloseQuery, then OnClose with the action caHide (the main form's close ends
// the program); caNone keeps it open, caHide hides it, caFree hides it and destroys it later.
//
// Every way of closing the main form (Close(), the window's close button, the desktop's request at
// log-out) is this one Close(), and it ends the program once: OnCloseQuery may refuse (then nothing
// changes); a modal form, a dialog or a wait (WaitWithEvents, ProcessMessages) running at that
// moment is ended first, and OnClose runs when the handler that opened it has returned, so that no
// handler goes on over a closed program. A close of the main form while the program is ending
// already does nothing.
class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner, const UnicodeString& name = u"");
  ~TForm() override;

  UnicodeString Caption() const override;
  void SetCaption(const UnicodeString& caption) override;
  int ClientWidth() const override;
  int ClientHeight() const override;
  QWidget* ContainerWidget() const override;

  // Show() shows the form without blocking and brings it to the front; Hide() hides it.
  void SetVisible(bool visible) override;
  // Shows the form and runs events until ModalResult is set or the form closes; returns the result
  // (mrCancel when closed otherwise).
  // While the program is ending (TApplication::Terminated) it shows nothing and gives mrCancel.
  int ShowModal();
  void Close();
  void Release();
  bool Active() const;
  bool Modal() const { return modal_; }

  int ModalResult() const { return modal_result_; }
  void SetModalResult(int result);

  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  TWindowState WindowState() const;
  void SetWindowState(TWindowState state);
  TFormStyle FormStyle() const { return form_style_; }
  void SetFormStyle(TFormStyle style);
  bool KeyPreview() const { return key_preview_; }
  void SetKeyPreview(bool on) { key_preview_ = on; }
  TWinControl* ActiveControl() const;
  void SetActiveControl(TWinControl* control);
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);

  // Writes what the form shows now to a PNG file; false when it cannot be written.
  bool GrabToPng(const std::string& path);

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

 protected:
  void Resized() override;
  void FontChanged() override;

 private:
  friend class TApplication;
  friend class FormBridge;
  friend class NestedLoop;

  // Close() without the re-entry guard; true when the form went (hidden, freed, or for the main form
  // the program ended or is about to once the running nested loops have ended).
  bool close_form();
  // OnClose and what its action asks for; true when the form went.
  bool finish_close();

  std::unique_ptr<FormBridge> form_bridge_;
  bool modal_ = false;
  int modal_result_ = mrNone;
  bool closing_ = false;
  bool key_preview_ = false;
  TPosition position_ = TPosition::poDesigned;
  TFormStyle form_style_ = TFormStyle::fsNormal;
  TMainMenu* menu_ = nullptr;
};

// Runs a modal form in place of the real modal loop (tests install one so that ShowModal never
// waits for a user): it gets the shown form and returns its modal result.
using ModalRunner = std::function<int(TForm& form)>;
void SetModalRunner(ModalRunner runner);

// The form that holds `control` (the control itself when it is a form), or nullptr.
TForm* GetParentForm(TControl* control);

// Message-box flags and answers, with the platform's numbers.
// clang-format off
// name                         value
constexpr int MB_OK               = 0x00;
constexpr int MB_OKCANCEL         = 0x01;
constexpr int MB_ABORTRETRYIGNORE = 0x02;
constexpr int MB_YESNOCANCEL      = 0x03;
constexpr int MB_YESNO            = 0x04;
constexpr int MB_RETRYCANCEL      = 0x05;
constexpr int MB_ICONHAND         = 0x10;
constexpr int MB_ICONERROR        = 0x10;
constexpr int MB_ICONSTOP         = 0x10;
constexpr int MB_ICONQUESTION     = 0x20;
constexpr int MB_ICONEXCLAMATION  = 0x30;
constexpr int MB_ICONWARNING      = 0x30;
constexpr int MB_ICONASTERISK     = 0x40;
constexpr int MB_ICONINFORMATION  = 0x40;
constexpr int MB_DEFBUTTON1       = 0x000;
constexpr int MB_DEFBUTTON2       = 0x100;
constexpr int MB_DEFBUTTON3       = 0x200;
constexpr int IDOK     = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT  = 3;
constexpr int IDRETRY  = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES    = 6;
constexpr int IDNO     = 7;
// clang-format on

// The application: starts the toolkit, creates forms in order, runs the loop, shows exceptions.
class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Starts the toolkit (once; later calls do nothing). Tests run it with QT_QPA_PLATFORM=offscreen.
  void Initialize(int& argc, char** argv);
  // Starts the toolkit with no arguments when nothing has started it yet.
  void Initialize();
  bool Initialized() const;

  // Constructs a form of class T owned by the application, stores it in `reference` and then runs
  // its OnCreate handler to its end, before returning. The first form created is the main form.
  // An exception escaping OnCreate is shown and creation goes on.
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T(this);
    form_created(reference);
  }

  // Shows the main form and paints it at once, handling no input yet (the program shows its main
  // window as soon as it is ready and makes the windows it opens later while it shows).
  void ShowMainFormNow();
  // Shows the main form and handles events until the main form closes (or Terminate()).
  void Run();
  // Ends the loop of Run (at once when it is running; Run then does not start it).
  void Terminate();
  // True from the moment the main form's close was granted: a handler that waits in a loop of its
  // own (WaitWithEvents, ProcessMessages) stops waiting and returns then, and the program ends
  // after it.
  bool Terminated() const { return close_state_ != CloseState::open; }
  // Handles the events waiting now, then returns. A handler that calls it in a loop checks
  // Terminated() after each call.
  void ProcessMessages();

  TForm* MainForm() const { return main_form_; }
  // The caption of plain message dialogs (ShowMessage).
  const UnicodeString& Title() const { return title_; }
  void SetTitle(const UnicodeString& title) { title_ = title; }
  bool ShowMainForm() const { return show_main_form_; }
  void SetShowMainForm(bool on) { show_main_form_ = on; }

  // A modal message box through the dialog service: returns IDOK, IDCANCEL, IDYES, IDNO …
  int MessageBox(const UnicodeString& text, const UnicodeString& caption, int flags = MB_OK);

  // Runs `handler` as an event: an exception that escapes it is shown and never passes on.
  void Dispatch(const std::function<void()>& handler);
  // Shows the exception being handled now (call inside a catch block): a platform Exception with
  // its message, anything else with an empty message.
  void HandleException(TObject* Sender = nullptr);
  void ShowException(const Exception& e);

  // The forms created so far, in creation order.
  const std::vector<TForm*>& Forms() const { return forms_; }

 private:
  friend class TForm;
  void form_created(TForm* form);
  // A form destroyed by anyone leaves the application's lists.
  void form_destroyed(TForm* form);

  // The main form's close: granted (running, or waiting for the nested loops to end), then done.
  enum class CloseState { open, pending, ended };
  void close_granted() { close_state_ = CloseState::pending; }
  void close_cancelled() { close_state_ = CloseState::open; }

  TForm* main_form_ = nullptr;
  std::vector<TForm*> forms_;
  UnicodeString title_ = u"Virelko";
  CloseState close_state_ = CloseState::open;
  bool running_ = false;
  bool show_main_form_ = true;
};

// A nested event loop of a handler (a modal form, a dialog, a wait), for the platform's own loops:
// while one lives, a close of the main form is held back; the close calls `end` of every loop that
// runs, innermost first, and goes on when the outermost has returned.
class NestedLoop {
 public:
  explicit NestedLoop(std::function<void()> end = {});
  ~NestedLoop();
  NestedLoop(const NestedLoop&) = delete;
  NestedLoop& operator=(const NestedLoop&) = delete;

  // True while any nested loop runs.
  static bool Running();
  // Ends every running nested loop, innermost first.
  static void EndAll();

 private:
  static void post_waiting_close();
  std::function<void()> end_;
};

extern TApplication* Application;

// The screen: its size and the cursor shape shown over every window.
class TScreen : public TObject {
 public:
  int Width() const;
  int Height() const;
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

 private:
  TCursor cursor_ = TCursor::crDefault;
};

extern TScreen* Screen;
