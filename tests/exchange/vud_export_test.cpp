// The exchange-file export: what it writes for a user dictionary, its header, its questions, and
// that a failure never harms an older file.
#include "exchange/vud_export.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "app/main_form.h"
#include "app/small_windows.h"
#include "exchange/export_form.h"
#include "platform/forms.h"
#include "tests/exchange/exchange_fixture.h"
#include "tests/support/udic_check.h"
#include "tests/support/vud_validator.h"

namespace {

const UnicodeString kStamp = u"20240403090507";
const UnicodeString kId = u"20240403090507abcdefabcdefabcdefabcdef0";  // 39 characters

// Makes every file write of this process fail past `bytes` bytes, as a full disk would, for the
// life of the object.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

class VudExport : public ExchangeTest {
 protected:
  void SetUp() override {
    write_user(sample_user_dictionary(builtins_));
    set_version(u"2.09.050");
    start();
    m().user_name = u"Ivan";
  }
  // Exports dictionary `number` under `name` and returns the file's bytes ("" when none was written).
  std::string exported(int32_t number = 1, const UnicodeString& name = u"動物", const UnicodeString& flag = u"0",
                       const UnicodeString& owner = u"Pyotr") {
    select_for_export(name, dic_row(number, flag, kStamp, kId, 5, owner));
    const std::string path = out_.file("out.vud");
    std::filesystem::remove(path);
    export_vud(path);
    return TempDir::read(path);
  }
  std::vector<UnicodeString> shown() { return dialogs().ShownTexts(); }
  bool completed() {
    for (const UnicodeString& t : shown())
      if (t == u"エクスポートが完了しました。") return true;
    return false;
  }
};

TEST_F(VudExport, WritesEveryRecordOfTheDictionaryOnceAsTheFormatLaysItOut) {
  const std::string bytes = exported();
  ASSERT_TRUE(completed());
  const vud_validator::Report r = vud_validator::validate(bytes);
  EXPECT_TRUE(r.problems.empty()) << udic_check::join(r.problems);
  // Pairs, notes (one shared by two pairs), words, phrase heads, their parts, Japanese words (one
  // shared), their texts and readings, and the Russian texts (кошка shared by a word and a phrase).
  const std::array<uint32_t, 9> counts{6, 2, 3, 1, 3, 4, 4, 4, 4};
  EXPECT_EQ(r.counts, counts);
  EXPECT_EQ(r.name, u"動物");
  EXPECT_EQ(r.owner, u"Pyotr");
  EXPECT_EQ(r.stamp, kStamp);
  EXPECT_EQ(r.version, u"209050");
  EXPECT_EQ(r.id, kId);
  EXPECT_EQ(r.protect, 0) << "an editable dictionary of another owner is exported editable, without a question";
  // The builder writes the same records in the same order: the file is exactly the builder's.
  dictbuild::ExchangeSections sections{};
  const std::string expected = dictbuild::build_exchange_file(
      sample_user_dictionary(builtins_),
      {.name = u"動物", .owner = u"Pyotr", .stamp = kStamp, .version = u"209050", .id = kId, .protect = 0}, sections);
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(f_progress->Label1->Caption(), u"9/9");
}

TEST_F(VudExport, ADictionaryWithoutPairsGivesNineEmptyGroups) {
  const std::string bytes = exported(2, u"空");
  const vud_validator::Report r = vud_validator::validate(bytes);
  EXPECT_TRUE(r.problems.empty()) << udic_check::join(r.problems);
  EXPECT_EQ(r.counts, (std::array<uint32_t, 9>{}));
  // Header, the section table, two zero counts for each counted group and one for each text group.
  EXPECT_EQ(bytes.size(), (1 + 2 + 1 + 10 + 2 * (14 + 6 + 39) + 1) + 72 + 5 * 8 + 4 * 4);
  EXPECT_TRUE(completed());
}

TEST_F(VudExport, TheProtectFlagComesFromTheRowAndTheOwnersAnswer) {
  struct Case {
    UnicodeString flag;
    UnicodeString owner;
    int answer;  // to the question, when one is asked
    bool asked;
    int protect;
  };
  const Case cases[] = {
      {u"1", u"Ivan", IDYES, false, 1},
      {u"0", u"Pyotr", IDYES, false, 0},
      {u"0", u"Ivan", IDYES, true, 0},
      {u"0", u"Ivan", IDNO, true, 1},
  };
  for (const Case& c : cases) {
    dialogs().Reset();
    if (c.asked) {
      dialogs().AnswerButton(IDYES);
      dialogs().AnswerFile(Utf8ToUnicode(out_.file("flag.vud")));
      dialogs().AnswerButton(c.answer);
      select_for_export(u"d", dic_row(1, c.flag, kStamp, kId, 5, c.owner));
      f_export->b_file->Click();
    } else {
      select_for_export(u"d", dic_row(1, c.flag, kStamp, kId, 5, c.owner));
      export_vud(out_.file("flag.vud"));
    }
    const vud_validator::Report r = vud_validator::validate(TempDir::read(out_.file("flag.vud")));
    EXPECT_EQ(r.protect, c.protect) << UnicodeToUtf8(c.flag + c.owner) << c.answer;
    EXPECT_EQ(dialogs().Shown().size(), c.asked ? 4u : 3u) << UnicodeToUtf8(c.flag + c.owner);
  }
}

TEST_F(VudExport, ALongNameIsCutTo255Units) {
  const UnicodeString name(300, u'名');
  const vud_validator::Report r = vud_validator::validate(exported(1, name));
  EXPECT_TRUE(r.problems.empty()) << udic_check::join(r.problems);
  EXPECT_EQ(r.name, name.substr(0, 255));
}

TEST_F(VudExport, TheVersionCodeComesFromTheSettingOrTheProgram) {
  const std::pair<UnicodeString, UnicodeString> cases[] = {
      {u"2.07.001", u"207001"}, {u"2.07.i001", u"207001"}, {u"", kProgramVersionCode},
      {u"2.0", kProgramVersionCode}, {u"2.0abc", kProgramVersionCode}, {u"2.09.05", kProgramVersionCode},
  };
  for (const auto& [setting, code] : cases) {
    set_version(setting);
    EXPECT_EQ(f_ver_stamp(m()), code) << UnicodeToUtf8(setting);
  }
}

TEST_F(VudExport, NoAnswerOrNoFileWritesNothing) {
  select_for_export(u"d", dic_row(1, u"0", kStamp, kId, 5, u"Pyotr"));
  dialogs().AnswerButton(IDNO);
  f_export->b_file->Click();
  dialogs().AnswerButton(IDYES);
  dialogs().AnswerCancel();
  f_export->b_file->Click();
  EXPECT_TRUE(std::filesystem::is_empty(out_.path()));
  EXPECT_FALSE(completed());
}

TEST_F(VudExport, AWriteThatFailsAnywhereLeavesTheOlderFileWhole) {
  const std::string full = exported();
  ASSERT_FALSE(full.empty());
  const std::string path = out_.file("old.vud");
  const std::string old_bytes = "the older export";
  for (const rlim_t limit : {rlim_t{0}, rlim_t{1}, rlim_t{150}, rlim_t{full.size() / 2}, rlim_t{full.size() - 1}}) {
    write_file(path, old_bytes);
    dialogs().Reset();
    select_for_export(u"動物", dic_row(1, u"0", kStamp, kId, 5, u"Pyotr"));
    {
      const FileSizeLimit full_disk(limit);
      export_vud(path);
    }
    EXPECT_EQ(TempDir::read(path), old_bytes) << limit;
    EXPECT_FALSE(completed()) << limit;
    EXPECT_EQ(shown().back(), u"s_dic_export: File " + Utf8ToUnicode(path) + u" cannot be written.") << limit;
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(out_.path())) ++files;
    EXPECT_EQ(files, 2u) << "no temporary file is left behind, limit " << limit;  // old.vud and out.vud
  }
}

TEST_F(VudExport, ARecordMissingFromItsIndexStopsTheExport) {
  // The dictionary tables name the user words, but their index no longer holds them.
  write_file(install_.data_file("du1_1"), std::string(4, '\0'));
  EXPECT_EQ(exported(), "");
  EXPECT_FALSE(completed());
  EXPECT_EQ(shown().back(),
            u"f_exp: Record 16777217 is not in file " + Utf8ToUnicode(install_.data_file("du1_1")) + u".");
}

TEST_F(VudExport, APairTheUserFilesDoNotHoldIsCopiedFromTheBuiltInFiles) {
  dictbuild::UserDictionary d{.number = 1};
  d.pairs.push_back({.ru = builtins_.dom, .s_r2j = 1, .builtin_jp = builtins_.ie, .translation = u"家"});
  write_user(d);
  // Only the dictionary table keeps the pair; its record is the built-in one.
  write_file(install_.data_file("du03_0"), std::string(4, '\0'));
  write_file(install_.data_file("du03_1"), std::string(4, '\0'));
  const std::string bytes = exported();
  const vud_validator::Report r = vud_validator::validate(bytes);
  EXPECT_TRUE(r.problems.empty()) << udic_check::join(r.problems);
  EXPECT_EQ(r.counts[0], 1u);
  EXPECT_EQ(bytes, dictbuild::build_exchange_file(d, {.name = u"動物", .owner = u"Pyotr", .stamp = kStamp,
                                                       .version = u"209050", .id = kId},
                                                  *std::make_unique<dictbuild::ExchangeSections>()));
}

}  // namespace
