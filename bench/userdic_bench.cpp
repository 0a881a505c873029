// Speed of the user dictionaries' table edits and word-list sort, on a dictionary of 10,000 pairs:
// inserting into and removing from the 10,000-record pair index at its start (every record behind
// the place moves), by an open handle, by file name, and as a transaction of the user files makes
// them (its undo journal and commit, the disk synced); sorting the 10,000 rows of its word list in
// Russian and in Japanese order; and registering one pair of a new word into it, as the editor's
// "新規登録" does (the word list and the dictionary row saved, the list shown again) and as the import
// does (messages off, nothing saved), with the disk synced and without; overwriting and deleting one
// pair of 10,000 whose parts are all the user's own; deleting a dictionary of 2,000 such pairs.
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
#include "bench/bench_window.h"
#include "exchange/udic_switch.h"
#include "store/write_points.h"
#include "tests/support/udic_fixture.h"
#include "tools/dictbuild/installation.h"
#include "userdic/dic_list.h"
#include "userdic/dic_page.h"
#include "app/messages.h"
#include "app/small_windows.h"
#include "store/file_slots.h"
#include "userdic/pair_delete.h"
#include "userdic/pair_register.h"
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

// The window on a fixture installation whose dictionary 1 holds 10,000 pairs, its word list shown.
TfMain& registering_window() {
  static TfMain* window = [] {
    TfMain& m = bench_window([] { return dictbuild::Dictionary(); });
    const std::string voice = m.install_dir + "voice/";
    udic_fixture::generated_pairs(1, kPairs).write(voice);
    m.dir_uwl = voice;
    m.path_dc_0 = Utf8ToUnicode(voice + "dc_0rrr.mp3");
    m.path_dc_1 = Utf8ToUnicode(voice + "dc_1rrr.mp3");
    m.user_name = u"Ivan";
    s_dic_list_load(m);
    m.lb_dic_name->SetItemIndex(0);
    m.lb_dic_nameDblClick(nullptr);
    return &m;
  }();
  return *window;
}

void type_new_pair(TfMain& m, int k) {
  m.e_new_word_ru->SetText(udic_fixture::generated_word(k));
  m.e_rik->SetText(u"0");
  m.e_rik2->SetText(u"0");
  m.e_new_word_jp->SetText(u"語" + IntToStr(k));
  m.e_new_word_yomi->SetText(u"ご");
}

void register_pairs(benchmark::State& state, bool editor, bool synced) {
  TfMain& m = registering_window();
  set_disk_sync(synced);
  static int k = 0;
  for (auto _ : state) {
    state.PauseTiming();
    type_new_pair(m, ++k);
    state.ResumeTiming();
    if (editor) {
      m.b_word_reg->Click();
    } else {
      s_udic_on(m, 1);
      benchmark::DoNotOptimize(s_word_reg(m, 0));
      s_udic_on(m, 0);
    }
  }
  set_disk_sync(true);
  state.counters["pairs"] = m.lb_user_word->Count();
}

void BM_RegisterPair_Editor(benchmark::State& state) { register_pairs(state, true, true); }
void BM_RegisterPair_Editor_NoSync(benchmark::State& state) { register_pairs(state, true, false); }
void BM_RegisterPair_Import(benchmark::State& state) { register_pairs(state, false, true); }
void BM_RegisterPair_Import_NoSync(benchmark::State& state) { register_pairs(state, false, false); }

// A window on an installation of its own whose user files the benchmark writes: dictionary 1 of
// generated_user_pairs, its word list shown.
struct UserPairsWindow {
  dictbuild::FixtureInstallation installation{dictbuild::Dictionary()};
  TfMain* m = nullptr;
  ScriptedDialogs dialogs;

  UserPairsWindow() {
    bench_window([] { return dictbuild::Dictionary(); });  // the application, made once
    SetDialogService(&dialogs);
    m = new TfMain(nullptr);
    if (f_progress == nullptr) f_progress = new Tf_progress(nullptr);
  }
  // Writes dictionary 1 of n pairs and opens it as start-up and a double click on it do.
  void write(int n) {
    close_store_files(*m);
    const std::string voice = installation.voice_dir();
    udic_fixture::generated_user_pairs(1, n).write(voice);
    installation.open(*m);
    m->dir_uwl = voice;
    m->path_dc_0 = Utf8ToUnicode(voice + "dc_0rrr.mp3");
    m->path_dc_1 = Utf8ToUnicode(voice + "dc_1rrr.mp3");
    m->user_name = u"Ivan";
    m->uw_list_num = 0;
    s_dic_list_load(*m);
    m->lb_dic_name->SetItemIndex(0);
    m->lb_dic_nameDblClick(nullptr);
  }
};

UserPairsWindow& user_pairs_window() {
  static UserPairsWindow* window = [] {
    auto* w = new UserPairsWindow();
    w->write(kPairs);
    return w;
  }();
  return *window;
}

// The editor's "上書登録" on a pair of the 10,000 whose note is changed: a new record in its place,
// its indexes and note links moved, the word list and the row saved.
void overwrite_pairs(benchmark::State& state, bool synced) {
  UserPairsWindow& w = user_pairs_window();
  TfMain& m = *w.m;
  set_disk_sync(synced);
  static int k = 0;
  for (auto _ : state) {
    state.PauseTiming();
    m.lb_user_word->SetItemIndex((k * 7919) % m.lb_user_word->Count());
    m.b_word_edit->Click();
    m.Memo5->SetText(u"заметка " + udic_fixture::generated_word(++k));
    state.ResumeTiming();
    m.b_word_save->Click();
  }
  set_disk_sync(true);
}

// The deletion of one pair of the dictionary (the list's "削除" without its question): its entries
// and every part of it, all its own, go; the word list and the row are saved.
void delete_pairs(benchmark::State& state, bool synced) {
  UserPairsWindow& w = user_pairs_window();
  TfMain& m = *w.m;
  set_disk_sync(synced);
  for (auto _ : state) {
    state.PauseTiming();
    m.lb_user_word->SetItemIndex(m.lb_user_word->Count() / 2);
    state.ResumeTiming();
    s_udic_on(m, 1);
    s_word_del(m, 0);
    s_udic_on(m, 0);
  }
  set_disk_sync(true);
  state.counters["pairs"] = m.lb_user_word->Count();
}

void BM_OverwritePair_Editor(benchmark::State& state) { overwrite_pairs(state, true); }
void BM_OverwritePair_Editor_NoSync(benchmark::State& state) { overwrite_pairs(state, false); }
void BM_DeletePair(benchmark::State& state) { delete_pairs(state, true); }
void BM_DeletePair_NoSync(benchmark::State& state) { delete_pairs(state, false); }

// "削除" on the dictionary tab for a dictionary of 2,000 pairs of its own words, answered Yes: every
// pair deleted, every group emptied, the dictionary's files removed, as one change.
void BM_DeleteDictionary_2000(benchmark::State& state) {
  UserPairsWindow& w = user_pairs_window();
  for (auto _ : state) {
    state.PauseTiming();
    w.write(2000);
    w.dialogs.AnswerButton(IDYES);
    state.ResumeTiming();
    w.m->b_dic_del->Click();
  }
  state.counters["dictionaries"] = w.m->lb_dic_name->Count();
  w.write(kPairs);
}

BENCHMARK(BM_TableInsert_Open)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableDelete_Open)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableInsertThenDelete_ByName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableInsertThenDelete_Transaction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortRows_Russian)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortRows_Japanese)->Unit(benchmark::kMillisecond);
// Nine runs of 50 registrations each; the median is the figure to read.
BENCHMARK(BM_RegisterPair_Editor)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RegisterPair_Editor_NoSync)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RegisterPair_Import)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RegisterPair_Import_NoSync)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_OverwritePair_Editor)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_OverwritePair_Editor_NoSync)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DeletePair)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DeletePair_NoSync)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DeleteDictionary_2000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
