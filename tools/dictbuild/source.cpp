/*
 * Compiles dictionary source text into a Dictionary in several passes over the same parsed lines.
 * Each text line becomes a Line of kind, positional fields and options; entries are then added and
 * named, after which the other records can refer to them by text or number. References between
 * entries wait in a list of fix-ups, and the words of phrases are linked last, through an index of
 * all the stored forms. A failure at any step throws and ends the compilation, and the message for
 * a bad line carries its file and line number.
 */
#include "tools/dictbuild/source.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "tools/dictbuild/encode.h"

namespace dictbuild {

const char* const kSourceFormatHelp = R"(Dictionary source format (UTF-8, one record a line)

  Blank lines and lines starting with "#" are skipped. A record is a kind word, then fields
  separated by "|" (so no field holds a "|"); spaces around fields do not count. Fields of the
  form name=value are options. A field beyond those the kind takes, an option that the kind does
  not take and an option given twice are refused, and so is a translation given twice.
  Russian words carry their stress as an apostrophe (or a combining acute accent) right after the
  stressed vowel; ё needs none. Capitals are written as they are shown.
  A reference to a Russian entry is its text (with or without stress marks, when that is unique)
  or "#<number>"; to a Japanese headword "<written> [<reading>]", "<written>" when unique, or
  "#<number>".

  ru <word> | <part-of-speech code> | options
      A Russian headword. Codes as "11" (masculine noun) ... "Y5". Options: id=<number> (a fixed
      headword number), read=<katakana reading>, note=<description>, impf=<ref>, pf=<ref>,
      rel=<ref> (related headword), abbr=<ref> (the full word of a short form),
      paradigm=<number>, pattern=<number>, live=<feature character 0..9, a..z>, keimei=<number>,
      voice=<number>, form=<the form code of the headword itself, when not that of its part of
      speech>.
  form <ref> | <code> <form> [prep=<code>] [voice=<number>] | <code> <form> ...
      Stored word forms of a headword by form code (9 nominative singular, 10 genitive ...).
      The dictionary form itself is stored without being listed.
  phrase <words> | <part-of-speech code> | options
      A Russian entry of several words (or one hyphenated word). Its parts are its words and the
      marks . ! ? , : ; - ; each word is linked to the headword that has it as a stored form
      (the first in file order), or to the one named as word#<number>. Options: id, read, note,
      abbr, voice, main=<number>.
  jp <written> [<reading>] | <part-of-speech index 1..21> | options
      A Japanese headword with its reading in hiragana. Indexes: 2 noun, 3 pronoun, 4 i-adjective,
      5 na-adjective, 8 verb, 15 adverb, 19 conjunction, 20 interjection ... Options: id,
      class=<conjugation class>, wclass=<class of the written form>, lead=<written>,<reading>
      (leading characters outside the inflected part), voice=<number>.
  tr <Russian ref> | <Japanese ref> | options
      A translation. Options: text=<the translation as shown> (default the written form),
      note=<description>, fields=<subject field>,<subject field>...
  paradigm <number> | <form list number>
  formlist <number> | <code> <code> ...
  ending <paradigm> | <code> <ending> [prep=<code>] | ...      ("-" for an empty ending)
  jpending <class> | <form code> <ending> | ...                 ("-" for an empty ending)
  prepform <preposition code> | <word> | <Russian ref>
  d7word <number> | <word> | <value> | <Japanese gloss>
  affix1 <key> | options     affix2 <key> | options
      Options: number=, code=, text=, accent=, pos=<part-of-speech code>, gloss=<Japanese>.
)";

namespace {

// A parsed record. The file name is only pointed to, so the SourceFile it came from must outlive
// the line.
struct Line {
  const std::string* file = nullptr;
  int number = 0;
  std::string kind;
  std::vector<UnicodeString> fields;              // positional fields
  std::map<std::string, UnicodeString> options;   // name=value fields
};

// "<file>:<line>", the origin of the entries a line makes.
std::string origin_of(const Line& line) { return *line.file + ":" + std::to_string(line.number); }

// Being noreturn lets callers go on after a failed check as if the condition held, for instance by
// using a pointer just tested for null.
[[noreturn]] void fail(const Line& line, const std::string& message) {
  throw BuildError(with_origin(origin_of(line), message));
}

std::string utf8(const UnicodeString& s) { return UnicodeToUtf8(s); }

// A name before "=" that makes a field an option. Capitals count, so that a misspelt "Paradigm=1"
// is refused as an option rather than taken for a text.
bool is_option_name(const UnicodeString& s) {
  // A field such as "=x" has no name before the sign and so stays a positional field.
  if (s.empty()) return false;
  for (char16_t c : s)
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_')) return false;
  return true;
}

// Splits one line into its kind, positional fields and options; false for a line without a record.
bool parse_line(const std::string& raw, Line& line) {
  // Trimming comes first, so an indented "#" line also counts as a comment and an indented record
  // is read normally.
  const UnicodeString text = Trim(Utf8ToUnicode(raw));
  if (text.empty() || text[0] == u'#') return false;
  // With no blank after the kind, space is npos: the whole text becomes the kind and the rest is
  // empty.
  const size_t space = text.find_first_of(u" \t");
  line.kind = utf8(text.substr(0, space));
  UnicodeString rest = space == UnicodeString::npos ? UnicodeString() : text.substr(space + 1);
  size_t start = 0;
  while (true) {
    const size_t bar = rest.find(u'|', start);
    const UnicodeString field = Trim(rest.substr(start, bar == UnicodeString::npos ? UnicodeString::npos : bar - start));
    // Only the first "=" divides a field, so an option value may hold further ones. In "form дом |
    // 10 дома prep=3" the text before the sign is "10 дома prep", whose digits and spaces make it
    // no option name; the field stays positional and add_forms reads the prep= itself.
    const size_t eq = field.find(u'=');
    if (eq != UnicodeString::npos && is_option_name(Trim(field.substr(0, eq)))) {
      const std::string name = utf8(Trim(field.substr(0, eq)));
      if (!line.options.emplace(name, Trim(field.substr(eq + 1))).second)
        fail(line, "the option " + quote(Utf8ToUnicode(name)) + " is given twice");
    } else {
      // Empty fields are kept so that later ones hold their index. Options take no index: in "ru
      // дом | id=5 | 11" the code "11" is still field 1.
      line.fields.push_back(field);
    }
    if (bar == UnicodeString::npos) break;
    start = bar + 1;
  }
  // The loop runs at least once, so a line with a kind alone yields one empty field; dropping it
  // makes the line count as having none.
  if (line.fields.size() == 1 && line.fields[0].empty()) line.fields.clear();
  return true;
}

// Reads a whole decimal number within low..high. Leading blanks are accepted because stoll skips
// them, so "lead=1, 2" works, while "12x" fails since only 2 of its 3 characters are used.
int64_t to_number(const Line& line, const UnicodeString& text, int64_t low, int64_t high, const char* what) {
  const std::string s = utf8(text);
  size_t used = 0;
  int64_t value = 0;
  try {
    value = std::stoll(s, &used, 10);
  } catch (const std::exception&) {
    // Text without digits and values too large for 64 bits both throw; zero characters used then
    // makes the test below refuse them as no number.
    used = 0;
  }
  if (s.empty() || used != s.size()) fail(line, std::string(what) + " " + quote(text) + " is not a number");
  // Callers cast the result to narrower types, so high must not exceed what the target field can
  // hold.
  if (value < low || value > high)
    fail(line, std::string(what) + " " + s + " is outside " + std::to_string(low) + ".." + std::to_string(high));
  return value;
}

// Removes both notations of stress, so "до'м" and the same word with a combining accent give the
// same "дом". Capitals and ё are left as they are.
UnicodeString without_stress(const UnicodeString& s) {
  UnicodeString out;
  for (char16_t c : s)
    if (c != u'\'' && c != 0x0301) out.push_back(c);
  return out;
}

std::vector<UnicodeString> words_of(const UnicodeString& s) {
  std::vector<UnicodeString> words;
  UnicodeString current;
  // The appended blank ends the last word, which would otherwise never be pushed. Runs of blanks
  // produce no empty words.
  for (char16_t c : s + u" ") {
    if (c == u' ' || c == u'\t') {
      if (!current.empty()) words.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  return words;
}

// clang-format off
// The fields each kind of record takes. Columns: kind, positional fields (kList: a list that runs to
// the end of the line), option names separated by spaces.
constexpr size_t kList = 0;
// The fields number is an upper limit only; missing fields are found later, when field() asks for
// them.
struct KindFields { const char* kind; size_t fields; const char* options; };
// A formlist has just two fields because its codes stand in one field, separated by spaces,
// whereas form and ending lines spend a field on each item.
constexpr KindFields kKindFields[] = {
  {"ru",       2,     "id read note impf pf rel abbr paradigm pattern live keimei voice form"},
  {"form",     kList, ""},
  {"phrase",   2,     "id read note abbr voice main"},
  {"jp",       2,     "id class wclass lead voice"},
  {"tr",       2,     "text note fields"},
  {"paradigm", 2,     ""},
  {"formlist", 2,     ""},
  {"ending",   kList, ""},
  {"jpending", kList, ""},
  {"prepform", 3,     ""},
  {"d7word",   4,     ""},
  {"affix1",   1,     "number code text accent pos gloss"},
  {"affix2",   1,     "number code text accent pos gloss"},
};
// clang-format on

// Refuses a line of an unknown kind, a field beyond those its kind takes and an option its kind
// does not take: a misspelt option or a stray field would otherwise be lost without a word.
void check_fields(const Line& line) {
  const KindFields* kind = nullptr;
  for (const auto& k : kKindFields)
    if (line.kind == k.kind) kind = &k;
  if (kind == nullptr) fail(line, "unknown kind of record " + quote(Utf8ToUnicode(line.kind)));
  if (kind->fields != kList && line.fields.size() > kind->fields)
    fail(line, "'" + line.kind + "' records take " + std::to_string(kind->fields) +
                   (kind->fields == 1 ? " field: " : " fields: ") + quote(line.fields[kind->fields]) +
                   " is one too many");
  // Blanks around the list and around the name make the search match whole names: "at" is not
  // accepted for ru although "pattern" contains it.
  const std::string allowed = std::string(" ") + kind->options + " ";
  for (const auto& [name, value] : line.options)
    if (allowed.find(" " + name + " ") == std::string::npos)
      fail(line, "'" + line.kind + "' records take no option " + quote(Utf8ToUnicode(name)));
}

// The feature characters of the headword record, by position from 1.
constexpr std::u16string_view kFeatures = u" 0123456789abcdefghijklmnopqrstuvwxyz";
// The hyphen is left out because it may belong to a word; add_parts tests for it separately, and
// split_word cuts at it only in hyphenated entries.
constexpr std::u16string_view kMarks = u".!?,:;";

// Holds the state of one compilation. It serves for a single run, since run() moves the finished
// dictionary out.
class Compiler {
 public:
  Dictionary run(const std::vector<SourceFile>& files) {
    // The fix-ups and phrase_lines_ keep references and pointers to these lines, so the vector
    // must be complete before add_entry starts and must not grow or be reordered afterwards.
    std::vector<Line> lines;
    for (const auto& f : files) read_lines(f, lines);
    for (const auto& line : lines) add_entry(line);
    for (const auto& line : lines) add_content(line);
    // Any Russian entry can be named by now, so an impf= or abbr= may point to a line further down
    // or in a later file.
    for (const auto& fix : fixups_) fix();
    // Needs the forms that the content pass attached to the headwords, and has to precede
    // add_parts, which looks words up in the index.
    index_forms();
    for (const auto& [line, index] : phrase_lines_) add_parts(*line, dict_.phrases[index]);
    return std::move(dict_);
  }

 private:
  void read_lines(const SourceFile& f, std::vector<Line>& lines) {
    std::istringstream in(f.text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
      // Blank and comment lines are counted too, so the number agrees with what an editor shows.
      ++number;
      // Files are read in binary mode, so lines ending in CR LF still carry the CR here.
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      // A byte order mark would otherwise become part of the first kind word, which would then be
      // unknown.
      if (number == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
      Line line;
      line.file = &f.name;
      line.number = number;
      // Checked before parse_line decodes the bytes, and for comment lines as well.
      if (!IsValidUtf8(raw)) fail(line, "the line is not UTF-8");
      if (parse_line(raw, line)) lines.push_back(std::move(line));
    }
  }

  // Tries a text on its store at once, so that a text the writer would refuse is reported with
  // the file and line it came from.
  static void check_text(const Line& line, const std::function<void()>& check) {
    // Only BuildError is caught, to be thrown again with the origin of the line; what the check
    // computes is thrown away.
    try {
      check();
    } catch (const BuildError& e) {
      fail(line, e.what());
    }
  }

  // Treats an absent field and an empty one alike, so callers can rely on getting a text with at
  // least one character.
  UnicodeString field(const Line& line, size_t i, const char* what) {
    if (i >= line.fields.size() || line.fields[i].empty()) fail(line, std::string("missing ") + what);
    return line.fields[i];
  }

  // The lower limit is 0, so negative values are refused. An absent option gives the fallback, but
  // one written with an empty value is an error.
  int64_t option_number(const Line& line, const char* name, int64_t high, int64_t fallback = 0) {
    auto it = line.options.find(name);
    return it == line.options.end() ? fallback : to_number(line, it->second, 0, high, name);
  }

  // An absent option and one with an empty value both come back as an empty text.
  UnicodeString option_text(const Line& line, const char* name) {
    auto it = line.options.find(name);
    return it == line.options.end() ? UnicodeString() : it->second;
  }

  // The value 0 stands both for the code "00" and for an unknown code, so the text itself has to
  // decide which of them it is.
  uint8_t ru_pos(const Line& line, const UnicodeString& code) {
    const uint8_t value = russian_pos_value(utf8(code));
    if (value == 0 && code != u"00") fail(line, quote(code) + " is no Russian part-of-speech code");
    return value;
  }

  // Entries first, so that every line may refer to any entry.
  void add_entry(const Line& line) {
    // This pass sees every line, whatever its kind, so a bad field or option is refused before any
    // content is added.
    check_fields(line);
    if (line.kind == "ru") {
      RuHeadword w;
      w.origin = origin_of(line);
      // Writing id=0 is the same as leaving the option out: Dictionary hands out a number.
      w.id = int32_t(option_number(line, "id", 0xFFFFFF));
      w.text = field(line, 0, "word");
      w.pos = ru_pos(line, field(line, 1, "part of speech"));
      w.reading = option_text(line, "read");
      w.note = option_text(line, "note");
      w.paradigm = uint16_t(option_number(line, "paradigm", 0xFFFF));
      w.pattern = uint16_t(option_number(line, "pattern", 0xFFFF));
      w.keimei_ptn = uint8_t(option_number(line, "keimei", 255));
      w.form_code = uint16_t(option_number(line, "form", 0xFFFF));
      w.voice = int32_t(option_number(line, "voice", 0x7FFFFFFF));
      const UnicodeString live = option_text(line, "live");
      if (!live.empty()) {
        const size_t p = live.size() == 1 ? kFeatures.find(live[0]) : std::u16string_view::npos;
        if (p == std::u16string_view::npos || p == 0) fail(line, quote(live) + " is no feature character");
        // The stored position counts from 1 while find counts from 0: "0" is at index 1 and gives
        // 2, "a" is at index 11 and gives 12. Without the option the value stays 0.
        w.live = uint8_t(p + 1);
      }
      check_text(line, [&] { store_russian(w.text, describe("Russian headword", w.text)); });
      const int32_t id = dict_.add(std::move(w));
      // The word was moved into the dictionary, so its text has to be read back from there.
      name_entry(id, dict_.ru_words.back().text);
      // The setters below keep an index, not a pointer, because ru_words may move its elements as
      // later headwords are added.
      const size_t index = dict_.ru_words.size() - 1;
      later_ref(line, "impf", [this, index](int32_t v) { dict_.ru_words[index].imperfective = v; });
      later_ref(line, "pf", [this, index](int32_t v) { dict_.ru_words[index].perfective = v; });
      later_ref(line, "rel", [this, index](int32_t v) { dict_.ru_words[index].related = v; });
      later_ref(line, "abbr", [this, index](int32_t v) { dict_.ru_words[index].abbrev_of = v; });
    } else if (line.kind == "phrase") {
      RuPhrase p;
      p.origin = origin_of(line);
      p.id = int32_t(option_number(line, "id", 0xFFFFFF));
      p.pos = ru_pos(line, field(line, 1, "part of speech"));
      p.reading = option_text(line, "read");
      p.note = option_text(line, "note");
      p.voice = int32_t(option_number(line, "voice", 0x7FFFFFFF));
      p.n_main = uint8_t(option_number(line, "main", 255));
      const int32_t id = dict_.add(std::move(p));
      // RuPhrase has no field for its whole text, so name_entry keeps it, and add_parts fetches it
      // from there by number.
      name_entry(id, field(line, 0, "words"));
      const size_t index = dict_.phrases.size() - 1;
      later_ref(line, "abbr", [this, index](int32_t v) { dict_.phrases[index].abbrev_of = v; });
      phrase_lines_.push_back({&line, index});
    } else if (line.kind == "jp") {
      JpHeadword w;
      w.origin = origin_of(line);
      const UnicodeString head = field(line, 0, "written form and reading");
      // The first "[" and the last "]" bound the reading: "机 [つくえ]" gives the written form "机" and
      // the reading "つくえ", each trimmed.
      const size_t open = head.find(u'[');
      const size_t close = head.rfind(u']');
      if (open == UnicodeString::npos || close == UnicodeString::npos || close < open)
        fail(line, "the reading goes in brackets after the written form: 机 [つくえ]");
      w.written = Trim(head.substr(0, open));
      w.reading = Trim(head.substr(open + 1, close - open - 1));
      check_text(line, [&] {
        store_codes(w.written, Store::wide, max_chars(Store::wide, true), describe("written form", w.written));
        store_codes(w.reading, Store::kana, max_chars(Store::kana, true), describe("reading", w.reading));
      });
      w.id = int32_t(option_number(line, "id", 0xFFFFFF));
      w.pos = uint8_t(to_number(line, field(line, 1, "part of speech"), 1, 21, "part of speech"));
      w.conj_class = uint16_t(option_number(line, "class", 0xFFFF));
      w.written_class = uint16_t(option_number(line, "wclass", 0xFFFF));
      w.voice = int32_t(option_number(line, "voice", 0x7FFFFFFF));
      const UnicodeString lead = option_text(line, "lead");
      if (!lead.empty()) {
        const size_t comma = lead.find(u',');
        // Both numbers must be given. A third one is refused too: in "1,2,3" the second part is
        // "2,3", which is no number.
        if (comma == UnicodeString::npos) fail(line, "lead takes two numbers: lead=1,2");
        w.lead_written = uint8_t(to_number(line, lead.substr(0, comma), 0, 255, "lead"));
        w.lead_reading = uint8_t(to_number(line, lead.substr(comma + 1), 0, 255, "lead"));
      }
      dict_.add(std::move(w));
    }
  }

  void add_content(const Line& line) {
    const std::string& k = line.kind;
    // These were dealt with completely by add_entry, apart from the references and phrase parts
    // that run() settles later.
    if (k == "ru" || k == "phrase" || k == "jp") return;
    if (k == "form") return add_forms(line);
    if (k == "tr") return add_translation(line);
    if (k == "paradigm") {
      dict_.paradigms.push_back({uint16_t(to_number(line, field(line, 0, "paradigm"), 0, 0xFFFF, "paradigm")),
                                 uint16_t(to_number(line, field(line, 1, "form list"), 0, 0xFFFF, "form list")),
                                 origin_of(line)});
      return;
    }
    if (k == "formlist") {
      FormList l;
      l.origin = origin_of(line);
      l.id = uint16_t(to_number(line, field(line, 0, "form list"), 0, 0xFFFF, "form list"));
      for (const auto& code : words_of(field(line, 1, "codes")))
        l.codes.push_back(uint16_t(to_number(line, code, 0, 0xFFFF, "form code")));
      dict_.form_lists.push_back(std::move(l));
      return;
    }
    if (k == "ending") return add_endings(line);
    if (k == "jpending") return add_jp_endings(line);
    if (k == "prepform") {
      PrepositionRecord r;
      r.origin = origin_of(line);
      r.preposition = uint16_t(to_number(line, field(line, 0, "preposition code"), 0, 0xFFFF, "preposition code"));
      r.word = field(line, 1, "word");
      // May be resolved at once, unlike the references in add_entry, because all entries have been
      // named before this pass begins.
      r.headword = ru_ref(line, field(line, 2, "headword"));
      dict_.preposition_records.push_back(std::move(r));
      return;
    }
    if (k == "d7word") {
      D7Word w;
      w.origin = origin_of(line);
      w.id = int32_t(to_number(line, field(line, 0, "number"), 0, 0x7FFFFFFF, "number"));
      w.word = field(line, 1, "word");
      w.hin = uint8_t(to_number(line, field(line, 2, "value"), 0, 255, "value"));
      w.jp = field(line, 3, "gloss");
      dict_.d7_words.push_back(std::move(w));
      return;
    }
    if (k == "affix1" || k == "affix2") {
      Affix a;
      a.origin = origin_of(line);
      a.key = field(line, 0, "key");
      a.number = int32_t(option_number(line, "number", 0x7FFFFFFF));
      a.code = uint16_t(option_number(line, "code", 0xFFFF));
      a.text = option_text(line, "text");
      a.accent = uint8_t(option_number(line, "accent", 255));
      const UnicodeString pos = option_text(line, "pos");
      // The part of speech is optional here, and leaving it out stores the same 0 as the code
      // "00".
      a.pos = pos.empty() ? 0 : ru_pos(line, pos);
      a.jp = option_text(line, "gloss");
      (k == "affix1" ? dict_.affixes1 : dict_.affixes2).push_back(std::move(a));
      return;
    }
    fail(line, "unknown kind of record '" + k + "'");
  }

  void add_forms(const Line& line) {
    const int32_t id = ru_ref(line, field(line, 0, "headword"));
    RuHeadword* w = dict_.ru_word(id);
    // Phrases share the numbering of the headwords, so a valid reference may lead to a phrase, for
    // which ru_word finds nothing.
    if (w == nullptr) fail(line, "forms are stored for single-word headwords only");
    for (size_t i = 1; i < line.fields.size(); ++i) {
      // One field holds one form: "10 до'ма prep=3" splits into the code, the form and its
      // options. The form is a single token and cannot contain a blank.
      const auto tokens = words_of(line.fields[i]);
      if (tokens.size() < 2) fail(line, "a form is written as <code> <form>");
      RuForm f;
      f.origin = origin_of(line);
      f.code = uint16_t(to_number(line, tokens[0], 0, 0xFFFF, "form code"));
      f.text = tokens[1];
      check_text(line, [&] { store_russian(f.text, describe("form", f.text)); });
      for (size_t t = 2; t < tokens.size(); ++t) {
        if (tokens[t].rfind(u"prep=", 0) == 0)
          f.preposition = uint16_t(to_number(line, tokens[t].substr(5), 0, 0xFFFF, "prep"));
        else if (tokens[t].rfind(u"voice=", 0) == 0)
          f.voice = int32_t(to_number(line, tokens[t].substr(6), 0, 0x7FFFFFFF, "voice"));
        else
          fail(line, quote(tokens[t]) + " after a form is neither prep= nor voice=");
      }
      // Forms are appended, so several form lines may add to the same headword. The pointer stays
      // good because no headword is added during this pass.
      w->forms.push_back(std::move(f));
    }
  }

  void add_translation(const Line& line) {
    Translation t;
    t.origin = origin_of(line);
    t.ru = ru_ref(line, field(line, 0, "Russian entry"));
    t.jp = jp_ref(line, field(line, 1, "Japanese headword"));
    t.text = option_text(line, "text");
    // Without a text= option the written form of the Japanese headword is shown; the reference has
    // been resolved by now, so its number can be searched for.
    if (t.text.empty())
      for (const auto& w : dict_.jp_words)
        if (w.id == t.jp) t.text = w.written;
    t.note = option_text(line, "note");
    UnicodeString fields = option_text(line, "fields");
    // Turning commas into blanks lets words_of do the splitting: "3,7" and "3, 7" both give the
    // categories 3 and 7.
    for (auto& c : fields)
      if (c == u',') c = u' ';
    for (const auto& f : words_of(fields)) t.categories.push_back(uint8_t(to_number(line, f, 1, 60, "subject field")));
    dict_.translations.push_back(std::move(t));
  }

  void add_endings(const Line& line) {
    // The paradigm is read once and shared by all the endings on the line, each of which becomes a
    // record of its own.
    const auto paradigm = uint16_t(to_number(line, field(line, 0, "paradigm"), 0, 0xFFFF, "paradigm"));
    for (size_t i = 1; i < line.fields.size(); ++i) {
      const auto tokens = words_of(line.fields[i]);
      if (tokens.size() < 2) fail(line, "an ending is written as <code> <ending> (\"-\" for none)");
      ParadigmEnding e;
      e.origin = origin_of(line);
      e.paradigm = paradigm;
      e.code = uint16_t(to_number(line, tokens[0], 0, 0xFFFF, "form code"));
      // The "-" is needed because an empty ending would leave only one token, which is refused
      // above: "9 -" stores code 9 with an empty text.
      e.ending = tokens[1] == u"-" ? UnicodeString() : tokens[1];
      // At most three tokens are allowed, and the third must be the preposition; the message
      // quotes the last token.
      if (tokens.size() > 3 || (tokens.size() == 3 && tokens[2].rfind(u"prep=", 0) != 0))
        fail(line, quote(tokens.back()) + " after an ending is not prep=");
      if (tokens.size() == 3) e.preposition = uint16_t(to_number(line, tokens[2].substr(5), 0, 0xFFFF, "prep"));
      dict_.endings.push_back(std::move(e));
    }
  }

  void add_jp_endings(const Line& line) {
    const auto cls = uint16_t(to_number(line, field(line, 0, "class"), 0, 0xFFFF, "class"));
    for (size_t i = 1; i < line.fields.size(); ++i) {
      const auto tokens = words_of(line.fields[i]);
      // Exactly two tokens, since Japanese endings have no options.
      if (tokens.size() != 2) fail(line, "a Japanese ending is written as <form code> <ending>");
      const UnicodeString ending = tokens[1] == u"-" ? UnicodeString() : tokens[1];
      dict_.jp_endings.push_back({cls, uint16_t(to_number(line, tokens[0], 0, 0xFFFF, "form code")), ending,
                                  origin_of(line)});
    }
  }

  // A phrase's parts, once every headword and its forms are known.
  void add_parts(const Line& line, RuPhrase& p) {
    const auto words = words_of(ru_text_[p.id]);
    // Only an entry that is one word with a hyphen in it counts as hyphenated; in an entry of
    // several words a hyphen inside a word leaves that word whole.
    p.hyphenated = words.size() == 1 && words[0].find(u'-') != UnicodeString::npos;
    std::vector<UnicodeString> chunks;
    for (const auto& w : words) split_word(w, p.hyphenated, chunks);
    for (const auto& chunk : chunks) {
      PhrasePart part;
      // In "дом#12" the text is "дом" and the number 12 is read further down. Without "#" the
      // position is npos, and the text is the whole chunk.
      const size_t hash = chunk.find(u'#');
      part.text = chunk.substr(0, hash);
      // A mark is stored with its text alone, headword and code remaining 0. A lone "-" between
      // blanks arrives here as a chunk of its own.
      if (part.text.size() == 1 && (kMarks.find(part.text[0]) != std::u16string_view::npos || part.text[0] == u'-')) {
        p.parts.push_back(std::move(part));
        continue;
      }
      // The key comes from the same encoder that index_forms uses, which is what makes the two
      // comparable.
      const UnicodeString key = store_russian(part.text, *line.file + ":" + std::to_string(line.number)).key;
      if (hash != UnicodeString::npos) {
        part.headword = int32_t(to_number(line, chunk.substr(hash + 1), 1, 0xFFFFFF, "headword"));
        if (dict_.ru_word(part.headword) == nullptr) fail(line, "#" + std::to_string(part.headword) + " names no headword");
      }
      // A word that matches no form is not an error: the part keeps code 0, along with its given
      // headword or 0.
      find_form(key, part);
      p.parts.push_back(std::move(part));
    }
  }

  // Cuts the marks off a word (and, in a hyphenated entry, cuts it at its hyphens).
  static void split_word(const UnicodeString& word, bool hyphenated, std::vector<UnicodeString>& chunks) {
    size_t b = 0, e = word.size();
    // Marks at the end are met from the last one backwards, so each is put at the front of this
    // list to restore their order.
    std::vector<UnicodeString> tail;
    while (b < e && kMarks.find(word[b]) != std::u16string_view::npos) chunks.push_back(word.substr(b++, 1));
    while (e > b && kMarks.find(word[e - 1]) != std::u16string_view::npos) tail.insert(tail.begin(), word.substr(--e, 1));
    const UnicodeString core = word.substr(b, e - b);
    // The hyphens themselves are not kept as parts: "кто-то" gives "кто" and "то", and the
    // hyphenated flag records how they were joined.
    if (hyphenated) {
      size_t start = 0;
      for (size_t dash; (dash = core.find(u'-', start)) != UnicodeString::npos; start = dash + 1)
        chunks.push_back(core.substr(start, dash - start));
      chunks.push_back(core.substr(start));
    } else if (!core.empty()) {
      chunks.push_back(core);
    }
    chunks.insert(chunks.end(), tail.begin(), tail.end());
  }

  // Every stored form by its key: the headwords in file order, each with its listed forms first and
  // its own text (its dictionary form) last.
  void index_forms() {
    for (const auto& w : dict_.ru_words) {
      const std::string entry = describe("Russian headword", w.text, w.origin);
      for (const auto& f : w.forms) forms_by_key_[store_russian(f.text, entry).key].push_back({w.id, f.code});
      // An explicit form= code overrides the one that follows from the part of speech.
      const uint16_t own = w.form_code != 0 ? w.form_code : dictionary_form_code(w.pos);
      forms_by_key_[store_russian(w.text, entry).key].push_back({w.id, own});
    }
  }

  // Links a part to the first headword (or to its given headword) that has the part as a form.
  void find_form(const UnicodeString& key, PhrasePart& part) {
    auto it = forms_by_key_.find(key);
    if (it == forms_by_key_.end()) return;
    for (const auto& [id, code] : it->second) {
      // A given headword limits the search to its own forms. When none of them has this key, the
      // code stays 0 and the given number is kept.
      if (part.headword != 0 && id != part.headword) continue;
      part.headword = id;
      part.code = code;
      return;
    }
  }

  // Makes an entry available to ru_ref. Two entries with the same text share one list, and its
  // length is how ru_ref notices that a reference is ambiguous.
  void name_entry(int32_t id, const UnicodeString& text) {
    ru_text_[id] = text;
    by_text_[text].push_back(id);
    by_plain_[without_stress(text)].push_back(id);
  }

  // Puts a reference off until all entries are named; an absent option adds nothing. The line is
  // captured by reference and must live until the fix-ups have run, while the text is copied
  // because it is local.
  void later_ref(const Line& line, const char* name, std::function<void(int32_t)> set) {
    const UnicodeString ref = option_text(line, name);
    if (ref.empty()) return;
    fixups_.push_back([this, &line, ref, set] { set(ru_ref(line, ref)); });
  }

  // Expects a text that is not empty, which field() and later_ref ensure. Capitals and ё must
  // match the entry as written.
  int32_t ru_ref(const Line& line, const UnicodeString& ref) {
    if (ref[0] == u'#') {
      const auto id = int32_t(to_number(line, ref.substr(1), 1, 0xFFFFFF, "number"));
      if (ru_text_.count(id) == 0) fail(line, "#" + std::to_string(id) + " names no Russian entry");
      return id;
    }
    static const std::vector<int32_t> kNone;
    const auto exact = by_text_.find(ref);
    const auto plain = by_plain_.find(without_stress(ref));
    // The exact text wins over the one without stress. With entries "за'мок" and "замо'к", the
    // reference "за'мок" finds one, but "замок" matches both by plain text and is refused. kNone
    // gives the reference an empty list to bind to when nothing matches.
    const auto& ids = exact != by_text_.end() ? exact->second : plain != by_plain_.end() ? plain->second : kNone;
    if (ids.size() > 1)
      fail(line, quote(ref) + " names more than one entry: write it with its stress or as #<number>");
    if (ids.empty()) fail(line, quote(ref) + " names no Russian entry");
    return ids[0];
  }

  // Returns the number of the one headword that fits; without a reading in brackets, the written
  // form alone has to be unique.
  int32_t jp_ref(const Line& line, const UnicodeString& ref) {
    if (ref[0] == u'#') {
      const auto id = int32_t(to_number(line, ref.substr(1), 1, 0xFFFFFF, "number"));
      for (const auto& w : dict_.jp_words)
        if (w.id == id) return id;
      fail(line, "#" + std::to_string(id) + " names no Japanese headword");
    }
    const size_t open = ref.find(u'[');
    const UnicodeString written = Trim(ref.substr(0, open));
    const UnicodeString reading =
        open == UnicodeString::npos ? UnicodeString() : Trim(ref.substr(open + 1, ref.rfind(u']') - open - 1));
    // Zero can mean "none yet" because Dictionary replaces a number of 0 when a headword is added.
    int32_t found = 0;
    for (const auto& w : dict_.jp_words) {
      if (w.written != written || (!reading.empty() && w.reading != reading)) continue;
      if (found != 0) fail(line, quote(ref) + " names more than one Japanese headword: add its reading");
      found = w.id;
    }
    if (found == 0) fail(line, quote(ref) + " names no Japanese headword");
    return found;
  }

  Dictionary dict_;
  // Every Russian entry's text as written, and the entries by that text and by it without stress.
  std::map<int32_t, UnicodeString> ru_text_;
  // Both map to lists, since homographs may share a text, and words differing only in stress share
  // the plain one.
  std::map<UnicodeString, std::vector<int32_t>> by_text_, by_plain_;
  // From the key of a form to the pairs of headword number and form code that have it.
  std::map<UnicodeString, std::vector<std::pair<int32_t, uint16_t>>> forms_by_key_;
  // The phrase lines with the index of each phrase in dict_.phrases, kept for the last pass.
  std::vector<std::pair<const Line*, size_t>> phrase_lines_;
  // The postponed references between entries, run once in the order they were met.
  std::vector<std::function<void()>> fixups_;
};

}  // namespace

Dictionary compile_source(const std::vector<SourceFile>& files) { return Compiler().run(files); }

// Reads every file before compiling any, so entries may refer to each other across files. The path
// serves as the file name in messages, and a file that cannot be opened ends the work with a
// runtime_error.
Dictionary compile_source_files(const std::vector<std::string>& paths) {
  std::vector<SourceFile> files;
  for (const auto& path : paths) {
    // Binary mode hands over the bytes unchanged; read_lines deals with line ends and a byte order
    // mark.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("File " + path + " cannot be opened.");
    std::ostringstream text;
    text << in.rdbuf();
    files.push_back({path, text.str()});
  }
  return compile_source(files);
}

}  // namespace dictbuild
