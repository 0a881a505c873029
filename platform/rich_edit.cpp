// The rich edit: a memo that shows rich-text documents with their look, and writes them.
#include <QFile>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/exceptions.h"
#include "platform/qt_bridge.h"
#include "platform/rich_text.h"
#include "platform/stdctrls.h"

namespace {

// The first id after UserProperty, where Qt keeps its own format properties out of the way.
// char_format writes it and SelAttributes reads it back, so both must use this constant.
constexpr int kCharsetProperty = QTextFormat::UserProperty + 1;

QPlainTextEdit* text_edit(const TRichEdit* r) { return static_cast<QPlainTextEdit*>(r->Widget()); }

// A field left at its "not given" value sets no property, so SelAttributes later falls back to the
// control's font for it. Colour is tested with >= 0 because 0 is plain black, while -1 means none.
// Half points are halved as a fraction: 21 gives 10.5 points.
QTextCharFormat char_format(const RtfRun& run) {
  QTextCharFormat f;
  if (run.color >= 0) f.setForeground(ToQColor(run.color));
  if (run.bold) f.setFontWeight(QFont::Bold);
  f.setFontItalic(run.italic);
  f.setFontUnderline(run.underline);
  if (run.half_points > 0) f.setFontPointSize(run.half_points / 2.0);
  if (!run.face.empty()) f.setFontFamilies({ToQ(run.face)});
  // The character set rides with the text as a property of our own, for SelAttributes.
  if (run.charset >= 0) f.setProperty(kCharsetProperty, run.charset);
  return f;
}

// Packs red into the lowest byte, the layout RtfRun::color uses: red 255, green 128, blue 0 gives
// 0x0080FF.
TColor from_qcolor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The document's paragraphs; a file that is no rich-text document is plain lines.
std::vector<RtfParagraph> read_paragraphs(std::string_view data) {
  if (data.substr(0, 5) == "{\\rtf") return RtfToParagraphs(data);
  TStringList lines;
  lines.SetText(Utf8ToUnicode(data));
  std::vector<RtfParagraph> paragraphs;
  // One run per line, with all look fields at their defaults, so char_format gives it no colour,
  // size or face.
  for (int i = 0; i < lines.Count(); ++i) paragraphs.push_back({RtfRun{lines.Strings(i)}});
  return paragraphs;
}

}  // namespace

TRichEdit::TRichEdit(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TMemo(owner, parent, name) {}

// The file is opened, read and parsed before the widget is touched, so a failed open throws with
// the old text still shown.
void TRichEdit::LoadFromFile(const std::string& path) {
  QFile file(PathToQ(path));
  if (!file.open(QIODevice::ReadOnly)) throw EFOpenError(u"Cannot open file \"" + Utf8ToUnicode(path) + u"\"");
  QByteArray bytes = file.readAll();
  std::vector<RtfParagraph> paragraphs = read_paragraphs(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  // The widget takes the text with its look; the lines follow it as after any change.
  ControlBridge::CodeEdit(
      this,
      [&] {
        QPlainTextEdit* e = text_edit(this);
        e->clear();
        QTextCursor cursor(e->document());
        for (size_t i = 0; i < paragraphs.size(); ++i) {
          // A break goes between paragraphs only, since a cleared document already holds one empty
          // block.
          if (i > 0) cursor.insertBlock();
          for (const RtfRun& run : paragraphs[i]) cursor.insertText(ToQ(run.text), char_format(run));
        }
      },
      OnChange);
}

// LinesToRtf receives bare text, so colours, styles and sizes on screen do not reach the file.
void TRichEdit::SaveToFile(const std::string& path) const {
  std::vector<UnicodeString> lines;
  const TStrings& own = const_cast<TRichEdit*>(this)->Lines();
  for (int i = 0; i < own.Count(); ++i) lines.push_back(own.Strings(i));
  SaveBytesToFile(path, LinesToRtf(lines));
}

TFont TRichEdit::SelAttributes() const {
  TFont font = Font();
  QPlainTextEdit* e = text_edit(this);
  // SelStart counts CR LF as two units; the document counts one break per paragraph.
  int target = SelStart();
  int pos = 0;
  for (QTextBlock b = e->document()->firstBlock(); b.isValid(); b = b.next()) {
    // A block's length counts its separator, which is taken off here.
    int length = b.length() - 1;
    // With lines "ab" and "cde", the second starts at 4 in SelStart units, so a target of 5 is
    // offset 1 in it. The last block takes any target beyond its end, cut to its length.
    if (target <= pos + length || !b.next().isValid()) {
      QTextCursor c(e->document());
      c.setPosition(b.position() + std::min(target - pos, length));
      // charFormat describes the character before the cursor, so step past the wanted one; at a
      // block's end that step would cross into the next paragraph.
      if (!c.atBlockEnd()) c.movePosition(QTextCursor::NextCharacter);
      QTextCharFormat f = c.charFormat();
      if (f.foreground().style() != Qt::NoBrush) font.SetColor(from_qcolor(f.foreground().color()));
      TFontStyles style;
      if (f.fontWeight() >= QFont::Bold) style << fsBold;
      if (f.fontItalic()) style << fsItalic;
      if (f.fontUnderline()) style << fsUnderline;
      font.SetStyle(style);
      // Rounds to whole points: 10.5 becomes 11.
      if (f.fontPointSize() > 0) font.SetSize(static_cast<int>(f.fontPointSize() + 0.5));
      const QStringList families = f.fontFamilies().toStringList();
      if (!families.isEmpty()) font.SetName(FromQ(families.front()));
      if (f.hasProperty(kCharsetProperty)) font.SetCharset(static_cast<uint8_t>(f.intProperty(kCharsetProperty)));
      break;
    }
    pos += length + 2;
  }
  return font;
}
