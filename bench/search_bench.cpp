// Speed of the kana-to-Russian candidates, which run on every change of the input in reading mode,
// and of the Russian-to-katakana transcription, on a generated dictionary of 20,000 Russian words.
#include <benchmark/benchmark.h>

#include <random>
#include <set>
#include <vector>

#include "bench/bench_window.h"
#include "search/kana_to_russian.h"
#include "search/russian_to_kana.h"
#include "tools/dictbuild/fixture.h"

namespace {

constexpr size_t kWords = 20000;

// Random distinct words of two to four consonant-vowel syllables, and спасибо.
dictbuild::Dictionary generated_dictionary() {
  std::vector<UnicodeString> syllables;
  for (char16_t c : std::u16string_view(u"бвгдзклмнпрстшщ")) {
    for (char16_t v : std::u16string_view(u"аеиоу")) syllables.push_back({c, v});
  }
  std::mt19937 rng(1);
  std::uniform_int_distribution<size_t> pick(0, syllables.size() - 1);
  std::uniform_int_distribution<int> length(2, 4);
  std::set<UnicodeString> words = {u"спасибо"};
  while (words.size() < kWords) {
    UnicodeString w;
    for (int i = length(rng); i > 0; --i) w += syllables[pick(rng)];
    words.insert(w);
  }
  dictbuild::Dictionary d;
  for (const UnicodeString& w : words) d.add(dictbuild::RuHeadword{.text = w, .pos = 1});
  return d;
}

TfMain& main_window() { return bench_window(generated_dictionary); }

void BM_Kana2Ru(benchmark::State& state, const char16_t* reading) {
  TfMain& m = main_window();
  for (auto _ : state) benchmark::DoNotOptimize(f_kana2ru(m, reading));
}
BENCHMARK_CAPTURE(BM_Kana2Ru, spasibo, u"すぱしーば");
BENCHMARK_CAPTURE(BM_Kana2Ru, many_spellings, u"シシシ");

void BM_Ru2Kana(benchmark::State& state) {
  TfMain& m = main_window();
  for (auto _ : state) benchmark::DoNotOptimize(f_ru2kana(m, u"здравствуйте, как вы поживаете", 0, 0));
}
BENCHMARK(BM_Ru2Kana);

}  // namespace

BENCHMARK_MAIN();
