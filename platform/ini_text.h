// The text of a settings file: sections of name=value lines, read and written by one set of rules
// so that every value reads back as the text that was written, whatever characters it holds.
//
// Reading (UTF-8, a leading byte-order mark skipped, lines ending at LF, CR LF or CR):
//   blank lines, and lines whose first non-blank character is ';' or '#', are comments;
//   "[name]" begins a section; "name=value" is a value of the current section (of the section
//     "General" before the first section line); the name and the value are trimmed of blanks at
//     both ends;
//   a value that begins and ends with '"' is quoted: the text between the two quotes is its text,
//     blanks and all; any other value is its text as it stands (',', ';', '=' and '"' included);
//   in both, a backslash escape as the writer makes it stands for its character: \\ \" \0 \a \b
//     \f \n \r \t \v and \x followed by hexadecimal digits; a backslash before anything else is
//     kept as it stands;
//   a line that is none of these (no '=', an unclosed "[", an empty name, bytes that are not
//     UTF-8) cannot be understood: it is left out, and the text counts as damaged; so are the
//     values under a section line that cannot be understood, until the next section.
// Writing: sections and values in the order they were first set, "[name]" lines, "name=value"
// lines, LF line ends, a blank line between sections; backslashes, quotes and control characters
// escaped, and the value quoted when it holds ',', ';', '=', '#' or '"' or begins or ends with a
// blank, so that a reader of the usual INI conventions also reads it whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniText {
 public:
  // Reads `text`; what cannot be understood is left out (see damaged()).
  static IniText Parse(std::string_view text);
  // The text of every section and value, by the rules above.
  std::string Format() const;

  // The value of `name` in `section` (names are compared exactly), or nothing.
  std::optional<std::string> Value(std::string_view section, std::string_view name) const;
  // Sets a value; a new section or name goes after the others.
  void Set(std::string_view section, std::string_view name, std::string_view value);
  void Remove(std::string_view section, std::string_view name);
  void RemoveSection(std::string_view section);

  // True when the parsed text held lines that could not be understood.
  bool damaged() const { return damaged_; }

 private:
  struct Entry {
    std::string name;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };
  Section* find_section(std::string_view name);
  const Section* find_section(std::string_view name) const;

  std::vector<Section> sections_;
  bool damaged_ = false;
};
