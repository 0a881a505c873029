// Lookup speed of the dictionary store on generated dictionaries of 10,000, 100,000 and 400,000
// Russian words and as many Japanese words: the file-based searches (word keys of kinds 8 and 22,
// the number index search) against std::lower_bound over the same keys held in memory, size by
// size in one run, so that the rows show how close the file-based search comes to the in-memory
// limit and how it grows with the size (a binary search grows with log n).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "platform/forms.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/file_catalogue.h"
#include "store/index_table.h"
#include "store/keys.h"
#include "store/text_codes.h"
#include "store/word_key_lookup.h"

namespace {

constexpr int64_t kSizes[] = {10000, 100000, 400000};  // words of each language
constexpr size_t kProbeWords = 4096;  // words looked up in turn, the same for every benchmark

std::string be(uint32_t value, int width) {
  std::string out(static_cast<size_t>(width), '\0');
  be_put(reinterpret_cast<uint8_t*>(out.data()), value, width);
  return out;
}

// Random distinct words made of the given syllables.
std::vector<UnicodeString> make_words(const std::vector<UnicodeString>& syllables, uint32_t seed, size_t count) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<size_t> pick(0, syllables.size() - 1);
  std::uniform_int_distribution<int> length(2, 5);
  std::set<UnicodeString> seen;
  std::vector<UnicodeString> words;
  while (words.size() < count) {
    UnicodeString w;
    for (int i = length(rng); i > 0; --i) w += syllables[pick(rng)];
    if (seen.insert(w).second) words.push_back(w);
  }
  return words;
}

std::vector<UnicodeString> russian_syllables() {
  std::vector<UnicodeString> out;
  for (char16_t c : std::u16string_view(u"бвгджзклмнпрстфхцчшщ")) {
    for (char16_t v : std::u16string_view(u"аеиоуыэюя")) out.push_back({c, v});
  }
  return out;
}

std::vector<UnicodeString> japanese_syllables() {
  std::vector<UnicodeString> out;
  for (char16_t c = u'あ'; c <= u'ん'; ++c) out.push_back({c});
  for (char16_t c = u'一'; c < u'一' + 400; c += 3) out.push_back({c});
  return out;
}

// Writes a key group (<prefix>_0 heap, _1 number index, _2 key index) and returns the sorted keys.
std::vector<std::string> write_group(const std::string& dir, const std::string& prefix,
                                     const std::vector<UnicodeString>& words, int kind, int char_width) {
  std::string heap;
  std::vector<std::pair<std::string, std::pair<uint32_t, uint32_t>>> keyed;
  std::string numbers = be(static_cast<uint32_t>(words.size()), 4);
  for (size_t i = 0; i < words.size(); ++i) {
    std::string key;
    make_word_key(words[i], kind, kKeyShift, key);
    const auto at = static_cast<uint32_t>(heap.size());
    heap += static_cast<char>(key.size() / static_cast<size_t>(char_width));
    heap += key;
    numbers += be(static_cast<uint32_t>(i + 1), 4) + be(at, 4);
    keyed.push_back({key, {static_cast<uint32_t>(i + 1), at}});
  }
  std::sort(keyed.begin(), keyed.end());
  std::string keys = be(static_cast<uint32_t>(keyed.size()), 4);
  std::vector<std::string> sorted;
  for (const auto& [key, rec] : keyed) {
    keys += be(rec.first, 4) + be(rec.second, 4);
    sorted.push_back(key);
  }
  std::ofstream(data_file_path(dir, prefix + "_0"), std::ios::binary) << heap;
  std::ofstream(data_file_path(dir, prefix + "_1"), std::ios::binary) << numbers;
  std::ofstream(data_file_path(dir, prefix + "_2"), std::ios::binary) << keys;
  return sorted;
}

// A generated installation of `words` words of each language, built once for all benchmarks.
struct Dictionary {
  TfMain* m = nullptr;
  size_t words = 0;
  std::vector<std::string> russian_keys, japanese_keys;  // sorted, in memory
  std::vector<UnicodeString> russian_probe, japanese_probe;
  std::vector<int32_t> number_probe;

  explicit Dictionary(size_t count) : words(count) {
    Application->Initialize();
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("virelko_store_bench/" + std::to_string(count) + "/")).string();
    std::filesystem::create_directories(dir + "voice");
    const std::vector<UnicodeString> russian = make_words(russian_syllables(), 1, count);
    const std::vector<UnicodeString> japanese = make_words(japanese_syllables(), 2, count);
    russian_keys = write_group(dir, "d8", russian, 8, 1);
    japanese_keys = write_group(dir, "d681", japanese, 22, 2);
    // Empty user twins of the Russian group, for the user-side pass.
    std::ofstream(data_file_path(dir, "du8_0"), std::ios::binary);
    std::ofstream(data_file_path(dir, "du8_1"), std::ios::binary) << be(0, 4);
    std::ofstream(data_file_path(dir, "du8_2"), std::ios::binary) << be(0, 4);
    m = new TfMain(nullptr);
    m->ud_use = 0;
    for (int slot : {uf::du8_0, uf::du8_1, uf::du8_2}) {
      m->path_user[slot] = data_file_path(dir, user_file_entry(slot).base);
    }
    for (int slot : {mf::d8_0, mf::d8_1, mf::d8_2, mf::d681_0, mf::d681_1, mf::d681_2}) {
      m->path_main[slot] = data_file_path(dir, main_file_entry(slot).base);
      m->fp_main[slot] = store_open(m->path_main[slot], "rb");
    }
    std::mt19937 rng(3);
    std::uniform_int_distribution<size_t> pick(0, count - 1);
    for (size_t i = 0; i < kProbeWords; ++i) {
      russian_probe.push_back(russian[pick(rng)]);
      japanese_probe.push_back(japanese[pick(rng)]);
      number_probe.push_back(static_cast<int32_t>(pick(rng) + 1));
    }
  }
};

Dictionary& dictionary(const benchmark::State& state) {
  static std::map<int64_t, std::unique_ptr<Dictionary>> all;
  std::unique_ptr<Dictionary>& d = all[state.range(0)];
  if (!d) d = std::make_unique<Dictionary>(static_cast<size_t>(state.range(0)));
  return *d;
}

void BM_KeyFind_Russian_File(benchmark::State& state) {
  Dictionary& d = dictionary(state);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f_key_find(*d.m, d.russian_probe[i++ % kProbeWords], 8, 0, 0));
  }
}

// A word that the built-in files do not hold, with the user dictionaries in use or not: with them the
// lookup also switches the group's three slots to the (empty) user files, searches them and switches
// back. The two stand side by side so that the cost of the user pass shows.
void key_find_miss(benchmark::State& state, uint8_t user_dictionaries) {
  Dictionary& d = dictionary(state);
  d.m->ud_use = user_dictionaries;
  for (auto _ : state) benchmark::DoNotOptimize(f_key_find(*d.m, u"щщщщ", 8, 0, 0));
  d.m->ud_use = 0;
}

void BM_KeyFind_Russian_Miss(benchmark::State& state) { key_find_miss(state, 0); }
void BM_KeyFind_Russian_Miss_UserPass(benchmark::State& state) { key_find_miss(state, 1); }

void BM_KeyFind_Japanese_File(benchmark::State& state) {
  Dictionary& d = dictionary(state);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f_key_find(*d.m, d.japanese_probe[i++ % kProbeWords], 22, 0, 0));
  }
}

void BM_NumberIndex_File(benchmark::State& state) {
  Dictionary& d = dictionary(state);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        f_ndx_bsearch(*d.m, d.number_probe[i++ % kProbeWords], 0, d.m->fp_main[mf::d8_1], 4, 0, 4, 8, 0));
  }
}

// The in-memory limit: the same key built the same way, found by std::lower_bound.
void in_memory_lookup(benchmark::State& state, const std::vector<UnicodeString>& probe,
                      const std::vector<std::string>& keys, int kind) {
  size_t i = 0;
  std::string key;
  for (auto _ : state) {
    make_word_key(probe[i++ % kProbeWords], kind, kKeyShift, key);
    auto it = std::lower_bound(keys.begin(), keys.end(), key);
    benchmark::DoNotOptimize(it != keys.end() && *it == key);
  }
}

void BM_KeyFind_Russian_Memory(benchmark::State& state) {
  Dictionary& d = dictionary(state);
  in_memory_lookup(state, d.russian_probe, d.russian_keys, 8);
}

void BM_KeyFind_Japanese_Memory(benchmark::State& state) {
  Dictionary& d = dictionary(state);
  in_memory_lookup(state, d.japanese_probe, d.japanese_keys, 22);
}

void BM_NumberIndex_Memory(benchmark::State& state) {
  Dictionary& d = dictionary(state);
  std::vector<int32_t> numbers(d.words);
  for (size_t n = 0; n < d.words; ++n) numbers[n] = static_cast<int32_t>(n + 1);
  size_t i = 0;
  for (auto _ : state) {
    auto it = std::lower_bound(numbers.begin(), numbers.end(), d.number_probe[i++ % kProbeWords]);
    benchmark::DoNotOptimize(it);
  }
}

// Each size's rows stand together, every file-based search beside its in-memory limit.
void register_rows() {
  struct Row {
    const char* name;
    void (*run)(benchmark::State&);
  };
  const Row rows[] = {
      {"KeyFind_Russian_File", BM_KeyFind_Russian_File},
      {"KeyFind_Russian_Memory", BM_KeyFind_Russian_Memory},
      {"KeyFind_Russian_Miss", BM_KeyFind_Russian_Miss},
      {"KeyFind_Russian_Miss_UserPass", BM_KeyFind_Russian_Miss_UserPass},
      {"KeyFind_Japanese_File", BM_KeyFind_Japanese_File},
      {"KeyFind_Japanese_Memory", BM_KeyFind_Japanese_Memory},
      {"NumberIndex_File", BM_NumberIndex_File},
      {"NumberIndex_Memory", BM_NumberIndex_Memory},
  };
  for (int64_t size : kSizes) {
    for (const Row& row : rows) benchmark::RegisterBenchmark(row.name, row.run)->Arg(size);
  }
}

}  // namespace

int main(int argc, char** argv) {
  register_rows();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
