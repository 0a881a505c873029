// The cutting of a Russian input into tokens.
#include "search/ru_tokens.h"

#include <optional>
#include <string_view>

#include "store/keys.h"
#include "store/word_key_lookup.h"
#include "view/russian_letters.h"

namespace {

// clang-format off
// Marks that are tokens of their own.
constexpr std::u16string_view kPunctuation = u".,!?:;«»";
// Separators that stay inside a number when a digit follows them (12:30, 3.5, 2011/5/3, 1,5).
constexpr std::u16string_view kNumberInnerSeparators = u"/:.,";
// Endings written after a number (5-й, 21-го, 3-х). A letter run after a number joins it when it
// occurs anywhere in this text, so "го" and "м" qualify as well as "ого".
constexpr std::u16string_view kOrdinalEndings =
    u"й я е ю м у х и ой ый го ое ье ые ьи ая ья ей ую ью му ом ем ми ым им ых их его ого ьей ему ому ими ыми";
// clang-format on

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool contains(std::u16string_view set, char16_t c) { return set.find(c) != std::u16string_view::npos; }

int32_t word_id_of(TfMain& m, const UnicodeString& key) { return f_key_find(m, key, word_key::kRussianWord, 0, 0); }

RuToken word_token(TfMain& m, const UnicodeString& text, TokenSeparator separator) {
  RuToken token{.text = text, .key = f_ru_key(m, text), .separator = separator};
  token.word_id = word_id_of(m, token.key);
  return token;
}

// The scan of one word that the index does not hold as it stands.
class WordScanner {
 public:
  WordScanner(TfMain& m, TokenTable& table, const UnicodeString& word, TokenSeparator word_separator)
      : m_(m), table_(table), word_(word), word_separator_(word_separator) {}

  void run() {
    for (size_t i = 0; i < word_.size(); ++i) {
      const char16_t c = word_[i];
      if (c == u'-') {
        on_hyphen(i);
      } else if (is_digit(c) || (c == u'+' && i == 0)) {
        on_digit(i);
      } else if (is_ru_letter(c)) {
        on_letter(i);
      } else {
        i = on_other(i);
      }
    }
  }

 private:
  enum class State { none, letters, other, number };

  bool is_last(size_t i) const { return i + 1 == word_.size(); }
  char16_t next(size_t i) const { return i + 1 < word_.size() ? word_[i + 1] : u'\0'; }

  void open(State state, char16_t c) {
    state_ = state;
    open_text_ += c;
  }

  // Adds the open token as a row with the separator; nothing is open afterwards.
  void close(TokenSeparator separator) {
    if (state_ == State::none) return;
    RuToken token;
    if (state_ == State::letters) {
      token = word_token(m_, open_text_, separator);
    } else {
      token = {.text = open_text_, .key = open_text_, .separator = separator};
      token.word_id = state_ == State::number ? kNumberToken : kOtherToken;
    }
    last_kind_ = state_;
    last_separator_ = separator;
    last_row_ = table_.add(std::move(token)) ? std::optional(table_.rows.size() - 1) : std::nullopt;
    state_ = State::none;
    open_text_.clear();
  }

  void close_if(State state, TokenSeparator separator) {
    if (state_ == state) close(separator);
  }

  // The row closed last in this word when it is a number closed with one of the separators.
  RuToken* last_number(bool with_hyphen, bool with_none) {
    if (!last_row_ || last_kind_ != State::number) return nullptr;
    const bool fits = (with_hyphen && last_separator_ == TokenSeparator::hyphen) ||
                      (with_none && last_separator_ == TokenSeparator::none);
    return fits ? &table_.rows[*last_row_] : nullptr;
  }

  void on_hyphen(size_t i) {
    if (i == 0 && word_.size() > 1 && is_digit(word_[1])) {  // a negative number
      open(State::number, u'-');
      return;
    }
    if (state_ == State::letters && is_ru_letter(next(i))) {  // a hyphenated word goes on
      open_text_ += u'-';
      return;
    }
    close(TokenSeparator::hyphen);  // nothing open: the hyphen is dropped
  }

  void on_digit(size_t i) {
    close_if(State::letters, TokenSeparator::none);
    close_if(State::other, TokenSeparator::none);
    open(State::number, word_[i]);
    if (!is_last(i)) return;
    // 1-2, 1941-1945: a second number after a hyphen stays with the first.
    if (RuToken* number = last_number(true, false)) {
      number->text += u"-" + open_text_;
      number->key += u"-" + open_text_;
      number->separator = word_separator_;
      state_ = State::none;
      open_text_.clear();
      return;
    }
    close(word_separator_);
  }

  // Returns the index of the last character it used.
  size_t on_other(size_t i) {
    const char16_t c = word_[i];
    close_if(State::letters, TokenSeparator::none);
    if (state_ == State::number) {
      if (contains(kNumberInnerSeparators, c) && is_digit(next(i))) {
        open_text_ += c;
        return i;
      }
      close(TokenSeparator::none);
    }
    if (!contains(kPunctuation, c)) {
      open(State::other, c);
      if (is_last(i)) close(word_separator_);
      return i;
    }
    close_if(State::other, TokenSeparator::none);
    const UnicodeString mark(1, c);
    table_.add({.text = mark, .key = mark, .separator = is_last(i) ? word_separator_ : TokenSeparator::none,
                .word_id = kPunctuationToken});
    last_row_.reset();
    last_kind_ = State::none;
    return i;
  }

  void on_letter(size_t i) {
    close_if(State::other, TokenSeparator::none);
    close_if(State::number, TokenSeparator::none);
    open(State::letters, word_[i]);
    if (!is_last(i)) return;
    if (RuToken* number = last_number(true, true); number != nullptr && is_number_ending(open_text_)) {
      const UnicodeString joint = last_separator_ == TokenSeparator::hyphen ? u"-" : u"";
      number->text += joint + open_text_;
      number->key += joint + f_ru_key(m_, open_text_);
      number->separator = word_separator_;
      state_ = State::none;
      open_text_.clear();
      return;
    }
    close(word_separator_);
  }

  // A letter run that may be written after a number: an ordinal ending, or a part that the ending
  // file lists for numbers (word-key kind 710).
  bool is_number_ending(const UnicodeString& run) {
    const UnicodeString key = f_ru_key(m_, run);
    return std::u16string_view(kOrdinalEndings).find(key) != std::u16string_view::npos ||
           f_key_find(m_, key, word_key::kAffixWord, 0, 0) > 0;
  }

  TfMain& m_;
  TokenTable& table_;
  const UnicodeString& word_;
  const TokenSeparator word_separator_;

  State state_ = State::none;
  UnicodeString open_text_;
  // The token closed last within this word: its row (none when it was dropped), kind, separator.
  std::optional<size_t> last_row_;
  State last_kind_ = State::none;
  TokenSeparator last_separator_ = TokenSeparator::none;
};

}  // namespace

bool TokenTable::add(RuToken row) {
  if (rows.size() >= kMaxTokenRows) return false;
  rows.push_back(std::move(row));
  return true;
}

TokenTable ru_tokenize(TfMain& m, const UnicodeString& text) {
  TokenTable table;
  UnicodeString rest = text;
  // Every round takes at least one character off the rest.
  for (size_t round = 0; !rest.empty() && round < text.size() && table.rows.size() < kMaxTokenRows; ++round) {
    UnicodeString word;
    TokenSeparator separator = TokenSeparator::none;
    const size_t space = rest.find(u' ');
    if (space == UnicodeString::npos) {
      word = rest;
      rest.clear();
    } else {
      word = rest.substr(0, space);
      separator = TokenSeparator::space;
      rest = Trim(rest.substr(space + 1));
    }
    RuToken token = word_token(m, word, separator);
    if (token.word_id > 0) {
      table.add(std::move(token));
    } else {
      WordScanner(m, table, word, separator).run();
    }
  }
  table.token_count = table.rows.size();
  return table;
}

TokenTable ru_hyphen_parts(TfMain& m, const UnicodeString& text) {
  TokenTable table;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t hyphen = text.find(u'-', start);
    const bool last = hyphen == UnicodeString::npos;
    const UnicodeString part = text.substr(start, last ? UnicodeString::npos : hyphen - start);
    if (!part.empty() && !table.add(word_token(m, part, last ? TokenSeparator::space : TokenSeparator::hyphen)))
      break;
    if (last) break;
    start = hyphen + 1;
  }
  table.token_count = table.rows.size();
  return table;
}
