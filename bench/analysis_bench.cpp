// Speed of the word analysis, which runs for every Russian word the dictionary does not list and
// for every Japanese word or reading it does not have: the sample dictionary's paradigms, affixes
// and Japanese endings, with 20,000 generated nouns so that the key indexes have a real size.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench/bench_window.h"
#include "search/affix_analysis.h"
#include "search/ending_analysis.h"
#include "search/jp_deinflection.h"
#include "tools/dictbuild/fixture.h"
#include "tools/dictbuild/source.h"

namespace {

constexpr size_t kWords = 20000;

// The sample sources in the order of their list, and generated hard-stem masculine nouns.
dictbuild::Dictionary dictionary() {
  const std::string dir = dictbuild::fixed_files_dir() + "/../dictionary/";
  std::vector<std::string> paths;
  std::ifstream list(dir + "sources.list");
  for (std::string name; std::getline(list, name);)
    if (!name.empty() && name[0] != '#') paths.push_back(dir + name);
  dictbuild::Dictionary d = dictbuild::compile_source_files(paths);
  std::vector<UnicodeString> syllables;
  for (char16_t c : std::u16string_view(u"бвгдзклмнпрстшщ"))
    for (char16_t v : std::u16string_view(u"аеиоу")) syllables.push_back({c, v});
  std::mt19937 rng(1);
  std::uniform_int_distribution<size_t> pick(0, syllables.size() - 1);
  std::set<UnicodeString> words;
  while (words.size() < kWords) {
    UnicodeString w;
    for (int i = 0; i < 3; ++i) w += syllables[pick(rng)];
    words.insert(w + u"т");
  }
  for (const UnicodeString& w : words) d.add(dictbuild::RuHeadword{.text = w, .pos = 1, .paradigm = 1});
  return d;
}

TfMain& main_window() { return bench_window(dictionary); }

void BM_EndingAnalysis(benchmark::State& state, const char16_t* word, int keep_codes) {
  TfMain& m = main_window();
  for (auto _ : state) benchmark::DoNotOptimize(f_gb_anal(m, word, static_cast<uint8_t>(keep_codes)));
}
BENCHMARK_CAPTURE(BM_EndingAnalysis, noun, u"столами", 0);
BENCHMARK_CAPTURE(BM_EndingAnalysis, two_headwords_with_codes, u"стали", 1);
BENCHMARK_CAPTURE(BM_EndingAnalysis, participle, u"читающего", 0);
BENCHMARK_CAPTURE(BM_EndingAnalysis, unknown_long_word, u"абвгдейкабвгдейка", 0);

void BM_AffixDriver(benchmark::State& state, const char16_t* word) {
  TfMain& m = main_window();
  for (auto _ : state) benchmark::DoNotOptimize(f_affix_drv(m, word, 0, 0));
}
BENCHMARK_CAPTURE(BM_AffixDriver, two_prefixes, u"понаписать");
BENCHMARK_CAPTURE(BM_AffixDriver, suffix, u"красивость");
BENCHMARK_CAPTURE(BM_AffixDriver, nothing_found, u"абвгдейка");

void BM_JapaneseDeinflection(benchmark::State& state, const char16_t* text, int kind) {
  TfMain& m = main_window();
  for (auto _ : state) benchmark::DoNotOptimize(s_j_deinfl(m, text, kind));
}
BENCHMARK_CAPTURE(BM_JapaneseDeinflection, word, u"食べなかった", 22);
BENCHMARK_CAPTURE(BM_JapaneseDeinflection, reading, u"たべなかった", 21);

}  // namespace

BENCHMARK_MAIN();
