// The dictionary model that the builder writes: the content of every built-in data file, held as
// texts and numbers rather than bytes. Texts are Unicode as a user reads them; the writer turns them
// into the stored codes and keys with the store's own encoders, assigns the text numbers, and sorts
// every index the way the readers search it.
//
// Numbers: a headword number (`WordId`) is either given (some headwords have fixed numbers that the
// program names) or left 0 and handed out by `Dictionary` when the entry is added. Russian single
// words and multi-word entries share one numbering; Japanese headwords have their own. Text numbers
// (the word texts, notes and readings) are always handed out by the writer.
//
// Every entry keeps its origin: where it was written ("headwords.txt:12"), so that a refusal names
// the source line; entries made in code leave it empty.
//
// Russian texts carry their stress as a combining acute accent (U+0301) or an apostrophe right after
// the stressed vowel, and their capitals and ё as written: "Москва'", "ёлка", "до'м". The writer
// stores them the way the program does: lower case with ё folded to е, a capital mask and two stress
// positions (a position above 100 marks the letter ё).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/strings.h"

namespace dictbuild {

// One stored form of a Russian headword (a record of the word-form file): the form code
// (`FormCode`), the form with its stress, the preposition code it goes with (0 none) and a sound.
struct RuForm {
  uint16_t code = 0;
  UnicodeString text{};
  uint16_t preposition = 0;
  int32_t voice = 0;
  std::string origin{};
};

// A Russian single-word headword (a record of the headword file).
struct RuHeadword {
  int32_t id = 0;            // i_mid; 0: handed out when added
  UnicodeString text{};        // written form with stress, capitals and ё
  uint8_t pos = 0;           // c_hin: the stored part-of-speech value (3i+1 of the code list)
  uint16_t pattern = 0;      // s_pt
  uint16_t paradigm = 0;     // s_pt_h: the paradigm that keys the ending tables
  uint8_t live = 0;          // c_live: position of the feature character in " 0123456789a..z"
  uint8_t keimei_ptn = 0;
  int32_t imperfective = 0;  // i_mid_impf: the aspect partner numbers
  int32_t perfective = 0;    // i_mid_pf
  int32_t related = 0;       // i_mid_gen: the related headword
  int32_t abbrev_of = 0;     // i_abbrev: the word this one is a short form of
  UnicodeString note{};        // description text (i_dsc), empty for none
  UnicodeString reading{};     // katakana reading (i_yomi), empty for none
  int32_t voice = 0;         // i_voice
  // The code under which the headword itself is stored among its forms; 0 takes the code of its
  // part of speech (dictionary_form_code).
  uint16_t form_code = 0;
  // Stored forms. The dictionary form (the headword itself under form_code) is added by the writer
  // when no form of that code is listed.
  std::vector<RuForm> forms{};
  std::string origin{};
};

// One word or punctuation mark of a multi-word entry. A punctuation part is one of the characters
// ".!?,:;-" and needs nothing else.
struct PhrasePart {
  UnicodeString text{};    // the word as it stands in the entry, with stress and capitals
  int32_t headword = 0;  // i_mid of the word's headword, 0 for none
  uint16_t code = 0;     // s_hen: the form code of the word as it stands
};

// A Russian entry of several words (a header of d1b_0 and its parts in d1c_0).
struct RuPhrase {
  int32_t id = 0;  // i_mid_m, in the numbering of the Russian headwords; 0: handed out
  uint8_t pos = 0;
  bool hyphenated = false;  // the parts are joined by "-" (a hyphenated word) rather than spaces
  uint8_t n_main = 0;
  int32_t abbrev_of = 0;
  UnicodeString note{};
  UnicodeString reading{};  // katakana
  int32_t voice = 0;
  std::vector<PhrasePart> parts{};
  std::string origin{};
};

// A Japanese headword (a record of d61_0).
struct JpHeadword {
  int32_t id = 0;           // i_mid_jp; 0: handed out
  UnicodeString written{};    // the written form (two-byte codes)
  UnicodeString reading{};    // the reading in hiragana (alphabet A)
  uint8_t pos = 0;          // c_hin_jp: index 1..21 of the Japanese part-of-speech list
  uint16_t conj_class = 0;  // s_pt_jp: the conjugation class of the reading
  int32_t voice = 0;
  uint16_t written_class = 0;  // the class code of the written form
  uint8_t lead_written = 0;    // leading written characters outside the inflected part
  uint8_t lead_reading = 0;    // leading reading characters outside it
  std::string origin{};
};

// A translation of a Russian headword or entry by a Japanese headword (a record of d03_0). The
// translations of one Russian number are numbered 1, 2, ... (s_r2j) in the order they are added.
struct Translation {
  int32_t ru = 0;          // i_mid
  int32_t jp = 0;          // i_mid_jp
  UnicodeString text{};      // the translation as the page shows it (two-byte codes)
  UnicodeString note{};      // i_dsc, empty for none
  std::vector<uint8_t> categories{};  // subject-field numbers
  std::string origin{};
};

// A paradigm and the form-code list it uses (d4c_0).
struct Paradigm {
  uint16_t id = 0;         // s_pt_h
  uint16_t form_list = 0;  // c_hep
  std::string origin{};
};

// A list of form codes (the record area of d7_0 at base_d7_0[1], found through d7_1 at base_d7_1[1]).
struct FormList {
  uint16_t id = 0;  // c_hep
  std::vector<uint16_t> codes{};
  std::string origin{};
};

// The ending of one form of a paradigm (d5a_0): the ending text is stored once among the ending
// texts of d7_0 and numbered there (i_gb).
struct ParadigmEnding {
  uint16_t paradigm = 0;  // s_pt_h
  uint16_t code = 0;      // s_hen
  UnicodeString ending{};   // lower-case Russian, may be empty
  uint16_t preposition = 0;
  std::string origin{};
};

// A record of d53_0 (kept as stored: a preposition code, a word text and a headword number).
struct PrepositionRecord {
  uint16_t preposition = 0;
  UnicodeString word{};
  int32_t headword = 0;
  std::string origin{};
};

// An entry of the Russian word table inside d7 (the records named d81_0 at base_d7_0[2]), found by
// number through d7_1 at base_d7_1[2] and by text (word-key kind 810) through d7_2 at base_d7_2[1].
struct D7Word {
  int32_t id = 0;       // i_mid
  UnicodeString word{};   // tanj: lower-case Russian
  uint8_t hin = 0;      // hin(1or3)
  UnicodeString jp{};     // jp_tr
  std::string origin{};
};

// An affix of one of the two affix groups: the key text (gbj) that the range walk of word-key kind
// 710 or 720 finds, the number and form code it gives, and the affix record it leads to (d71b_0 or
// d72b_0, whose 1-based position the walk returns).
struct Affix {
  UnicodeString key{};   // gbj: lower-case Russian
  int32_t number = 0;  // i_gb
  uint16_t code = 0;   // s_hen
  UnicodeString text{};  // tanj of the affix record
  uint8_t accent = 0;  // stress position, above 100 for ё
  uint8_t pos = 0;     // sc_hin
  UnicodeString jp{};    // jp_tr; ":" separates its lines
  std::string origin{};
};

// A row of the Japanese ending table (d7_0 at base_d7_0[5]): a class code and a form code give an
// ending text (hiragana), which is stored once in the Japanese ending area and numbered there. The
// writer also links every ending number to the table rows that use it (d7_2 at base_d7_2[4]), which
// the de-inflection walks from an ending it found to the classes and forms it may stand for.
struct JpEnding {
  uint16_t conj_class = 0;
  uint16_t form = 0;
  UnicodeString ending{};
  std::string origin{};
};

// The code of the dictionary form of a Russian part-of-speech value (9 for nouns, 256 for verbs ...;
// 0 when the part of speech has none).
uint16_t dictionary_form_code(uint8_t pos);

// The stored value (3i+1) of a Russian part-of-speech code such as "11" or "1A"; 0 for "00" and for
// a text that is no code.
uint8_t russian_pos_value(const std::string& code);

// The whole dictionary.
class Dictionary {
 public:
  // Add an entry and give back its number (the given one, or one handed out when it is 0).
  // Handed-out Russian numbers start at kFirstAssignedRu, Japanese ones at kFirstAssignedJp, and
  // skip numbers already in use; a given number that is already in use is refused by the writer.
  int32_t add(RuHeadword word);
  int32_t add(RuPhrase phrase);
  int32_t add(JpHeadword word);
  void add(Translation translation) { translations.push_back(std::move(translation)); }

  // The headword with this number, or nullptr.
  RuHeadword* ru_word(int32_t id);
  const RuHeadword* ru_word(int32_t id) const;

  std::vector<RuHeadword> ru_words{};
  std::vector<RuPhrase> phrases{};
  std::vector<JpHeadword> jp_words{};
  std::vector<Translation> translations{};
  std::vector<Paradigm> paradigms{};
  std::vector<FormList> form_lists{};
  std::vector<ParadigmEnding> endings{};
  std::vector<PrepositionRecord> preposition_records{};
  std::vector<D7Word> d7_words{};
  std::vector<Affix> affixes1{};  // d71a_2 / d71b_0
  std::vector<Affix> affixes2{};  // d72a_2 / d72b_0
  std::vector<JpEnding> jp_endings{};

  static constexpr int32_t kFirstAssignedRu = 100000;
  static constexpr int32_t kFirstAssignedJp = 100000;

 private:
  int32_t next_free(std::map<int32_t, int>& used, int32_t& next);
  std::map<int32_t, int> ru_numbers_;  // number -> times added
  std::map<int32_t, int> jp_numbers_;
  int32_t next_ru_ = kFirstAssignedRu;
  int32_t next_jp_ = kFirstAssignedJp;
};

}  // namespace dictbuild
