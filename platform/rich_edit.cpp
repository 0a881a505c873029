// The rich edit: a memo that reads and writes rich-text documents.
#include <QFile>
#include <QSaveFile>

#include "platform/exceptions.h"
#include "platform/qt_bridge.h"
#include "platform/rich_text.h"
#include "platform/stdctrls.h"

TRichEdit::TRichEdit(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TMemo(owner, parent, name) {}

void TRichEdit::LoadFromFile(const std::string& path) {
  QFile file(PathToQ(path));
  if (!file.open(QIODevice::ReadOnly)) throw EFOpenError(u"Cannot open file \"" + Utf8ToUnicode(path) + u"\"");
  QByteArray bytes = file.readAll();
  std::string_view data(bytes.constData(), static_cast<size_t>(bytes.size()));
  TStringList lines;
  if (data.substr(0, 5) == "{\\rtf") {
    for (const UnicodeString& line : RtfToLines(data)) lines.Add(line);
  } else {
    // Not a rich-text document: shown as plain text, as the platform's control does.
    lines.SetText(Utf8ToUnicode(data));
  }
  Lines().Assign(lines);
}

void TRichEdit::SaveToFile(const std::string& path) const {
  std::vector<UnicodeString> lines;
  const TStrings& own = const_cast<TRichEdit*>(this)->Lines();
  for (int i = 0; i < own.Count(); ++i) lines.push_back(own.Strings(i));
  std::string rtf = LinesToRtf(lines);
  QSaveFile file(PathToQ(path));
  if (!file.open(QIODevice::WriteOnly)) throw EFOpenError(u"Cannot create file \"" + Utf8ToUnicode(path) + u"\"");
  file.write(rtf.data(), static_cast<qint64>(rtf.size()));
  if (!file.commit()) throw EFOpenError(u"Cannot create file \"" + Utf8ToUnicode(path) + u"\"");
}
