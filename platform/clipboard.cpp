/*
 * Forwards each call to Qt's application clipboard, converting text between the program's strings
 * and Qt's; no copy is kept here.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/qt_bridge.h"

UnicodeString TClipboard::AsText() const { return FromQ(QGuiApplication::clipboard()->text()); }
void TClipboard::SetAsText(const UnicodeString& text) { QGuiApplication::clipboard()->setText(ToQ(text)); }
bool TClipboard::HasText() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // Qt may return null here, which counts as no text.
  return data && data->hasText();
}
void TClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
