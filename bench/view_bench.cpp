// Speed of the detail pages on the sample dictionary, each page built, written to samp2.htm and shown:
// a noun with its phrases, examples and word-form line (стол reached through стола), a verb with its
// partner rows (читать through читает), and a Japanese entry (家). The same pages only written and
// shown are timed apart (the browser's loading of a page takes most of the whole), and so is the
// writing of the page file alone. The installation lies in the temporary folder ($TMPDIR): a page
// file is written safely (synced to disk), so on a disk folder the sync dominates every figure.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "bench/bench_window.h"
#include "tools/dictbuild/installation.h"
#include "view/detail_jp.h"
#include "view/detail_ru.h"
#include "view/page_files.h"

namespace {

TfMain& main_window() { return sample_bench_window(); }

int32_t sample_id(const UnicodeString& text) {
  static const dictbuild::Dictionary d = dictbuild::sample_dictionary();
  for (const auto& w : d.ru_words)
    if (w.text == text) return w.id;
  for (const auto& w : d.jp_words)
    if (w.written == text) return w.id;
  return 0;
}

// The three pages: the search's result list set up for each, and its page built.
struct PageCase {
  const char16_t* typed;     // the input box
  const char16_t* row;       // the result row
  const char16_t* headword;  // as the sample's sources write it
  bool japanese;
};
constexpr PageCase kNoun{u"стола", u"стол", u"сто'л", false};
constexpr PageCase kVerb{u"читает", u"читать", u"чита'ть", false};
constexpr PageCase kJapanese{u"家", u"家 [いえ]", u"家", true};

void set_up(TfMain& m, const PageCase& c) {
  m.eInput->SetText(c.typed);
  m.lPrePos->SetCaption(u"64");  // found as it stands
  m.lbSelect->Items().Clear();
  m.lbWordSelect->Items().Clear();
  m.lbWordSelect->Items().Add(c.row);
  m.lbSelect->Items().Add(IntToStr(sample_id(c.headword)));
  m.lbWordSelect->SetItemIndex(0);
}

void build_page(TfMain& m, const PageCase& c) {
  if (c.japanese) {
    detail_html_jp(m, -1);
  } else {
    detail_html_ru(m, -1, 0, 1);
  }
}

// The whole page: read, built, written to samp2.htm and shown in wbTrans.
void BM_DetailPage(benchmark::State& state, const PageCase& c) {
  TfMain& m = main_window();
  set_up(m, c);
  for (auto _ : state) build_page(m, c);
}
BENCHMARK_CAPTURE(BM_DetailPage, noun, kNoun)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DetailPage, verb, kVerb)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DetailPage, japanese, kJapanese)->Unit(benchmark::kMicrosecond);

// The page as it was written (without the byte-order mark and the final CR LF).
UnicodeString written_page(TfMain& m, const PageCase& c) {
  set_up(m, c);
  build_page(m, c);
  std::ifstream in(m.install_dir + "samp2.htm", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Utf8ToUnicode(bytes.substr(3, bytes.size() - 5));
}

// The same page only written and shown: the part of the whole that the browser's loading takes.
void BM_PageShown(benchmark::State& state, const PageCase& c) {
  TfMain& m = main_window();
  const UnicodeString page = written_page(m, c);
  for (auto _ : state) s_samp_page(m, page, 1);
}
BENCHMARK_CAPTURE(BM_PageShown, noun, kNoun)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PageShown, verb, kVerb)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PageShown, japanese, kJapanese)->Unit(benchmark::kMicrosecond);

// The same page only written to its file.
void BM_PageWritten(benchmark::State& state, const PageCase& c) {
  TfMain& m = main_window();
  const UnicodeString page = written_page(m, c);
  for (auto _ : state) f_html_save(m, page, "samp2.htm");
}
BENCHMARK_CAPTURE(BM_PageWritten, noun, kNoun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
