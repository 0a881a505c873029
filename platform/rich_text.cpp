#include "platform/rich_text.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// clang-format off
// Destinations whose contents are not text of the document.
const std::string_view kHiddenDestinations[] = {
  "stylesheet", "info", "pict", "object", "header", "footer", "headerl",
  "headerr", "footerl", "footerr", "generator", "listtable", "listoverridetable", "rsidtbl",
  "xmlnstbl", "themedata", "colorschememapping", "datastore", "latentstyles", "mmathPr", "fldinst",
  "filetbl", "revtbl", "pgdsctbl", "bkmkstart", "bkmkend", "nonshppict", "private",
};
// clang-format on

bool hidden_destination(std::string_view word) {
  for (std::string_view d : kHiddenDestinations) {
    if (d == word) return true;
  }
  return false;
}

// The look that control words give the text of a group.
struct Look {
  int color_index = 0;  // into the colour table; 0 is the automatic colour
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int half_points = 0;
  int font = -1;  // into the font table; -1: the document's default font
};

// A font of the font table: its face and character set.
struct FontEntry {
  UnicodeString name;
  UnicodeString alternative;  // \*\fname, the face without a character-set suffix
  int charset = -1;
  UnicodeString face() const { return alternative.empty() ? name : alternative; }
};

struct GroupState {
  bool skip = false;
  bool color_table = false;
  bool font_table = false;
  bool font_alternative = false;  // inside {\*\fname ...}
  int uc = 1;  // characters that stand in for a \u character, skipped after it
  Look look;
};

class RtfReader {
 public:
  explicit RtfReader(std::string_view rtf) : rtf_(rtf) {}

  std::vector<RtfParagraph> read() {
    std::vector<GroupState> stack(1);
    while (pos_ < rtf_.size()) {
      char c = rtf_[pos_++];
      if (c == '{') {
        flush_bytes();
        stack.push_back(stack.back());
        look_ = stack.back().look;
      } else if (c == '}') {
        flush_bytes();
        if (stack.size() > 1) stack.pop_back();
        look_ = stack.back().look;
      } else if (c == '\\') {
        control(stack);
        look_ = stack.back().look;
      } else if (c == '\r' || c == '\n') {
        // Line breaks of the source are not text.
      } else if (stack.back().color_table) {
        if (c == ';') end_color();
      } else if (stack.back().font_table) {
        if (!stack.back().skip) font_name_char(c, stack.back());
      } else if (!stack.back().skip) {
        add_byte(c);
      }
    }
    flush_bytes();
    if (!paragraph_.empty()) paragraphs_.push_back(paragraph_);
    resolve_colors();
    return paragraphs_;
  }

 private:
  void control(std::vector<GroupState>& stack) {
    if (pos_ >= rtf_.size()) return;
    GroupState& state = stack.back();
    char c = rtf_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      symbol(c, state);
      return;
    }
    size_t start = pos_;
    while (pos_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[pos_]))) ++pos_;
    std::string word(rtf_.substr(start, pos_ - start));
    bool has_param = false;
    long param = 0;
    size_t num_start = pos_;
    if (pos_ < rtf_.size() && (rtf_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(rtf_[pos_])))) {
      ++pos_;
      while (pos_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[pos_]))) ++pos_;
      param = std::strtol(std::string(rtf_.substr(num_start, pos_ - num_start)).c_str(), nullptr, 10);
      has_param = true;
    }
    if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_;
    // Text so far keeps the look it had; \'hh bytes in a row are not split (they are symbols).
    flush_bytes();
    word_control(word, has_param, param, state);
  }

  void symbol(char c, GroupState& state) {
    if (c == '*') {
      state.skip = true;
    } else if (c == '\'') {
      if (pos_ + 2 > rtf_.size()) {
        pos_ = rtf_.size();  // a byte cut off at the end of a damaged document
        return;
      }
      long byte = std::strtol(std::string(rtf_.substr(pos_, 2)).c_str(), nullptr, 16);
      pos_ += 2;
      if (skip_fallback_ > 0) {
        --skip_fallback_;
      } else if (!state.skip) {
        add_byte(static_cast<char>(byte));
      }
    } else if (!state.skip) {
      if (c == '~') add_unit(0x00A0);
      else if (c == '\\' || c == '{' || c == '}') add_byte(c);
      else if (c == '\n' || c == '\r') end_line();
    }
  }

  void word_control(const std::string& word, bool has_param, long param, GroupState& state) {
    if (word == "colortbl") {
      state.color_table = true;
      return;
    }
    if (state.color_table) {
      color_component(word, static_cast<int>(param));
      return;
    }
    if (word == "fonttbl") {
      state.font_table = true;
      return;
    }
    if (state.font_table) {
      font_table_control(word, has_param, static_cast<int>(param), state);
      return;
    }
    if (word == "deff" && has_param) {
      default_font_ = static_cast<int>(param);
      return;
    }
    if (hidden_destination(word)) {
      state.skip = true;
      return;
    }
    if (look_control(word, has_param, static_cast<int>(param), state.look)) return;
    if (word == "ansicpg" && has_param) {
      code_page_ = "CP" + std::to_string(param);
      return;
    }
    if (word == "uc" && has_param) {
      state.uc = static_cast<int>(param);
      return;
    }
    if (state.skip) return;
    if (word == "par" || word == "line") {
      end_line();
    } else if (word == "tab") {
      add_unit(u'\t');
    } else if (word == "u" && has_param) {
      add_unit(static_cast<char16_t>(param < 0 ? param + 65536 : param));
      skip_fallback_ = state.uc;
    }
  }

  // The controls that set the look of the text; true when `word` was one.
  static bool look_control(const std::string& word, bool has_param, int param, Look& look) {
    bool on = !has_param || param != 0;
    if (word == "b") look.bold = on;
    else if (word == "i") look.italic = on;
    else if (word == "ul") look.underline = on;
    else if (word == "ulnone") look.underline = false;
    else if (word == "cf") look.color_index = param;
    else if (word == "fs") look.half_points = param;
    else if (word == "f" && has_param) look.font = param;
    else if (word == "plain") look = Look{};
    else return false;
    return true;
  }

  void color_component(const std::string& word, int value) {
    int shift = word == "red" ? 0 : word == "green" ? 8 : word == "blue" ? 16 : -1;
    if (shift < 0) return;
    color_ = (color_ < 0 ? 0 : color_) | ((value & 0xFF) << shift);
  }

  void end_color() {
    colors_.push_back(color_);
    color_ = -1;
  }

  // Inside the font table: \fN opens the entry of font N, \fcharsetN gives its character set and
  // {\*\fname ...} its face without a character-set suffix; every other control is skipped.
  void font_table_control(const std::string& word, bool has_param, int param, GroupState& state) {
    if (word == "fname") {
      state.skip = false;
      state.font_alternative = true;
    } else if (state.skip) {
      return;
    } else if (word == "f" && has_param) {
      font_ = param;
      fonts_[font_] = FontEntry{};
      font_name_done_ = false;
    } else if (word == "fcharset" && has_param && font_ >= 0) {
      fonts_[font_].charset = param;
    }
  }

  // A character of a font's name; ";" ends the name.
  void font_name_char(char c, const GroupState& state) {
    if (font_ < 0) return;
    FontEntry& entry = fonts_[font_];
    if (state.font_alternative) {
      if (c != ';') entry.alternative += static_cast<char16_t>(static_cast<unsigned char>(c));
      return;
    }
    if (c == ';') {
      font_name_done_ = true;
    } else if (!font_name_done_ && !(entry.name.empty() && c == ' ')) {
      entry.name += static_cast<char16_t>(static_cast<unsigned char>(c));
    }
  }

  // The face and character set of font `index` (-1: the default font). The font table stands at
  // the head of a document, before any text.
  void set_font(RtfRun& run, int index) const {
    const auto entry = fonts_.find(index >= 0 ? index : default_font_);
    if (entry == fonts_.end()) return;
    run.face = entry->second.face();
    run.charset = entry->second.charset;
  }

  // Runs carry colour indexes while reading; the table may come after them in a damaged document.
  void resolve_colors() {
    for (RtfParagraph& p : paragraphs_) {
      for (RtfRun& r : p) {
        int index = r.color;
        r.color = index > 0 && index < static_cast<int>(colors_.size()) ? colors_[static_cast<size_t>(index)] : -1;
      }
    }
  }

  void add_byte(char c) {
    if (skip_fallback_ > 0) {
      --skip_fallback_;
      return;
    }
    bytes_.push_back(c);
  }

  void add_unit(char16_t unit) {
    flush_bytes();
    add_text(UnicodeString(1, unit));
  }

  // Text in the look of the moment: it joins the paragraph's last run when that looks the same.
  void add_text(const UnicodeString& text) {
    RtfRun run;
    run.color = look_.color_index;
    run.bold = look_.bold;
    run.italic = look_.italic;
    run.underline = look_.underline;
    run.half_points = look_.half_points;
    set_font(run, look_.font);
    if (!paragraph_.empty() && paragraph_.back().same_look(run)) {
      paragraph_.back().text += text;
      return;
    }
    run.text = text;
    paragraph_.push_back(run);
  }

  void end_line() {
    flush_bytes();
    paragraphs_.push_back(paragraph_);
    paragraph_.clear();
  }

  // Bytes of the document's code page are decoded together, so that two-byte characters stay whole.
  void flush_bytes() {
    if (bytes_.empty()) return;
    add_text(DecodeCodePage(bytes_, code_page_.c_str()));
    bytes_.clear();
  }

  std::string_view rtf_;
  size_t pos_ = 0;
  std::string code_page_ = "CP1252";
  std::string bytes_;
  int skip_fallback_ = 0;
  Look look_;
  std::vector<int32_t> colors_;
  int32_t color_ = -1;
  std::map<int, FontEntry> fonts_;
  int font_ = -1;  // the font table entry being read
  bool font_name_done_ = false;
  int default_font_ = -1;
  RtfParagraph paragraph_;
  std::vector<RtfParagraph> paragraphs_;
};

}  // namespace

std::vector<RtfParagraph> RtfToParagraphs(std::string_view rtf) { return RtfReader(rtf).read(); }

std::vector<UnicodeString> RtfToLines(std::string_view rtf) {
  std::vector<UnicodeString> lines;
  for (const RtfParagraph& p : RtfToParagraphs(rtf)) {
    UnicodeString line;
    for (const RtfRun& r : p) line += r.text;
    lines.push_back(line);
  }
  return lines;
}

std::string LinesToRtf(const std::vector<UnicodeString>& lines) {
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Tahoma;}}\\uc1\r\n";
  for (const UnicodeString& line : lines) {
    for (char16_t unit : line) {
      if (unit == u'\\' || unit == u'{' || unit == u'}') {
        out += '\\';
        out += static_cast<char>(unit);
      } else if (unit == u'\t') {
        out += "\\tab ";
      } else if (unit < 0x80) {
        out += static_cast<char>(unit);
      } else {
        out += "\\u" + std::to_string(static_cast<int16_t>(unit)) + "?";
      }
    }
    out += "\\par\r\n";
  }
  out += "}";
  return out;
}
