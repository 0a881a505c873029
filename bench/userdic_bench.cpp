// Speed of the user dictionaries' table edits and word-list sort, on a dictionary of 10,000 pairs:
// inserting into and removing from the 10,000-record pair index at its start (every record behind
// the place moves), by an open handle, by file name, and as a transaction of the user files makes
// them (its undo journal and commit, the disk synced); and sorting the 10,000 rows of its word list
// in Russian and in Japanese order.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "app/main_form.h"
#include "platform/forms.h"
#include "store/counted_records.h"
#include "store/data_file.h"
#include "store/file_catalogue.h"
#include "store/user_journal.h"
#include "tests/support/udic_fixture.h"
#include "tools/dictbuild/installation.h"
#include "userdic/word_list.h"

namespace {

constexpr int kPairs = 10000;
const KeyFields kFirstKey = {{0, 4}, {1, 1}, {0, 4}};  // sorts before every pair of the index

struct Installation {
  TfMain* m = nullptr;
  std::string pair_index;
  TStringList rows, keys;  // the word list in a shuffled order

  Installation() {
    Application->Initialize();
    const std::string dir = (std::filesystem::temp_directory_path() / "virelko_userdic_bench/").string();
    std::filesystem::remove_all(dir);
    dictbuild::write_empty_user_files(dir + "voice");
    udic_fixture::generated_pairs(1, kPairs).write(dir + "voice/");
    m = new TfMain(nullptr);
    m->install_dir = dir;
    pair_index = data_file_path(dir, "du03_1");
    std::vector<int> order(kPairs);
    for (int i = 0; i < kPairs; ++i) order[static_cast<size_t>(i)] = i + 1;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    const char16_t* readings[] = {u"あめ", u"いぬ", u"ねこ", u"やく", u"さくら"};
    for (int k : order) {
      rows.Add(u"Слово" + IntToStr(k % 977) + u"ёж / 訳" + IntToStr(k) + u" [" + readings[k % 5] + u"]");
      keys.Add(IntToStr(100000000 + k).substr(1) + u"001");
    }
  }
};

Installation& installation() {
  static Installation* i = new Installation();
  return *i;
}

void BM_TableInsert_Open(benchmark::State& state) {
  Installation& in = installation();
  DataHandle index = store_open(in.pair_index, "rb+");
  for (auto _ : state) {
    benchmark::DoNotOptimize(f_ndx_find(*in.m, index, kFirstKey, 0));
    state.PauseTiming();
    f_ndx_del0(*in.m, index, kFirstKey, 9);
    state.ResumeTiming();
  }
  store_close(index);
}

void BM_TableDelete_Open(benchmark::State& state) {
  Installation& in = installation();
  DataHandle index = store_open(in.pair_index, "rb+");
  for (auto _ : state) {
    state.PauseTiming();
    f_ndx_find(*in.m, index, kFirstKey, 0);
    state.ResumeTiming();
    benchmark::DoNotOptimize(f_ndx_del0(*in.m, index, kFirstKey, 9));
  }
  store_close(index);
}

void BM_TableInsertThenDelete_ByName(benchmark::State& state) {
  Installation& in = installation();
  for (auto _ : state) {
    benchmark::DoNotOptimize(f_ndx_ins_f(*in.m, in.pair_index, kFirstKey, 0));
    benchmark::DoNotOptimize(f_ndx_del1(*in.m, in.pair_index, kFirstKey, 9));
  }
}

// A click's worth: one transaction that inserts and removes, with its journal and its commit.
void BM_TableInsertThenDelete_Transaction(benchmark::State& state) {
  Installation& in = installation();
  for (auto _ : state) {
    UserTransaction tx(*in.m, u"bench");
    f_ndx_ins_f(*in.m, in.pair_index, kFirstKey, 0);
    f_ndx_del1(*in.m, in.pair_index, kFirstKey, 9);
    benchmark::DoNotOptimize(tx.commit());
  }
}

void sort_rows(benchmark::State& state, int order) {
  Installation& in = installation();
  for (auto _ : state) {
    state.PauseTiming();
    in.m->lb_user_word->Items().Assign(in.rows);
    in.m->lb_user_word_ndx->Items().Assign(in.keys);
    state.ResumeTiming();
    s_word_sort(*in.m, order);
  }
}

void BM_SortRows_Russian(benchmark::State& state) { sort_rows(state, 1); }
void BM_SortRows_Japanese(benchmark::State& state) { sort_rows(state, 2); }

BENCHMARK(BM_TableInsert_Open)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableDelete_Open)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableInsertThenDelete_ByName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableInsertThenDelete_Transaction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortRows_Russian)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortRows_Japanese)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
