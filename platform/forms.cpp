#include "platform/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/qt_bridge.h"

// The menu bar widget of a main menu (menus.cpp).
QWidget* MenuBarWidget(TMainMenu* menu);

namespace {
ModalRunner g_modal_runner;

// The ends of the nested loops running now, innermost last.
std::vector<std::function<void()>*> g_nested_loops;
// The main form whose granted close waits for the nested loops to end.
TForm* g_close_waiting = nullptr;

// The application a form belongs to: the one that created it, else the program's.
TApplication* owning_application(TForm* form) {
  auto* app = dynamic_cast<TApplication*>(form->Owner());
  return app ? app : Application;
}

}  // namespace

NestedLoop::NestedLoop(std::function<void()> end) : end_(std::move(end)) { g_nested_loops.push_back(&end_); }

NestedLoop::~NestedLoop() {
  g_nested_loops.erase(std::find(g_nested_loops.begin(), g_nested_loops.end(), &end_));
  if (g_nested_loops.empty()) post_waiting_close();
}

// The waiting close runs once no nested loop runs any more. It is posted to the event queue: the
// handler that ran the last nested loop returns first, and a loop that a handler opens after that
// (a message, say) holds the close back again until it ends.
void NestedLoop::post_waiting_close() {
  if (g_close_waiting == nullptr || !QCoreApplication::instance()) return;
  QMetaObject::invokeMethod(
      qApp, [] {
        TForm* form = g_close_waiting;
        if (form == nullptr || Running()) return;
        g_close_waiting = nullptr;
        Application->Dispatch([form] { form->finish_close(); });
      },
      Qt::QueuedConnection);
}

bool NestedLoop::Running() { return !g_nested_loops.empty(); }

void NestedLoop::EndAll() {
  const std::vector<std::function<void()>*> loops = g_nested_loops;
  for (auto it = loops.rbegin(); it != loops.rend(); ++it) {
    if (**it) (**it)();
  }
}

void SetModalRunner(ModalRunner runner) { g_modal_runner = std::move(runner); }

// Watches the form's window: the close button, show, hide and activation.
class FormBridge : public QObject {
 public:
  FormBridge(TForm* form, QWidget* window) : form_(form) { window->installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Close: {
        // The form decides through its own close handlers. The request is granted only when the
        // form went, so that a desktop asking at log-out hears of a refusal.
        bool gone = false;
        if (!form_->closing_) Application->Dispatch([this, &gone] { gone = form_->close_form(); });
        event->setAccepted(gone);
        return true;
      }
      case QEvent::Show: Fire(form_->OnShow, form_); return false;
      case QEvent::Hide: Fire(form_->OnHide, form_); return false;
      case QEvent::WindowActivate: Fire(form_->OnActivate, form_); return false;
      case QEvent::WindowDeactivate: Fire(form_->OnDeactivate, form_); return false;
      default: return false;
    }
  }

  QWidget* client = nullptr;
  QVBoxLayout* layout = nullptr;
  QEventLoop* modal_loop = nullptr;

 private:
  TForm* form_;
};

// ---- TForm ----

TForm::TForm(TComponent* owner, const UnicodeString& name) : TWinControl(owner, nullptr, name) {
  Application->Initialize();  // a form needs the toolkit; started here if nobody did yet
  auto* window = new QWidget(nullptr, Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* client = new QWidget(window);
  layout->addWidget(client, 1);
  form_bridge_ = std::make_unique<FormBridge>(this, window);
  form_bridge_->client = client;
  form_bridge_->layout = layout;
  // A form starts hidden; Show or ShowModal shows it.
  TControl::SetVisible(false);
  AttachWidget(window);
  Bridge()->Watch(client);
  Bridge()->passive_mouse = true;
  window->resize(640, 480);
}

// A window takes a new font at once while no control stands in it yet (it costs nothing then): the
// controls made in it start in its font, and it has no font to hand down to all of them when it
// shows, each laying its text out again.
void TForm::FontChanged() {
  TWinControl::FontChanged();
  if (ControlCount() == 0) SettleFont();
}

TForm::~TForm() {
  if (g_close_waiting == this) g_close_waiting = nullptr;
  if (OnDestroy) {
    try {
      OnDestroy(this);
    } catch (...) {
      // A destructor lets nothing escape; the handler's failure is shown like any other.
      Application->HandleException(this);
    }
  }
  if (auto* app = dynamic_cast<TApplication*>(Owner())) app->form_destroyed(this);
  if (Application != nullptr && Application != Owner()) Application->form_destroyed(this);
  DestroyComponents();
  form_bridge_.reset();
}

QWidget* TForm::ContainerWidget() const { return form_bridge_ ? form_bridge_->client : Widget(); }

UnicodeString TForm::Caption() const { return FromQ(Widget()->windowTitle()); }
void TForm::SetCaption(const UnicodeString& caption) { Widget()->setWindowTitle(ToQ(caption)); }

int TForm::ClientWidth() const {
  form_bridge_->layout->activate();
  return form_bridge_->client->width();
}

int TForm::ClientHeight() const {
  form_bridge_->layout->activate();
  return form_bridge_->client->height();
}

void TForm::SetVisible(bool visible) {
  QWidget* window = Widget();
  TControl::SetVisible(visible);
  if (!visible) {
    window->hide();
    return;
  }
  if (position_ == TPosition::poScreenCenter || position_ == TPosition::poMainFormCenter ||
      position_ == TPosition::poOwnerFormCenter) {
    QRect area = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
    TForm* main = Application->MainForm();
    if (position_ != TPosition::poScreenCenter && main && main != this && main->Showing()) {
      area = main->Widget()->geometry();
    }
    if (area.isValid()) window->move(area.center() - window->rect().center());
  }
  window->show();
  if (!Headless()) window->raise();
  window->activateWindow();
}

int TForm::ShowModal() {
  if (owning_application(this)->Terminated()) return mrCancel;
  modal_ = true;
  modal_result_ = mrNone;
  int result = mrCancel;
  // A close of the main form meanwhile ends the modal form as its close button would.
  NestedLoop nested([this] {
    if (modal_result_ == mrNone) SetModalResult(mrCancel);
  });
  // The form goes, and then stops being modal: the toolkit lets the other windows take input again
  // when a modal window hides, and forgets that only while it is still modal.
  struct EndModal {
    TForm& form;
    ~EndModal() {
      form.modal_ = false;
      form.form_bridge_->modal_loop = nullptr;
      form.Hide();
      form.Widget()->setWindowModality(Qt::NonModal);
    }
  } end_modal{*this};
  if (g_modal_runner) {
    Show();
    return g_modal_runner(*this);
  }
  Widget()->setWindowModality(Qt::ApplicationModal);
  Show();
  QEventLoop loop;
  form_bridge_->modal_loop = &loop;
  if (modal_result_ == mrNone) loop.exec();
  result = modal_result_ == mrNone ? mrCancel : modal_result_;
  return result;
}

void TForm::SetModalResult(int result) {
  modal_result_ = result;
  if (modal_ && result != mrNone && form_bridge_->modal_loop) form_bridge_->modal_loop->quit();
}

namespace {
// Sets a flag for as long as it lives.
struct FlagScope {
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};
}  // namespace

void TForm::Close() {
  if (!closing_) close_form();
}

bool TForm::close_form() {
  TApplication* app = owning_application(this);
  const bool main = app->MainForm() == this;
  if (main && app->Terminated()) return true;
  {
    FlagScope closing(closing_);
    bool can_close = true;
    if (OnCloseQuery) OnCloseQuery(this, can_close);
    if (!can_close) return false;
  }
  if (main) app->close_granted();
  if (main && NestedLoop::Running()) {
    g_close_waiting = this;
    NestedLoop::EndAll();
    return false;
  }
  return finish_close();
}

bool TForm::finish_close() {
  FlagScope closing(closing_);
  TApplication* app = owning_application(this);
  const bool main = app->MainForm() == this;
  TCloseAction action = TCloseAction::caHide;
  try {
    if (OnClose) OnClose(this, action);
  } catch (...) {
    // A close handler that fails leaves the program running, as a refusal would.
    if (main) app->close_cancelled();
    throw;
  }
  if (action == TCloseAction::caNone) {
    if (main) app->close_cancelled();
    return false;
  }
  if (modal_) {
    if (modal_result_ == mrNone) SetModalResult(mrCancel);
    return true;
  }
  // The main form's close ends the program (of the application that made the form).
  if (main) {
    app->Terminate();
    return true;
  }
  if (action == TCloseAction::caMinimize) {
    Widget()->showMinimized();
    return false;
  }
  Hide();
  if (action == TCloseAction::caFree) Release();
  return true;
}

void TForm::Release() {
  Hide();
  QPointer<QWidget> window(Widget());
  QMetaObject::invokeMethod(
      qApp, [this, window] {
        if (window) delete this;
      },
      Qt::QueuedConnection);
}

bool TForm::Active() const { return Widget()->isActiveWindow(); }

TWindowState TForm::WindowState() const {
  if (Widget()->isMinimized()) return TWindowState::wsMinimized;
  if (Widget()->isMaximized()) return TWindowState::wsMaximized;
  return TWindowState::wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
  Qt::WindowStates s = Qt::WindowNoState;
  if (state == TWindowState::wsMinimized) s = Qt::WindowMinimized;
  if (state == TWindowState::wsMaximized) s = Qt::WindowMaximized;
  Widget()->setWindowState(s);
}

void TForm::SetFormStyle(TFormStyle style) {
  form_style_ = style;
  bool shown = Widget()->isVisible();
  Widget()->setWindowFlag(Qt::WindowStaysOnTopHint, style == TFormStyle::fsStayOnTop);
  if (shown) Widget()->show();
}

TWinControl* TForm::ActiveControl() const {
  QWidget* focus = Widget()->focusWidget();
  if (!focus) return nullptr;
  std::vector<TControl*> pending(1, const_cast<TForm*>(this));
  while (!pending.empty()) {
    TControl* c = pending.back();
    pending.pop_back();
    auto* win = dynamic_cast<TWinControl*>(c);
    if (!win) continue;
    if (win != this && (win->Widget() == focus || win->Widget()->isAncestorOf(focus))) {
      // The innermost control that holds the focus.
      bool inner_found = false;
      for (int i = 0; i < win->ControlCount(); ++i) {
        auto* child = dynamic_cast<TWinControl*>(win->Controls(i));
        if (child && child->Widget() && (child->Widget() == focus || child->Widget()->isAncestorOf(focus))) {
          pending.push_back(child);
          inner_found = true;
        }
      }
      if (!inner_found) return win;
      continue;
    }
    for (int i = 0; i < win->ControlCount(); ++i) pending.push_back(win->Controls(i));
  }
  return nullptr;
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control) control->SetFocus();
}

void TForm::SetMenu(TMainMenu* menu) {
  menu_ = menu;
  form_bridge_->layout->setMenuBar(menu ? MenuBarWidget(menu) : nullptr);
}

bool TForm::GrabToPng(const std::string& path) {
  form_bridge_->layout->activate();
  return Widget()->grab().save(PathToQ(path), "PNG");
}

void TForm::Resized() { Realign(); }

TForm* GetParentForm(TControl* control) {
  while (control) {
    if (auto* form = dynamic_cast<TForm*>(control)) return form;
    control = control->Parent();
  }
  return nullptr;
}

// ---- TApplication ----

namespace {
TApplication g_application;
TScreen g_screen;
int g_argc = 1;
char g_arg0[] = "virelko";
char* g_argv[] = {g_arg0, nullptr};
}  // namespace

TApplication* Application = &g_application;
TScreen* Screen = &g_screen;

TApplication::TApplication() : TComponent(nullptr, u"Application") {}

TApplication::~TApplication() {
  DestroyComponents();
}

namespace {
// The desktop's request to end the program (at log-out, say) is the close of the main form, as
// every other way of ending it is: its close handlers decide, and it ends the program once. The
// toolkit would otherwise ask every window to close by itself and end its loop.
class QuitRequestBridge : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != qApp || event->type() != QEvent::Quit) return false;
    TForm* main = Application->MainForm();
    if (main == nullptr) return false;
    Application->Dispatch([main] { main->Close(); });
    event->setAccepted(Application->Terminated());
    return true;
  }
};
}  // namespace

void TApplication::Initialize(int& argc, char** argv) {
  if (QApplication::instance()) return;
  auto* app = new QApplication(argc, argv);
  UseProgramStyle();
  app->setQuitOnLastWindowClosed(false);
  app->installEventFilter(new QuitRequestBridge);
}

void TApplication::Initialize() { Initialize(g_argc, g_argv); }

bool TApplication::Initialized() const { return QApplication::instance() != nullptr; }

void TApplication::form_created(TForm* form) {
  forms_.push_back(form);
  if (!main_form_) {
    main_form_ = form;
    close_state_ = CloseState::open;  // a new main form begins a new run
  }
  // The creation handler runs to its end before the next form is made.
  if (form->OnCreate) Dispatch([form] { form->OnCreate(form); });
}

void TApplication::form_destroyed(TForm* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  if (main_form_ == form) {
    main_form_ = nullptr;
    close_state_ = CloseState::open;  // without a main form there is no run to end
  }
}

void TApplication::ShowMainFormNow() {
  if (!main_form_ || !show_main_form_ || close_state_ == CloseState::ended) return;
  Dispatch([this] {
    main_form_->Show();
    main_form_->Repaint();
  });
  // The window reaches the screen; clicks and keys wait for the message loop.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TApplication::Run() {
  Initialize();
  if (main_form_ && show_main_form_ && close_state_ != CloseState::ended) Dispatch([this] { main_form_->Show(); });
  if (close_state_ == CloseState::ended) return;
  running_ = true;
  // exit() ends the loop without asking the windows to close again, as quit() would: the main
  // form's close has run already, and its window, still closing, would refuse.
  QApplication::exec();
  running_ = false;
}

void TApplication::Terminate() {
  close_state_ = CloseState::ended;
  // Outside Run's loop only the state is set (exit() would make every later event loop return at
  // once, a dialog's too).
  if (running_) QCoreApplication::exit(0);
}


void TApplication::ProcessMessages() {
  if (!QCoreApplication::instance()) return;
  NestedLoop nested;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}


int TApplication::MessageBox(const UnicodeString& text, const UnicodeString& caption, int flags) {
  DialogRequest request;
  request.kind = TDialogKind::MessageBox;
  request.text = text;
  request.caption = caption;
  request.flags = flags;
  return CurrentDialogService().Show(request).button;
}

void TApplication::Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    HandleException(nullptr);
  }
}

void TApplication::HandleException(TObject*) {
  try {
    throw;
  } catch (const Exception& e) {
    ShowException(e);
  } catch (...) {
    // A value that is not a platform exception carries no message the user could read.
    ShowException(Exception(u""));
  }
}

void TApplication::ShowException(const Exception& e) {
  try {
    MessageBox(e.Message(), title_, MB_OK | MB_ICONSTOP);
  } catch (...) {
    // Showing the message failed as well; the program goes on regardless.
  }
}

// ---- TScreen ----

int TScreen::Width() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size().width() : 0;
}

int TScreen::Height() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size().height() : 0;
}

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  if (QGuiApplication::instance() && cursor_ != TCursor::crDefault) QGuiApplication::restoreOverrideCursor();
  cursor_ = cursor;
  if (!QGuiApplication::instance() || cursor == TCursor::crDefault) return;
  QGuiApplication::setOverrideCursor(QCursor(ToQCursor(cursor)));
}
