#include "platform/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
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
}  // namespace

void SetModalRunner(ModalRunner runner) { g_modal_runner = std::move(runner); }

// Watches the form's window: the close button, show, hide and activation.
class FormBridge : public QObject {
 public:
  FormBridge(TForm* form, QWidget* window) : form_(form) { window->installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Close:
        // The window stays; the form decides through its own close handlers.
        event->ignore();
        if (!form_->closing_) Application->Dispatch([this] { form_->Close(); });
        return true;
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

TForm::~TForm() {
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
  modal_ = true;
  modal_result_ = mrNone;
  int result = mrCancel;
  try {
    if (g_modal_runner) {
      Show();
      result = g_modal_runner(*this);
    } else {
      Widget()->setWindowModality(Qt::ApplicationModal);
      Show();
      QEventLoop loop;
      form_bridge_->modal_loop = &loop;
      if (modal_result_ == mrNone) loop.exec();
      form_bridge_->modal_loop = nullptr;
      Widget()->setWindowModality(Qt::NonModal);
      result = modal_result_ == mrNone ? mrCancel : modal_result_;
    }
  } catch (...) {
    modal_ = false;
    Hide();
    throw;
  }
  modal_ = false;
  Hide();
  return result;
}

void TForm::SetModalResult(int result) {
  modal_result_ = result;
  if (modal_ && result != mrNone && form_bridge_->modal_loop) form_bridge_->modal_loop->quit();
}

void TForm::Close() {
  if (closing_) return;
  closing_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{closing_};
  bool can_close = true;
  if (OnCloseQuery) OnCloseQuery(this, can_close);
  if (!can_close) return;
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) OnClose(this, action);
  if (action == TCloseAction::caNone) return;
  if (modal_) {
    if (modal_result_ == mrNone) SetModalResult(mrCancel);
    return;
  }
  // The main form's close ends the program (of the application that made the form).
  TApplication* app = dynamic_cast<TApplication*>(Owner());
  if (!app) app = Application;
  if (app->MainForm() == this) {
    app->Terminate();
    return;
  }
  if (action == TCloseAction::caMinimize) {
    Widget()->showMinimized();
    return;
  }
  Hide();
  if (action == TCloseAction::caFree) Release();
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

void TApplication::Initialize(int& argc, char** argv) {
  if (QApplication::instance()) return;
  auto* app = new QApplication(argc, argv);
  app->setQuitOnLastWindowClosed(false);
}

void TApplication::Initialize() { Initialize(g_argc, g_argv); }

bool TApplication::Initialized() const { return QApplication::instance() != nullptr; }

void TApplication::form_created(TForm* form) {
  forms_.push_back(form);
  if (!main_form_) main_form_ = form;
  // The creation handler runs to its end before the next form is made.
  if (form->OnCreate) Dispatch([form] { form->OnCreate(form); });
}

void TApplication::form_destroyed(TForm* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  if (main_form_ == form) main_form_ = nullptr;
}

void TApplication::Run() {
  Initialize();
  if (main_form_ && show_main_form_ && !terminated_) Dispatch([this] { main_form_->Show(); });
  if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  if (QCoreApplication::instance()) QCoreApplication::quit();
}

void TApplication::ProcessMessages() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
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
