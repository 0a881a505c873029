#include "platform/rich_text.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

// clang-format off
// Destinations whose contents are not text of the document.
const std::string_view kHiddenDestinations[] = {
  "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header", "footer", "headerl",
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

struct GroupState {
  bool skip = false;
  int uc = 1;  // characters that stand in for a \u character, skipped after it
};

class RtfReader {
 public:
  explicit RtfReader(std::string_view rtf) : rtf_(rtf) {}

  std::vector<UnicodeString> read() {
    std::vector<GroupState> stack(1);
    while (pos_ < rtf_.size()) {
      char c = rtf_[pos_++];
      if (c == '{') {
        flush_bytes();
        stack.push_back(stack.back());
      } else if (c == '}') {
        flush_bytes();
        if (stack.size() > 1) stack.pop_back();
      } else if (c == '\\') {
        control(stack);
      } else if (c == '\r' || c == '\n') {
        // Line breaks of the source are not text.
      } else if (!stack.back().skip) {
        add_byte(c);
      }
    }
    flush_bytes();
    if (!line_.empty()) lines_.push_back(line_);
    return lines_;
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
    if (hidden_destination(word)) {
      state.skip = true;
      return;
    }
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

  void add_byte(char c) {
    if (skip_fallback_ > 0) {
      --skip_fallback_;
      return;
    }
    bytes_.push_back(c);
  }

  void add_unit(char16_t unit) {
    flush_bytes();
    line_.push_back(unit);
  }

  void end_line() {
    flush_bytes();
    lines_.push_back(line_);
    line_.clear();
  }

  // Bytes of the document's code page are decoded together, so that two-byte characters stay whole.
  void flush_bytes() {
    if (bytes_.empty()) return;
    line_ += DecodeCodePage(bytes_, code_page_.c_str());
    bytes_.clear();
  }

  std::string_view rtf_;
  size_t pos_ = 0;
  std::string code_page_ = "CP1252";
  std::string bytes_;
  int skip_fallback_ = 0;
  UnicodeString line_;
  std::vector<UnicodeString> lines_;
};

}  // namespace

std::vector<UnicodeString> RtfToLines(std::string_view rtf) { return RtfReader(rtf).read(); }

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
