/*
 * Reads name=value text grouped under bracketed section headings into an ordered list, and writes
 * that list back as text. Parse takes the text line by line, sets damaged_ for lines it cannot
 * use, and hands each decoded pair to Set, so a repeated name keeps its first place and takes its
 * last value. Format walks the same list and encodes values with escape, which value_text and
 * unescape undo on reading. Names are compared exactly, case included.
 */
#include "platform/ini_text.h"

#include <algorithm>

#include "platform/strings.h"

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Entries that stand before the first heading go here, together with those of an explicit heading
// of the same name.
constexpr std::string_view kLeadingSection = "General";

// clang-format off
// The one-letter escapes: the character, and the letter that follows the backslash.
struct Escape {
  char character;
  char letter;
};
// Serves both directions: unescape searches it by letter, escape by character.
constexpr Escape kEscapes[] = {
  {'\\', '\\'}, {'"', '"'}, {'\0', '0'}, {'\a', 'a'}, {'\b', 'b'},
  {'\f', 'f'},  {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}, {'\v', 'v'},
};
// Characters that make the writer quote a value.
constexpr std::string_view kQuotedFor = ",;=#\"";
// clang-format on

std::string_view trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The character of a \x escape (its hexadecimal digits start at `at`, which moves past them).
std::string hex_character(std::string_view text, size_t& at) {
  // The loop stops as soon as the code passes 0x10FFFF, so a long run of digits cannot overflow;
  // the digits left over are read as plain text.
  uint32_t code = 0;
  while (at < text.size() && hex_digit(text[at]) >= 0 && code <= 0x10FFFF) code = code * 16 + hex_digit(text[at++]);
  // Half of a surrogate pair or a code beyond Unicode's range becomes the replacement character
  // U+FFFD.
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return "\xEF\xBF\xBD";
  // Codes above 0xFFFF need a surrogate pair; 0xD7C0 is 0xD800 less the 0x10000 offset shifted by
  // ten. For 0x1F600 the halves are 0xD83D and 0xDE00.
  return UnicodeToUtf8(code <= 0xFFFF ? std::u16string(1, static_cast<char16_t>(code))
                                      : std::u16string{static_cast<char16_t>(0xD7C0 + (code >> 10)),
                                                       static_cast<char16_t>(0xDC00 | (code & 0x3FF))});
}

// The text of a value with its escapes decoded.
std::string unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char letter = text[i + 1];
    if (letter == 'x' && i + 2 < text.size() && hex_digit(text[i + 2]) >= 0) {
      size_t at = i + 2;
      out += hex_character(text, at);
      // The loop's own ++i then lands on the first character after the digits.
      i = at - 1;
      continue;
    }
    const auto* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                      [letter](const Escape& e) { return e.letter == letter; });
    // Only the backslash is consumed here, so the letter is copied on the next pass: \d stays \d,
    // while \n becomes a line feed.
    if (escape == std::end(kEscapes)) {
      out += '\\';  // not an escape: the backslash stands as it is
      continue;
    }
    out += escape->character;
    ++i;
  }
  return out;
}

// True when the value is quoted: it begins with '"' and ends with a '"' that no backslash escapes
// (an even number of backslashes before it are escapes of their own).
bool quoted(std::string_view value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return false;
  size_t backslashes = 0;
  // The count stops short of the opening quote. "a\" has one backslash before its last quote and
  // is not quoted; "a\\" has two and is.
  for (size_t i = value.size() - 1; i > 1 && value[i - 1] == '\\'; --i) ++backslashes;
  return backslashes % 2 == 0;
}

// The text that a value line's value part stands for.
std::string value_text(std::string_view raw) {
  const std::string_view value = trim(raw);
  // Trimming and unquoting come before decoding, so blanks inside quotes or written as escapes
  // survive.
  return unescape(quoted(value) ? value.substr(1, value.size() - 2) : value);
}

// The value as the writer puts it after "name=".
std::string escape(std::string_view value) {
  std::string out;
  bool hex_follows = false;  // a \x escape just written: a hexadecimal digit after it is escaped too
  for (char c : value) {
    const auto* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                      [c](const Escape& e) { return e.character == c; });
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters and pass
    // through unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (escape != std::end(kEscapes)) {
      out += '\\';
      out += escape->letter;
      hex_follows = c == '\0';
    } else if (byte < 0x20 || byte == 0x7F || (hex_follows && hex_digit(c) >= 0)) {
      constexpr char kHex[] = "0123456789abcdef";
      // The reader takes as many digits as it finds: byte 0x01 followed by "a" is written
      // \x01\x61, because \x01a would read back as 0x1A.
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
      hex_follows = true;
    } else {
      out += c;
      hex_follows = false;
    }
  }
  // Decided on the raw value, not on the escaped text. Without quotes, trim would drop blanks at
  // either end on reading.
  const bool quote = value.find_first_of(kQuotedFor) != std::string_view::npos ||
                     (!value.empty() && (kBlanks.find(value.front()) != std::string_view::npos ||
                                         kBlanks.find(value.back()) != std::string_view::npos));
  return quote ? "\"" + out + "\"" : out;
}

// The next line of text from `at` (which moves past its end), without its line end.
std::string_view next_line(std::string_view text, size_t& at) {
  const size_t end = text.find_first_of("\r\n", at);
  const std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
  at = end == std::string_view::npos ? text.size() : end + 1;
  // A carriage return and line feed together count as one line end.
  if (end != std::string_view::npos && text[end] == '\r' && at < text.size() && text[at] == '\n') ++at;
  return line;
}

}  // namespace

IniText IniText::Parse(std::string_view text) {
  IniText ini;
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  std::string section(kLeadingSection);
  bool section_understood = true;
  for (size_t at = 0; at < text.size();) {
    const std::string_view line = trim(next_line(text, at));
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (!IsValidUtf8(line)) {
      ini.damaged_ = true;
      continue;
    }
    if (line.front() == '[') {
      // After a heading that is not understood, entries are dropped until the next good one, so
      // they do not land in the section before it.
      section_understood = line.back() == ']' && line.size() > 2;
      if (section_understood) section = std::string(trim(line.substr(1, line.size() - 2)));
      ini.damaged_ |= !section_understood;
      continue;
    }
    const size_t equals = line.find('=');
    // A line without '=' gets an empty name and is refused below, so equals is a real position
    // when the value is cut out. Only the first '=' splits: a=b=c gives a the value b=c.
    const std::string_view name = equals == std::string_view::npos ? std::string_view() : trim(line.substr(0, equals));
    if (name.empty() || !section_understood) {
      ini.damaged_ = true;
      continue;
    }
    ini.Set(section, name, value_text(line.substr(equals + 1)));
  }
  return ini;
}

std::string IniText::Format() const {
  std::string out;
  for (const Section& section : sections_) {
    // Remove can leave a section without entries; its heading is not written.
    if (section.entries.empty()) continue;
    if (!out.empty()) out += '\n';
    out += '[' + section.name + "]\n";
    for (const Entry& entry : section.entries) out += entry.name + '=' + escape(entry.value) + '\n';
  }
  return out;
}

IniText::Section* IniText::find_section(std::string_view name) {
  auto it = std::find_if(sections_.begin(), sections_.end(), [name](const Section& s) { return s.name == name; });
  return it == sections_.end() ? nullptr : &*it;
}

const IniText::Section* IniText::find_section(std::string_view name) const {
  return const_cast<IniText*>(this)->find_section(name);
}

// An absent entry gives nullopt, which differs from an entry whose value is empty.
std::optional<std::string> IniText::Value(std::string_view section, std::string_view name) const {
  const Section* s = find_section(section);
  if (s == nullptr) return std::nullopt;
  for (const Entry& entry : s->entries) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

void IniText::Set(std::string_view section, std::string_view name, std::string_view value) {
  Section* s = find_section(section);
  if (s == nullptr) s = &sections_.emplace_back(Section{std::string(section), {}});
  // Replacing in place keeps the order of entries and each name unique within its section.
  for (Entry& entry : s->entries) {
    if (entry.name == name) {
      entry.value = value;
      return;
    }
  }
  s->entries.push_back({std::string(name), std::string(value)});
}

void IniText::Remove(std::string_view section, std::string_view name) {
  if (Section* s = find_section(section)) {
    std::erase_if(s->entries, [name](const Entry& e) { return e.name == name; });
  }
}

void IniText::RemoveSection(std::string_view section) {
  std::erase_if(sections_, [section](const Section& s) { return s.name == section; });
}
