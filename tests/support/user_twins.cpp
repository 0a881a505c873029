/*
 * Writes user dictionary files for an opened main window from Russian words, Japanese headwords
 * and translations gathered beforehand. The add calls just collect, and write() does the file work
 * in a fixed order: the builder's files first, then the Japanese texts and records, then the
 * translations with two indexes. Ids follow from positions in the lists, so entries must not be
 * reordered between adding and writing.
 */
#include "tests/support/user_twins.h"

#include <algorithm>
#include <tuple>

#include "app/main_form.h"
#include "store/store_state.h"
#include "store/text_codes.h"
#include "store/word_key_lookup.h"
#include "tests/support/sample_window.h"

namespace {

constexpr uint8_t kWideCodeSet = 22;
constexpr int kAddKey = 1;  // f_key_find: append a missing key

std::string be(int64_t value, int width) { return be_bytes(static_cast<uint32_t>(value), width); }

// A counted file: the count, then the records.
std::string counted(size_t count, const std::string& records) { return be(static_cast<int64_t>(count), 4) + records; }

// A translation record as du03_0 holds it, with its index fields.
struct PairRecord {
  int32_t ru, r2j, jp, address;
};

}  // namespace

UserTwins::UserTwins(TfMain& m) : m_(m) { m_.ud_use = 1; }

int32_t UserTwins::add_word(dictbuild::RuHeadword word) {
  word.id = kFirstUserNumber + static_cast<int32_t>(russian_.words.size());
  russian_.words.push_back(std::move(word));
  return russian_.words.back().id;
}

int32_t UserTwins::add_japanese(const UnicodeString& written, const UnicodeString& reading, uint8_t pos, int32_t voice) {
  japanese_.push_back({written, reading, pos, voice});
  // The entry is already in the list, hence the - 1; write() arrives at the same id from the
  // position k.
  return kFirstUserNumber + static_cast<int32_t>(japanese_.size()) - 1;
}

void UserTwins::add_translation(int32_t ru, int32_t jp, const UnicodeString& text) { pairs_.push_back({ru, jp, text}); }

void UserTwins::write() {
  // Has to come first: the look-ups below append to the text stores that this call lays down.
  dictbuild::write_user_files(russian_, m_.install_dir + "voice/");

  // The Japanese texts are appended to the fresh text stores by the program's own look-up.
  std::string jp_records;
  for (size_t k = 0; k < japanese_.size(); ++k) {
    const Japanese& j = japanese_[k];
    // Returns the number of the text, adding it when missing, so headwords with equal texts can
    // share one.
    const int32_t written = f_key_find(m_, j.written, word_key::kJapaneseWord, kAddKey, 0);
    const int32_t reading = f_key_find(m_, j.reading, word_key::kReading, kAddKey, 0);
    // A record of 23 bytes, with the part of speech at offset 12 and the voice at offset 15.
    jp_records += be(kFirstUserNumber + static_cast<int64_t>(k), 4) + be(written, 4) + be(reading, 4) + be(j.pos, 1) +
                  be(0, 2) + be(j.voice, 4) + be(0, 2) + be(0, 1) + be(0, 1);
  }
  write_user_file(m_, "du61_0", counted(japanese_.size(), jp_records));

  std::string pairs;
  std::vector<PairRecord> index;
  for (const Pair& p : pairs_) {
    // Numbers the translations of a word from 1 in the order added, by counting its earlier ones;
    // a third translation finds two and gets 3. The pair must not be in the index yet.
    const auto r2j = static_cast<int32_t>(
        1 + std::count_if(index.begin(), index.end(), [&p](const PairRecord& r) { return r.ru == p.ru; }));
    // The 4 stands for the count that counted() puts in front later.
    index.push_back({p.ru, r2j, p.jp, static_cast<int32_t>(4 + pairs.size())});
    std::string codes;
    encode_text_codes(p.text, kWideCodeSet, m_.key_shift, codes);
    pairs += be(p.ru, 4) + be(r2j, 1) + be(p.jp, 4) + be(0, 4) + be(0, 1) + be(static_cast<int64_t>(p.text.size()), 1) + codes;
  }
  write_user_file(m_, "du03_0", counted(index.size(), pairs));
  std::sort(index.begin(), index.end(), [](const PairRecord& a, const PairRecord& b) { return std::tie(a.ru, a.r2j) < std::tie(b.ru, b.r2j); });
  std::string by_ru;
  for (const PairRecord& r : index) by_ru += be(r.ru, 4) + be(r.r2j, 1) + be(r.address, 4);
  write_user_file(m_, "du03_1", counted(index.size(), by_ru));
  // The same entries are sorted again for the second index; the address settles the order where
  // translations share a Japanese word.
  std::sort(index.begin(), index.end(), [](const PairRecord& a, const PairRecord& b) { return std::tie(a.jp, a.address) < std::tie(b.jp, b.address); });
  std::string by_jp;
  for (const PairRecord& r : index) by_jp += be(r.jp, 4) + be(r.address, 4);
  write_user_file(m_, "du03_2", counted(index.size(), by_jp));
}
