// State of the user-dictionary pages that the main window holds.
#pragma once

#include <array>
#include <cstdint>

// The most words a Russian entry of a user dictionary has (a phrase's word slots).
inline constexpr int kMaxEntryWords = 40;

struct UserDicState {
  // The dictionary whose word list lb_user_word and lb_user_word_ndx hold (0: none). It may differ
  // from ud_num after another dictionary was selected on the dictionary tab: the lists are saved to
  // this number, and reloaded for ud_num before they are used again.
  int32_t uw_list_num = 0;

  // The two stress positions of the pair being checked (userdic/pair_check.h): 1-based character
  // positions, 0 for none, the position + 100 where the letter there was ё.
  uint8_t s_rik = 0, s_rik2 = 0;

  // The Russian entry that f_ud_i_mid gave last (userdic/entry_index.h): for a single word its word
  // number (the text id of the word) in n_ent_words; for a phrase its word count in n_ent_words and
  // the word numbers in i_ent_words[1 .. n_ent_words].
  int32_t n_ent_words = 0;
  std::array<int32_t, kMaxEntryWords + 1> i_ent_words{};
};
