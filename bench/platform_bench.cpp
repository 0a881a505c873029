// Speed of the platform layer where the program leans on it on every keystroke or at start-up:
// refilling a list box (the look-ahead candidates), setting an edit's text (each fires its change
// handler), adding to a sorted string list, and loading and saving a history file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "platform/classes.h"
#include "platform/forms.h"
#include "platform/stdctrls.h"

namespace {

// Russian-looking words of random syllables, the same for every run.
std::vector<UnicodeString> words(size_t count) {
  static const char16_t* const kSyllables[] = {u"ка", u"ло", u"ми", u"ну", u"пе", u"ры", u"сё", u"то", u"вя", u"жу"};
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> pick(0, 9), length(2, 5);
  std::vector<UnicodeString> out;
  // Repeats are kept: about a quarter of the words have two syllables, and only 100 such words
  // exist, so a long list holds some twice.
  for (size_t i = 0; i < count; ++i) {
    UnicodeString w;
    for (int k = length(rng); k > 0; --k) w += kSyllables[pick(rng)];
    out.push_back(w);
  }
  return out;
}

TForm& form() {
  // Made on first use and never deleted; the benchmarks that need a control create it on this form
  // and delete it again.
  static TForm* f = [] {
    // Has to come before Initialize, as Qt picks its platform when the application object is
    // created. The last argument 0 keeps a value that is already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application->Initialize();
    return new TForm(nullptr, u"fBench");
  }();
  return *f;
}

void BM_ListBoxRefill(benchmark::State& state) {
  auto* list = new TListBox(&form(), &form(), u"lbWordSelect");
  const std::vector<UnicodeString> items = words(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    // Brackets the whole refill as one update; BM_ListBoxAddOneByOne clears and adds without it,
    // so the two rows show what the bracket saves.
    list->Items().BeginUpdate();
    list->Items().Clear();
    for (const UnicodeString& w : items) list->Items().Add(w);
    list->Items().EndUpdate();
    list->SetItemIndex(0);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  delete list;
}
BENCHMARK(BM_ListBoxRefill)->Arg(20)->Arg(200)->Arg(2000);

void BM_ListBoxAddOneByOne(benchmark::State& state) {
  auto* list = new TListBox(&form(), &form(), u"lbSelect");
  const std::vector<UnicodeString> items = words(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    list->Items().Clear();
    for (const UnicodeString& w : items) list->Items().Add(w);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  delete list;
}
BENCHMARK(BM_ListBoxAddOneByOne)->Arg(20)->Arg(200)->Arg(2000);

void BM_EditSetTextFiresChange(benchmark::State& state) {
  auto* edit = new TEdit(&form(), &form(), u"eInput");
  int changes = 0;
  // The handler refers to the local counter, so edit is deleted before the function returns.
  edit->OnChange = [&](TObject*) { ++changes; };
  const std::vector<UnicodeString> texts = words(64);
  size_t i = 0;
  for (auto _ : state) edit->SetText(texts[i++ % texts.size()]);
  benchmark::DoNotOptimize(changes);
  delete edit;
}
BENCHMARK(BM_EditSetTextFiresChange);

void BM_SortedStringListAdd(benchmark::State& state) {
  const std::vector<UnicodeString> items = words(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    // A new list each round, so every round sorts from empty, and the list's creation and
    // destruction are timed too.
    TStringList list;
    list.SetSorted(true);
    for (const UnicodeString& w : items) list.Add(w);
    benchmark::DoNotOptimize(list.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortedStringListAdd)->Arg(1000)->Arg(10000);

void BM_HistoryFileSaveAndLoad(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() / "virelko-bench-history").string();
  TStringList list;
  for (const UnicodeString& w : words(static_cast<size_t>(state.range(0)))) list.Add(w);
  // One round writes the file and reads it back into a new list, so the figure covers both; each
  // round overwrites the same file, which is removed after the last.
  for (auto _ : state) {
    list.SaveToFile(path, TEncoding::UTF8());
    TStringList back;
    back.LoadFromFile(path, TEncoding::UTF8());
    benchmark::DoNotOptimize(back.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove(path);
}
BENCHMARK(BM_HistoryFileSaveAndLoad)->Arg(100)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
