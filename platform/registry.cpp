#include "platform/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/exceptions.h"
#include "platform/ini_text.h"
#include "platform/qt_bridge.h"

namespace {

// Values of the key itself ("" section) live in the section "General".
std::string section_of(const UnicodeString& section) {
  return section.empty() ? std::string("General") : UnicodeToUtf8(section);
}

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// The settings file's text as it is on disk now ("" when it does not exist or cannot be read).
IniText read_settings(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return IniText::Parse(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace

// The values as this object sees them, and the changes it made since it last wrote the file.
// Writing reads the file again and makes those changes on what it holds then, so that two objects
// writing one file keep each other's values.
struct TRegIniFile::Store {
  explicit Store(const std::string& path) : path(PathToQ(path)), values(read_settings(this->path)) {}

  void change(std::function<void(IniText&)> edit) {
    edit(values);
    changes.push_back(std::move(edit));
  }

  // A damaged file is never written over: before the first write it is kept beside as
  // "<name>.damaged", and a sound file is written with every value that could be read from it.
  void write(const std::string& utf8_path) {
    IniText on_disk = read_settings(path);
    if (on_disk.damaged()) {
      QFile::remove(path + QStringLiteral(".damaged"));
      QFile::rename(path, path + QStringLiteral(".damaged"));
    }
    for (const auto& edit : changes) edit(on_disk);
    const std::string text = on_disk.Format();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Through a temporary file and a rename: a crash in the middle leaves the old file or the new.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
      throw EFOpenError(u"Cannot write the settings file \"" + Utf8ToUnicode(utf8_path) + u"\"");
    }
    changes.clear();
    values = std::move(on_disk);
  }

  QString path;
  IniText values;
  std::vector<std::function<void(IniText&)>> changes;
  bool held = false;  // between BeginUpdate and EndUpdate
};

std::string TRegIniFile::SettingsPath() {
  std::string chosen = env("VIRELKO_SETTINGS");
  if (!chosen.empty()) return chosen;
  std::string config = env("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is invalid and is ignored, as the base-directory rules say.
  if (config.empty() || config.front() != '/') config = env("HOME") + "/.config";
  return config + "/Quillmarsh/Virelko.ini";
}

TRegIniFile::TRegIniFile(const UnicodeString& key)
    : key_(key), path_(SettingsPath()), store_(std::make_unique<Store>(path_)) {}

TRegIniFile::~TRegIniFile() {
  if (!store_->held || store_->changes.empty()) return;
  // Writes held back and never ended still reach the file, as far as it can be written.
  try {
    store_->write(path_);
  } catch (const Exception&) {
  }
}

UnicodeString TRegIniFile::ReadString(const UnicodeString& section, const UnicodeString& name,
                                      const UnicodeString& fallback) const {
  const std::optional<std::string> value = store_->values.Value(section_of(section), UnicodeToUtf8(name));
  return value ? Utf8ToUnicode(*value) : fallback;
}

int TRegIniFile::ReadInteger(const UnicodeString& section, const UnicodeString& name, int fallback) const {
  const std::optional<std::string> value = store_->values.Value(section_of(section), UnicodeToUtf8(name));
  // A value that is not an integer is of another type: it reads as missing.
  return value ? StrToIntDef(Utf8ToUnicode(*value), fallback) : fallback;
}

bool TRegIniFile::ReadBool(const UnicodeString& section, const UnicodeString& name, bool fallback) const {
  return ReadInteger(section, name, fallback ? 1 : 0) != 0;
}

void TRegIniFile::WriteString(const UnicodeString& section, const UnicodeString& name, const UnicodeString& value) {
  store_->change([s = section_of(section), n = UnicodeToUtf8(name), v = UnicodeToUtf8(value)](IniText& ini) {
    ini.Set(s, n, v);
  });
  // Each write reaches the file at once, unless writes are held back.
  if (!store_->held) store_->write(path_);
}

void TRegIniFile::WriteInteger(const UnicodeString& section, const UnicodeString& name, int value) {
  WriteString(section, name, IntToStr(value));
}

void TRegIniFile::WriteBool(const UnicodeString& section, const UnicodeString& name, bool value) {
  WriteInteger(section, name, value ? 1 : 0);
}

void TRegIniFile::BeginUpdate() { store_->held = true; }

void TRegIniFile::EndUpdate() {
  store_->held = false;
  store_->write(path_);
}

bool TRegIniFile::ValueExists(const UnicodeString& section, const UnicodeString& name) const {
  return store_->values.Value(section_of(section), UnicodeToUtf8(name)).has_value();
}

void TRegIniFile::DeleteKey(const UnicodeString& section, const UnicodeString& name) {
  store_->change([s = section_of(section), n = UnicodeToUtf8(name)](IniText& ini) { ini.Remove(s, n); });
  if (!store_->held) store_->write(path_);
}

void TRegIniFile::EraseSection(const UnicodeString& section) {
  store_->change([s = section_of(section)](IniText& ini) { ini.RemoveSection(s); });
  if (!store_->held) store_->write(path_);
}
