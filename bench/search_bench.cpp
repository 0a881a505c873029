// Speed of the kana-to-Russian candidates, which run on every change of the input in reading mode,
// and of the Russian-to-katakana transcription, on a generated dictionary of 20,000 Russian words;
// and of a whole search on the sample installation, from the text put into the input box to the
// page written and shown: an inflected word, a phrase, a sentence (its two pages), a Japanese word
// and a clock time. The browser's loading of the page shown last is timed apart. The installation
// lies in the temporary folder ($TMPDIR): a page file is written safely (synced to disk), so on a
// disk folder the sync dominates every figure.
#include <benchmark/benchmark.h>

#include <random>
#include <set>
#include <vector>

#include "app/fonts.h"
#include "bench/bench_window.h"
#include "search/find.h"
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

// The sample installation's window, beside the generated dictionary's.
TfMain& sample_window() { return sample_bench_window(1); }

struct Lookup {
  const char16_t* input;
  bool japanese;
};
constexpr Lookup kInflected{u"столами", false};
constexpr Lookup kPhrase{u"до свидания", false};
constexpr Lookup kSentence{u"Я читаю книгу.", false};
constexpr Lookup kJapanese{u"本", true};
constexpr Lookup kNumber{u"12:30", false};

// The input mode and its font, as the input-mode buttons set them.
void set_mode(TfMain& m, bool japanese) {
  (japanese ? m.rbInputMode1 : m.rbInputMode0)->SetChecked(true);
  s_font_input(m);
}

// Lets the window's event loop run between two timed rounds, untimed, as it runs between two
// searches of the program: the browser's old page views go away then.
void settle(benchmark::State& state) {
  state.PauseTiming();
  Application->ProcessMessages();
  state.ResumeTiming();
}

// The whole search: the text put into the input box (which runs the look-ahead), then s_find.
void BM_Lookup(benchmark::State& state, const Lookup& c) {
  TfMain& m = sample_window();
  set_mode(m, c.japanese);
  for (auto _ : state) {
    m.eInput->SetText(c.input);
    s_find(m);
    settle(state);
  }
}
BENCHMARK_CAPTURE(BM_Lookup, inflected, kInflected)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Lookup, phrase, kPhrase)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Lookup, sentence, kSentence)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Lookup, japanese, kJapanese)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Lookup, number, kNumber)->Unit(benchmark::kMicrosecond);

// The browser's part of it: the page that the search showed, loaded again (the sentence's frame
// page with its two frames in WebBrowser1, the others in wbTrans).
void BM_PageLoaded(benchmark::State& state, const Lookup& c) {
  TfMain& m = sample_window();
  set_mode(m, c.japanese);
  m.eInput->SetText(c.input);
  s_find(m);
  const bool sentence = m.PageControl2->ActivePage() == m.ts_browser;
  TWebBrowser* browser = sentence ? m.WebBrowser1 : m.wbTrans;
  const UnicodeString page = Utf8ToUnicode(m.install_dir + (sentence ? "sample.htm" : "samp2.htm"));
  for (auto _ : state) {
    browser->Navigate(page);
    settle(state);
  }
}
BENCHMARK_CAPTURE(BM_PageLoaded, inflected, kInflected)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PageLoaded, sentence, kSentence)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
