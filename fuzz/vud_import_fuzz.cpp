// A libFuzzer target for the import of exchange files (run locally, not in CI; see the README):
// every input is taken as an exchange file and goes through what the import does with a file
// before and after its checks: the whole-file check, the pairs into the pair editor and the data
// check's text. Half the inputs are used as they are; the other half are edits of a good file
// (pairs of a 2-byte offset and a byte, and a cut), which reach far deeper than random bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/main_form.h"
#include "exchange/vud_check.h"
#include "exchange/vud_import.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "store/data_file.h"
#include "tests/support/test_files.h"
#include "tools/dictbuild/fixture.h"
#include "tools/dictbuild/user_files.h"

namespace {

constexpr uint32_t kMaxPairs = 64;  // pairs put into the editor per input

struct World {
  dictbuild::FixtureInstallation install;
  TfMain* m = nullptr;
  std::string good;
  std::string path;

  World() : install(builtin()) {
    static ScriptedDialogs dialogs;
    SetDialogService(&dialogs);
    m = new TfMain(nullptr);
    install.open(*m);
    dictbuild::UserDictionary d;
    d.russian.words.push_back({.text = u"Ко'шка", .pos = 4, .note = u"猫の説明"});
    d.russian.phrases.push_back({.parts = {{u"се'рая"}, {u","}, {u"ко'шка"}}});
    d.pairs.push_back({.ru = 0x1000001, .written = u"猫", .reading = u"ねこ", .note = u"動物"});
    d.pairs.push_back({.ru = 0x2000001, .written = u"言語", .reading = u"げんご", .field = 5});
    dictbuild::ExchangeSections sections{};
    good = dictbuild::build_exchange_file(d, {.name = u"fuzz"}, sections);
    path = install.dir() + "/fuzz.vud";
  }
  static dictbuild::Dictionary builtin() {
    dictbuild::Dictionary d;
    d.add(dictbuild::RuHeadword{.text = u"до'м", .pos = 1});
    d.add(dictbuild::JpHeadword{.written = u"家", .reading = u"いえ"});
    return d;
  }
};

World& world() {
  static World* w = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "vud_import_fuzz";
    static char* argv[] = {name, nullptr};
    Application->Initialize(argc, argv);
    return new World();
  }();
  return *w;
}

// The good file with the input's edits: a cut (2 bytes), then offset (2 bytes) and byte triples.
std::string edited(const std::string& good, const uint8_t* data, size_t size) {
  std::string out = good;
  if (size >= 2) out.resize(std::min(out.size(), static_cast<size_t>((data[0] << 8) | data[1]) + 1));
  for (size_t i = 2; i + 2 < size; i += 3) {
    const size_t at = static_cast<size_t>((data[i] << 8) | data[i + 1]);
    if (at < out.size()) out[at] = static_cast<char>(data[i + 2]);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  World& w = world();
  if (size == 0) return 0;
  const std::string bytes = data[0] % 2 == 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1)
                                             : edited(w.good, data + 1, size - 1);
  write_file(w.path, bytes);
  TfMain& m = *w.m;
  m.fp_exch = store_open(w.path, "rb");
  if (const std::optional<VudFile> file = vud_read_file(m, m.fp_exch)) {
    vud_set_sections(m, file->sections);
    for (uint32_t k = 0; k < file->pairs && k < kMaxPairs; ++k) vud_pair_to_editor(m, k);
    vud_check_text(m);
  }
  store_close(m.fp_exch);
  return 0;
}
