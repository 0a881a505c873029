// One-line edits and memos.
#include <QLineEdit>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "platform/qt_bridge.h"
#include "platform/stdctrls.h"

// ---- TEdit ----

namespace {
QLineEdit* line_edit(const TEdit* e) { return static_cast<QLineEdit*>(e->Widget()); }
}  // namespace

TEdit::TEdit(TComponent* owner, TWinControl* parent, const UnicodeString& name) : TWinControl(owner, parent, name) {
  auto* edit = new QLineEdit(ParentContainer());
  AttachWidget(edit);
  QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { ControlBridge::Changed(this, OnChange); });
}

UnicodeString TEdit::Caption() const { return FromQ(line_edit(this)->text()); }

void TEdit::SetCaption(const UnicodeString& text) {
  if (text == Caption()) return;
  ControlBridge::CodeEdit(this, [&] { line_edit(this)->setText(ToQ(text)); }, OnChange);
}

bool TEdit::ReadOnly() const { return line_edit(this)->isReadOnly(); }
void TEdit::SetReadOnly(bool on) { line_edit(this)->setReadOnly(on); }

void TEdit::SetMaxLength(int length) {
  max_length_ = length;
  line_edit(this)->setMaxLength(length > 0 ? length : 32767);
}

void TEdit::SetPasswordChar(char16_t c) {
  password_char_ = c;
  line_edit(this)->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

bool TEdit::Modified() const { return line_edit(this)->isModified(); }
void TEdit::SetModified(bool on) { line_edit(this)->setModified(on); }

int TEdit::SelStart() const {
  QLineEdit* e = line_edit(this);
  return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

void TEdit::SetSelStart(int start) { line_edit(this)->setCursorPosition(start); }

int TEdit::SelLength() const { return static_cast<int>(line_edit(this)->selectedText().size()); }

void TEdit::SetSelLength(int length) {
  int start = SelStart();
  line_edit(this)->setSelection(start, length);
}

UnicodeString TEdit::SelText() const { return FromQ(line_edit(this)->selectedText()); }

void TEdit::SetSelText(const UnicodeString& text) {
  ControlBridge::CodeEdit(this, [&] { line_edit(this)->insert(ToQ(text)); }, OnChange);
}

void TEdit::SelectAll() { line_edit(this)->selectAll(); }

void TEdit::ClearSelection() {
  ControlBridge::CodeEdit(this, [&] { line_edit(this)->del(); }, OnChange);
}

void TEdit::CutToClipboard() {
  ControlBridge::CodeEdit(this, [&] { line_edit(this)->cut(); }, OnChange);
}

void TEdit::CopyToClipboard() { line_edit(this)->copy(); }

void TEdit::PasteFromClipboard() {
  ControlBridge::CodeEdit(this, [&] { line_edit(this)->paste(); }, OnChange);
}

void TEdit::Clear() { SetCaption(u""); }

void TEdit::Undo() {
  ControlBridge::CodeEdit(this, [&] { line_edit(this)->undo(); }, OnChange);
}

bool TEdit::CanUndo() const { return line_edit(this)->isUndoAvailable(); }

// ---- TMemo ----

namespace {
QPlainTextEdit* text_edit(const TMemo* m) { return static_cast<QPlainTextEdit*>(m->Widget()); }

// The platform's memo text uses CR LF between lines; the widget uses LF.
QString to_widget_text(const UnicodeString& text) {
  QString s = ToQ(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar(u'\r'), QChar(u'\n'));
  return s;
}
}  // namespace

// The memo's lines, kept equal to what the widget holds: changes made through the list go to the
// widget, and the user's typing comes back into the list.
class TMemo::MemoLines : public TStrings {
 public:
  explicit MemoLines(TMemo* memo) : memo_(memo) {}

  // Takes the widget's text into the list.
  void pull() {
    if (pushing_) return;
    pulling_ = true;
    SetText(FromQ(text_edit(memo_)->toPlainText()));
    pulling_ = false;
  }

 protected:
  void Inserted(int index) override {
    // A line added at the end is appended when the widget holds exactly the lines before it.
    QTextDocument* doc = text_edit(memo_)->document();
    bool in_step = Count() > 1 && doc->blockCount() == Count() - 1 && !doc->lastBlock().text().isEmpty();
    if (index == Count() - 1 && in_step) {
      push([&] { text_edit(memo_)->appendPlainText(ToQ(Strings(index))); });
    } else {
      Reset();
    }
  }
  void Deleted(int) override { Reset(); }
  void Replaced(int) override { Reset(); }
  void Reset() override {
    UnicodeString joined;
    for (int i = 0; i < Count(); ++i) {
      if (i) joined += u"\n";
      joined += Strings(i);
    }
    push([&] { text_edit(memo_)->setPlainText(ToQ(joined)); });
  }

 private:
  void push(const std::function<void()>& change) {
    if (pulling_) return;
    pushing_ = true;
    try {
      ControlBridge::CodeEdit(memo_, change, memo_->OnChange);
    } catch (...) {
      pushing_ = false;
      throw;
    }
    pushing_ = false;
  }
  TMemo* memo_;
  bool pulling_ = false;
  bool pushing_ = false;
};

namespace {

// The layout of a memo's text. While the memo is not on screen its text is laid out only when it
// shows: a text set at start-up on a page that is not shown is shaped, and the glyphs of its font
// loaded, only when someone looks at it. (Qt's edit asks where the line at its cursor stands
// whenever its text is set: off screen it is told nowhere, and it scrolls to its cursor again when
// it first shows.)
class MemoLayout : public QPlainTextDocumentLayout {
 public:
  MemoLayout(QTextDocument* document, const QWidget* edit) : QPlainTextDocumentLayout(document), edit_(edit) {}

  QRectF blockBoundingRect(const QTextBlock& block) const override {
    if (!edit_->isVisible()) return {};
    return QPlainTextDocumentLayout::blockBoundingRect(block);
  }

  // Lays out what changed while the memo was not on screen.
  void catch_up() {
    if (!due_) return;
    due_ = false;
    QPlainTextDocumentLayout::documentChanged(0, 0, document()->characterCount());
  }

 protected:
  void documentChanged(int from, int removed, int added) override {
    if (!edit_->isVisible()) {
      due_ = true;
      return;
    }
    catch_up();
    QPlainTextDocumentLayout::documentChanged(from, removed, added);
  }

 private:
  const QWidget* edit_;
  bool due_ = false;
};

class MemoEdit : public QPlainTextEdit {
 public:
  explicit MemoEdit(QWidget* parent) : QPlainTextEdit(parent) {
    auto* document = new QTextDocument(this);
    document->setDefaultFont(this->document()->defaultFont());  // all else is as a new edit's
    layout_ = new MemoLayout(document, this);
    document->setDocumentLayout(layout_);
    setDocument(document);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    layout_->catch_up();
    QPlainTextEdit::showEvent(event);
  }

 private:
  MemoLayout* layout_;
};

}  // namespace

TMemo::TMemo(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TWinControl(owner, parent, name), lines_(std::make_unique<MemoLines>(this)) {
  auto* edit = new MemoEdit(ParentContainer());
  AttachWidget(edit);
  QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] {
    lines_->pull();
    ControlBridge::Changed(this, OnChange);
  });
}

TMemo::~TMemo() = default;

UnicodeString TMemo::Caption() const {
  QString s = text_edit(this)->toPlainText();
  s.replace(QChar(u'\n'), QStringLiteral("\r\n"));
  return FromQ(s);
}

void TMemo::SetCaption(const UnicodeString& text) {
  if (text == Caption()) return;
  ControlBridge::CodeEdit(this, [&] { text_edit(this)->setPlainText(to_widget_text(text)); }, OnChange);
}

TStrings& TMemo::Lines() { return *lines_; }

bool TMemo::ReadOnly() const { return text_edit(this)->isReadOnly(); }
void TMemo::SetReadOnly(bool on) { text_edit(this)->setReadOnly(on); }

bool TMemo::WordWrap() const { return text_edit(this)->lineWrapMode() != QPlainTextEdit::NoWrap; }
void TMemo::SetWordWrap(bool on) {
  text_edit(this)->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle style) {
  bool h = style == TScrollStyle::ssHorizontal || style == TScrollStyle::ssBoth;
  bool v = style == TScrollStyle::ssVertical || style == TScrollStyle::ssBoth;
  // As the platform's memo: a bar that the style does not name is never shown.
  text_edit(this)->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  text_edit(this)->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// Positions in a memo count CR LF as two units, as the platform's memo does.
namespace {
int to_platform_pos(const QPlainTextEdit* e, int pos) {
  return pos + e->document()->findBlock(pos).blockNumber();
}
int to_widget_pos(const QPlainTextEdit* e, int pos) {
  QTextBlock b = e->document()->firstBlock();
  int line_breaks = 0;
  while (b.isValid()) {
    int end = b.position() + b.length() - 1 + line_breaks;  // platform position of this line's end
    if (pos <= end || !b.next().isValid()) break;
    ++line_breaks;
    b = b.next();
  }
  return std::clamp(pos - line_breaks, 0, e->document()->characterCount() - 1);
}
}  // namespace

int TMemo::SelStart() const {
  QTextCursor c = text_edit(this)->textCursor();
  return to_platform_pos(text_edit(this), c.selectionStart());
}

void TMemo::SetSelStart(int start) {
  QTextCursor c = text_edit(this)->textCursor();
  c.setPosition(to_widget_pos(text_edit(this), start));
  text_edit(this)->setTextCursor(c);
}

int TMemo::SelLength() const {
  QTextCursor c = text_edit(this)->textCursor();
  return to_platform_pos(text_edit(this), c.selectionEnd()) - to_platform_pos(text_edit(this), c.selectionStart());
}

void TMemo::SetSelLength(int length) {
  QTextCursor c = text_edit(this)->textCursor();
  int start = SelStart();
  c.setPosition(to_widget_pos(text_edit(this), start));
  c.setPosition(to_widget_pos(text_edit(this), start + length), QTextCursor::KeepAnchor);
  text_edit(this)->setTextCursor(c);
}

UnicodeString TMemo::SelText() const {
  QString s = text_edit(this)->textCursor().selectedText();
  s.replace(QChar(0x2029), QStringLiteral("\r\n"));
  return FromQ(s);
}

void TMemo::SetSelText(const UnicodeString& text) {
  ControlBridge::CodeEdit(this, [&] { text_edit(this)->insertPlainText(to_widget_text(text)); }, OnChange);
}

void TMemo::SelectAll() { text_edit(this)->selectAll(); }

void TMemo::CutToClipboard() {
  ControlBridge::CodeEdit(this, [&] { text_edit(this)->cut(); }, OnChange);
}

void TMemo::CopyToClipboard() { text_edit(this)->copy(); }

void TMemo::PasteFromClipboard() {
  ControlBridge::CodeEdit(this, [&] { text_edit(this)->paste(); }, OnChange);
}

void TMemo::Clear() { SetCaption(u""); }

void TMemo::Undo() {
  ControlBridge::CodeEdit(this, [&] { text_edit(this)->undo(); }, OnChange);
}
