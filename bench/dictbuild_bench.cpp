// How long the dictionary builder takes to turn a dictionary of n headwords (each with twelve
// stored forms and one translation) into its data files.
#include <benchmark/benchmark.h>

#include "tools/dictbuild/writer.h"

namespace {

// Writes n in base 28 with the letters as digits, lowest digit first: 30 gives 2, then 1, so "вб".
// Different n of zero or more give different words, and 0 gives "а".
UnicodeString synthetic_word(int n) {
  static constexpr std::u16string_view kLetters = u"абвгдежзиклмнопрстуфхцчшщэюя";
  UnicodeString word;
  do {
    word.push_back(kLetters[static_cast<size_t>(n) % kLetters.size()]);
    n /= static_cast<int>(kLetters.size());
  } while (n > 0);
  return word;
}

dictbuild::Dictionary synthetic_dictionary(int headwords) {
  dictbuild::Dictionary d;
  for (int i = 0; i < headwords; ++i) {
    dictbuild::RuHeadword w{.text = synthetic_word(i) + u"ка", .pos = 4};
    // Codes 10 to 21 are below 28, so each form ends in one letter of its own.
    for (uint16_t code = 10; code < 22; ++code) w.forms.push_back({.code = code, .text = w.text + synthetic_word(code)});
    const int32_t ru = d.add(std::move(w));
    // The pair of characters differs for each headword: i = 20001 gives U+4E01 twice.
    const UnicodeString written{char16_t(0x4E00 + i % 20000), char16_t(0x4E00 + i / 20000)};
    const int32_t jp = d.add(dictbuild::JpHeadword{.written = written, .reading = u"かな", .pos = 2});
    d.add(dictbuild::Translation{.ru = ru, .jp = jp, .text = written});
  }
  return d;
}

void BM_BuildFiles(benchmark::State& state) {
  // Made outside the loop, so that only build_files is timed.
  const dictbuild::Dictionary d = synthetic_dictionary(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(dictbuild::build_files(d));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildFiles)->Arg(1000)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
