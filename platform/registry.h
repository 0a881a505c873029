// The settings store: the registry key "Software\Quillmarsh\Virelko" kept as an INI file.
//
// The file is $XDG_CONFIG_HOME/Quillmarsh/Virelko.ini ($XDG_CONFIG_HOME defaults to ~/.config);
// the environment variable VIRELKO_SETTINGS names another file. Sections and names are kept as
// given (a section "2.0"); the values of the key itself are in the section "General". The file's
// rules are those of platform/ini_text.h: every string value reads back as the text that stands in
// the file, whatever characters it holds (',', ';', '"', backslashes). A value that is not of the
// type read reads as missing (the default comes back). Every write replaces the file through a
// temporary file and a rename, so a crash in the middle leaves the old file or the new one, never a
// mix; it is made on the file as it is then, so two objects writing one file keep each other's
// values. A damaged file reads as far as it can be understood, what cannot is missing; the first
// write after it keeps the damaged file beside as "<name>.damaged" and writes a sound one.
#pragma once

#include <memory>
#include <string>

#include "platform/classes.h"

class TRegIniFile : public TObject {
 public:
  // `key` is the registry key; every key of this program maps to the one settings file.
  explicit TRegIniFile(const UnicodeString& key = u"Software\\Quillmarsh\\Virelko");
  ~TRegIniFile() override;

  int ReadInteger(const UnicodeString& section, const UnicodeString& name, int fallback) const;
  UnicodeString ReadString(const UnicodeString& section, const UnicodeString& name,
                           const UnicodeString& fallback) const;
  bool ReadBool(const UnicodeString& section, const UnicodeString& name, bool fallback) const;
  // Raise EFOpenError (after leaving the file as it was) when the file cannot be written.
  void WriteInteger(const UnicodeString& section, const UnicodeString& name, int value);
  void WriteString(const UnicodeString& section, const UnicodeString& name, const UnicodeString& value);
  void WriteBool(const UnicodeString& section, const UnicodeString& name, bool value);
  // Between BeginUpdate and EndUpdate the writes are held back and reach the file together, in one
  // replacement, at EndUpdate, which raises EFOpenError (leaving the file as it was) when the file
  // cannot be written. Values read meanwhile are the values written. Writes still held when the
  // object goes are written then, a failure unreported.
  void BeginUpdate();
  void EndUpdate();
  bool ValueExists(const UnicodeString& section, const UnicodeString& name) const;
  void DeleteKey(const UnicodeString& section, const UnicodeString& name);
  void EraseSection(const UnicodeString& section);

  const UnicodeString& Key() const { return key_; }
  // The file the settings live in.
  const std::string& FileName() const { return path_; }

  // The settings file the program uses now (VIRELKO_SETTINGS, else the configuration folder's).
  static std::string SettingsPath();

  struct Store;

 private:
  UnicodeString key_;
  std::string path_;
  std::unique_ptr<Store> store_;
};
