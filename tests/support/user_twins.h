// User dictionaries written for a test beside an installation opened into a main window: Russian
// single words (through the dictionary builder's user files), Japanese headwords and translations.
// The Japanese texts go into the user text stores through the store's own key look-up, so their keys
// are the program's; their records and the translation records and indexes are written here in the
// layouts that the readers take.
//
//   UserTwins user(m);                                   // the user dictionaries are in use
//   const int32_t kot = user.add_word({.text = u"ко'т", .pos = 1});
//   const int32_t neko = user.add_japanese(u"猫", u"ねこ", 2);
//   user.add_translation(kot, neko, u"猫");
//   user.write();                                        // every user file written anew
#pragma once

#include <cstdint>
#include <vector>

#include "platform/strings.h"
#include "tools/dictbuild/user_files.h"

class TfMain;

class UserTwins {
 public:
  // Switches the user dictionaries on (ud_use 1).
  explicit UserTwins(TfMain& m);

  // A Russian single word; its id is handed out from the first user number on and returned.
  int32_t add_word(dictbuild::RuHeadword word);

  // A Japanese headword with its reading in hiragana; returns its id (from the first user number on).
  int32_t add_japanese(const UnicodeString& written, const UnicodeString& reading, uint8_t pos, int32_t voice = 0);

  // A translation of the Russian id by the Japanese id (either built-in or user), shown as `text`.
  void add_translation(int32_t ru, int32_t jp, const UnicodeString& text);

  // Writes every user file anew: the Russian words, du61_0, du03_0 with du03_1 and du03_2, the text
  // stores, and the other files empty.
  void write();

 private:
  struct Japanese {
    UnicodeString written, reading;
    uint8_t pos;
    int32_t voice;
  };
  struct Pair {
    int32_t ru, jp;
    UnicodeString text;
  };

  TfMain& m_;
  dictbuild::UserRussian russian_;
  std::vector<Japanese> japanese_;
  std::vector<Pair> pairs_;
};
