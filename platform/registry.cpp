#include "platform/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cstdlib>
#include <vector>

#include "platform/exceptions.h"
#include "platform/qt_bridge.h"

namespace {

// The QSettings key of a value: values of the key itself ("" section) live in [General].
QString settings_key(const UnicodeString& section, const UnicodeString& name) {
  if (section.empty()) return ToQ(name);
  return ToQ(section) + QChar(u'/') + ToQ(name);
}

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

}  // namespace

struct TRegIniFile::Store {
  explicit Store(const std::string& path)
      : path(PathToQ(path)), settings(std::make_unique<QSettings>(this->path, QSettings::IniFormat)) {}

  // A damaged file is never written over by the toolkit. Before the first write the damaged file
  // is kept beside as "<name>.damaged" and a sound file is written with every value that could
  // be read from it.
  void recover_damaged() {
    if (settings->status() != QSettings::FormatError) return;
    std::vector<std::pair<QString, QVariant>> values;
    for (const QString& key : settings->allKeys()) values.emplace_back(key, settings->value(key));
    settings.reset();
    QFile::remove(path + QStringLiteral(".damaged"));
    QFile::rename(path, path + QStringLiteral(".damaged"));
    settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    for (const auto& [key, value] : values) settings->setValue(key, value);
  }

  QString path;
  std::unique_ptr<QSettings> settings;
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

TRegIniFile::~TRegIniFile() = default;

UnicodeString TRegIniFile::ReadString(const UnicodeString& section, const UnicodeString& name,
                                      const UnicodeString& fallback) const {
  QVariant v = store_->settings->value(settings_key(section, name));
  if (!v.isValid()) return fallback;
  // An unquoted value with commas reads back as a list; it was one text.
  if (v.typeId() == QMetaType::QStringList) return FromQ(v.toStringList().join(QStringLiteral(", ")));
  if (!v.canConvert<QString>()) return fallback;
  return FromQ(v.toString());
}

int TRegIniFile::ReadInteger(const UnicodeString& section, const UnicodeString& name, int fallback) const {
  QVariant v = store_->settings->value(settings_key(section, name));
  if (!v.isValid() || v.typeId() == QMetaType::QStringList) return fallback;
  // A value that is not an integer is of another type: it reads as missing.
  return StrToIntDef(FromQ(v.toString()), fallback);
}

bool TRegIniFile::ReadBool(const UnicodeString& section, const UnicodeString& name, bool fallback) const {
  return ReadInteger(section, name, fallback ? 1 : 0) != 0;
}

namespace {
// Writes what the settings hold to the file, through a temporary file and a rename.
void write_file(TRegIniFile::Store& store, const std::string& path) {
  QDir().mkpath(QFileInfo(PathToQ(path)).absolutePath());
  QSettings& s = *store.settings;
  s.sync();
  if (s.status() != QSettings::NoError) {
    throw EFOpenError(u"Cannot write the settings file \"" + Utf8ToUnicode(path) + u"\"");
  }
}

void write_value(TRegIniFile::Store& store, const QString& key, const QVariant& value, const std::string& path) {
  store.recover_damaged();
  store.settings->setValue(key, value);
  // Each write reaches the file at once, unless writes are held back.
  if (!store.held) write_file(store, path);
}
}  // namespace

void TRegIniFile::BeginUpdate() { store_->held = true; }

void TRegIniFile::EndUpdate() {
  store_->held = false;
  write_file(*store_, path_);
}

void TRegIniFile::WriteString(const UnicodeString& section, const UnicodeString& name, const UnicodeString& value) {
  write_value(*store_, settings_key(section, name), ToQ(value), path_);
}

void TRegIniFile::WriteInteger(const UnicodeString& section, const UnicodeString& name, int value) {
  write_value(*store_, settings_key(section, name), QString::number(value), path_);
}

void TRegIniFile::WriteBool(const UnicodeString& section, const UnicodeString& name, bool value) {
  WriteInteger(section, name, value ? 1 : 0);
}

bool TRegIniFile::ValueExists(const UnicodeString& section, const UnicodeString& name) const {
  return store_->settings->contains(settings_key(section, name));
}

void TRegIniFile::DeleteKey(const UnicodeString& section, const UnicodeString& name) {
  store_->recover_damaged();
  store_->settings->remove(settings_key(section, name));
  store_->settings->sync();
}

void TRegIniFile::EraseSection(const UnicodeString& section) {
  store_->recover_damaged();
  store_->settings->remove(ToQ(section));
  store_->settings->sync();
}
