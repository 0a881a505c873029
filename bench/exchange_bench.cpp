// Speed of the exchange files on a user dictionary of 2,500 pairs (each with a user word, a user
// Japanese word with its reading, every tenth with a note): the export of the whole file (its nine
// groups read from the user files and the file written), the import's check of the whole file, the
// data check's text over it, and the import of the file into an installation without user
// dictionaries (every pair registered, in one change of the user dictionaries).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/main_form.h"
#include "app/small_windows.h"
#include "exchange/vud_check.h"
#include "exchange/vud_export.h"
#include "exchange/vud_import.h"
#include "platform/classes.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "store/data_file.h"
#include "tools/dictbuild/fixture.h"
#include "tools/dictbuild/installation.h"
#include "tools/dictbuild/user_files.h"

namespace {

constexpr int kPairs = 2500;

// A word of letters for number k (the word stores hold letters only).
UnicodeString letters(int k, const UnicodeString& alphabet, int length) {
  UnicodeString word;
  for (int i = 0; i < length; ++i, k /= static_cast<int>(alphabet.size())) word += alphabet[static_cast<size_t>(k) % alphabet.size()];
  return word;
}

dictbuild::UserDictionary generated(int pairs) {
  dictbuild::UserDictionary d{.number = 1};
  for (int k = 0; k < pairs; ++k) {
    d.russian.words.push_back({.text = letters(k, u"абвгдежзиклмнопрстуфхцчшщыэюя", 4) + u"а'", .pos = 4});
    d.pairs.push_back({.ru = 0x1000001 + k,
                       .written = letters(k, u"語読猫犬鳥花山川海空", 4),
                       .reading = letters(k, u"あいうえおかきくけこさしすせそ", 4),
                       .note = k % 10 == 0 ? u"注" + letters(k, u"一二三四五六七八九十", 3) : UnicodeString()});
  }
  return d;
}

ScriptedDialogs& dialogs() {
  static ScriptedDialogs* d = new ScriptedDialogs;
  return *d;
}

struct Installation {
  dictbuild::FixtureInstallation install{dictbuild::Dictionary()};
  TfMain* m = nullptr;
  std::string vud;

  Installation() {
    Application->Initialize();
    SetDialogService(&dialogs());
    f_progress = new Tf_progress(nullptr);
    dictbuild::write_user_files(generated(kPairs), install.voice_dir());
    m = new TfMain(nullptr);
    install.open(*m);
    vud = install.dir() + "/bench.vud";
  }
};

Installation& installation() {
  static Installation* i = new Installation();
  return *i;
}

std::string export_bytes(TfMain& m) {
  VudOut out;
  int64_t table = vud_put_header(out, {u"bench", u"owner", u"20240403090507", u"209050", UnicodeString(39, u'0'), 0});
  for (const VudGroup& g : kVudGroups) table = f_exp(m, out, m.path_user[g.user_list], table, 1);
  return out.bytes;
}

void BM_Export2500Pairs(benchmark::State& state) {
  Installation& i = installation();
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string file = export_bytes(*i.m);
    SaveBytesToFile(i.vud, file);
    bytes = file.size();
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Export2500Pairs)->Unit(benchmark::kMillisecond);

void BM_ImportFileCheck2500Pairs(benchmark::State& state) {
  Installation& i = installation();
  SaveBytesToFile(i.vud, export_bytes(*i.m));
  for (auto _ : state) {
    DataHandle f = store_open(i.vud, "rb");
    benchmark::DoNotOptimize(vud_read_file(*i.m, f));
    store_close(f);
  }
}
BENCHMARK(BM_ImportFileCheck2500Pairs)->Unit(benchmark::kMillisecond);

void BM_DataCheckText2500Pairs(benchmark::State& state) {
  Installation& i = installation();
  SaveBytesToFile(i.vud, export_bytes(*i.m));
  TfMain& m = *i.m;
  m.fp_exch = store_open(i.vud, "rb");
  const std::optional<VudFile> file = vud_read_file(m, m.fp_exch);
  vud_set_sections(m, file->sections);
  for (auto _ : state) benchmark::DoNotOptimize(vud_check_text(m));
  store_close(m.fp_exch);
}
BENCHMARK(BM_DataCheckText2500Pairs)->Unit(benchmark::kMillisecond);

// The whole import button: the file checked, a new dictionary made and its 2,500 pairs registered.
void BM_Import2500Pairs(benchmark::State& state) {
  Installation& i = installation();
  SaveBytesToFile(i.vud, export_bytes(*i.m));
  dictbuild::FixtureInstallation target{dictbuild::Dictionary()};
  for (auto _ : state) {
    state.PauseTiming();
    TfMain* m = new TfMain(nullptr);
    dictbuild::write_empty_user_files(target.voice_dir());
    dictbuild::write_dictionary_lists(target.voice_dir());
    target.open(*m);
    m->dir_uwl = target.voice_dir();
    m->path_dc_0 = Utf8ToUnicode(target.voice_dir() + "dc_0rrr.mp3");
    m->path_dc_1 = Utf8ToUnicode(target.voice_dir() + "dc_1rrr.mp3");
    m->user_name = u"bench";
    m->rbImportCheck0->SetChecked(true);
    dialogs().Reset();
    dialogs().AnswerButton(IDYES);
    dialogs().AnswerFile(Utf8ToUnicode(i.vud));
    state.ResumeTiming();
    m->b_dic_importClick(nullptr);
    state.PauseTiming();
    state.counters["pairs"] = m->lb_user_word->Count();
    target.close();
    delete m;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Import2500Pairs)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
