// User dictionaries written by the tests' own writer, consistent as udic_check wants them and laid
// out as registration lays them out: pairs with their records, indexes and dictionary-table
// entries; user Russian words and phrases with their texts; user Japanese words with their texts and
// readings; notes; the dictionary lists and each dictionary's word list.
//
//   udic_fixture::UserDictionaries u;
//   u.add_dictionary(1, u"Travel");
//   const int32_t inu = u.add_japanese(u"犬", u"いぬ");
//   const int32_t sobaka = u.add_word({.text = u"собака", .rik = 4});
//   u.add_pair(1, {.i_mid = sobaka, .s_r2j = 1, .i_mid_jp = inu, .translation = u"犬", .row = u"собака / 犬 [いぬ]"});
//   u.write(voice_dir);
//
// Every id is handed out when its thing is added, so two models made by the same add_ calls give
// their words, texts and notes the same ids whichever pairs they hold; files() writes only what the
// pairs use (a model of the pairs that a deletion leaves is what a fresh registration of them would
// write, up to the addresses). write() replaces all 45 user files, the dictionary lists and the
// word lists.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/strings.h"

namespace udic_fixture {

// A Russian word: its text as typed (capitals kept, every ё already written е), its stress
// positions (1-based, + 100 where the letter was ё; 0 none), part of speech and note.
struct WordSpec {
  UnicodeString text;
  uint8_t rik = 0;
  uint8_t rik2 = 0;
  uint8_t pos = 0;
  int32_t note = 0;     // from add_note, or a built-in note number; 0 none
  int32_t text_id = 0;  // the built-in number of its text when the built-in store holds it; 0: a user text
};

// A phrase: its words in order (each with the stresses that fall in it, its text and text number)
// and its note.
struct PhraseSpec {
  std::vector<WordSpec> words;
  int32_t note = 0;
};

struct PairSpec {
  int32_t i_mid = 0;          // the Russian entry: built-in, or from add_word / add_phrase
  int32_t s_r2j = 1;          // the translation number
  int32_t i_mid_jp = 0;       // the Japanese word, built-in or from add_japanese
  int32_t i_dsc = 0;          // the note of the translation, 0 none
  uint8_t field = 0;          // the subject field, 0 none
  UnicodeString translation;  // the stored translation, led by "【<field>】" when it has a field
  UnicodeString row;          // its line of the word list
  int32_t word_note = 0;      // the note a built-in Russian word has (a user word's comes with it)
  bool builtin = false;       // a pair of the built-in dictionary taken over: its record stays in d03_0
};

class UserDictionaries {
 public:
  // A dictionary: its row and name in the lists, and its (empty) word list.
  void add_dictionary(int32_t number, const UnicodeString& name, const UnicodeString& owner = u"Ivan");
  // A user Japanese word; its written form and reading are user texts unless their built-in numbers
  // are given. Returns its id.
  int32_t add_japanese(const UnicodeString& written, const UnicodeString& reading, int32_t written_id = 0,
                       int32_t reading_id = 0);
  // A user Russian word or phrase; returns its id.
  int32_t add_word(const WordSpec& word);
  int32_t add_phrase(const PhraseSpec& phrase);
  // A user note; returns its id.
  int32_t add_note(const UnicodeString& text);
  // A pair of dictionary `number` (added before).
  void add_pair(int32_t number, const PairSpec& pair);

  // The files by name ("du03_0rr.mp3", "dc_1rrr.mp3", "uwl001.mp3" ...).
  std::map<std::string, std::string> files() const;
  // Writes them into voice_dir (which ends with "/").
  void write(const std::string& voice_dir) const;

  struct Text {
    int32_t id;
    UnicodeString text;
  };
  struct Japanese {
    int32_t id;
    int32_t written_id;
    int32_t reading_id;
  };
  struct Word {
    int32_t id;
    int32_t text_id;
    WordSpec given;
  };
  struct Phrase {
    int32_t id;
    std::vector<int32_t> text_ids;
    PhraseSpec given;
  };
  struct Dictionary {
    int32_t number;
    UnicodeString name;
    UnicodeString owner;
    std::vector<PairSpec> pairs;
  };

 private:
  // The number of a user text of a store: the one it has, or the next.
  static int32_t text_number(std::vector<Text>& store, const UnicodeString& text);

  std::vector<Text> written_, readings_, russian_texts_, notes_;
  std::vector<Japanese> japanese_;
  std::vector<Word> words_;
  std::vector<Phrase> phrases_;
  std::vector<Dictionary> dictionaries_;
};

// Dictionary `number` holding n pairs: built-in words 1 .. n, each with translation 1 by built-in
// Japanese word k, rows "слово<k> / 訳<k> [やく]".
UserDictionaries generated_pairs(int32_t number, int n);

// A Russian word of letters alone for every k: "с" and the letters of k in base 30.
UnicodeString generated_word(int k);

// Dictionary `number` holding n pairs whose every part is the user's own: user word k
// (generated_word(k)) translated by user Japanese word 訳<k> [やく], rows "<word> / 訳<k> [やく]".
UserDictionaries generated_user_pairs(int32_t number, int n);

}  // namespace udic_fixture
