// The exchange-file import: the checks of the whole file, the pairs put into the pair editor, the
// data-check mode, and the table of damaged and odd files.
#include "exchange/vud_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "app/main_form.h"
#include "exchange/vud_check.h"
#include "platform/forms.h"
#include "store/data_file.h"
#include "tests/exchange/exchange_fixture.h"
#include "tests/support/udic_check.h"
#include "tests/support/vud_validator.h"

namespace {

const UnicodeString kNotExchange = u"選択されたファイルはVirelkoのインポートファイルではありません。";
const UnicodeString kCompleted = u"インポートが完了しました。";
// 39 characters, the fixed width of the id in the header and in a dictionary's row; the tests of
// repeated imports rely on it being the same in both.
const UnicodeString kId = u"20240403090507abcdefabcdefabcdefabcdef0";

// Reads a big-endian number of up to four bytes: 00 00 01 02 gives 258. The caller must keep `at +
// width` within the string, as nothing is checked here.
uint32_t be_at(const std::string& b, size_t at, int width) {
  uint32_t v = 0;
  for (int i = 0; i < width; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
  return v;
}

// Fills the bytes from the last to the first, taking the low byte of `v` each time: 0x1000009 in
// four bytes becomes 01 00 00 09. Bits that do not fit in `width` are dropped, and the string
// keeps its length.
void put_be(std::string& b, size_t at, uint32_t v, int width) {
  for (int i = width - 1; i >= 0; --i, v >>= 8) b[at + static_cast<size_t>(i)] = static_cast<char>(v & 0xFF);
}

// Every file of a folder with its bytes, to see that an import left the installation as it was.
std::map<std::string, std::string> folder_bytes(const std::string& dir) {
  // Keyed by path, so comparing two of these maps shows added, removed and changed files alike; an
  // empty folder leaves no entry.
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files[e.path().string()] = TempDir::read(e.path().string());
  return files;
}

// Tests go one of two ways: import() presses the real button and answers its dialogs, while
// open_exchange() stops once the sections are known, so that a test can call the pair and check
// functions directly. Both work through the main form's fp_exch.
class VudImport : public ExchangeTest {
 protected:
  // The user is Ivan while the sample's owner is Pyotr, so ownership matters only where a test
  // changes the owner. Number 7 belongs to no dictionary here: a real import moves ud_num to the
  // new number, and a 7 that stays shows that nothing was registered.
  void SetUp() override {
    write_user(dictbuild::UserDictionary{});
    set_version(u"2.09.050");
    start();
    m().user_name = u"Ivan";
    m().ud_num = 7;
  }

  dictbuild::ExchangeHeader header() const {
    return {.name = u"動物", .owner = u"Pyotr", .stamp = u"20240403090507", .version = u"209050", .id = kId};
  }
  // Also fills `s` with the offsets of the sections in the built file; the tests use them to find
  // the bytes they change.
  std::string sample_file(dictbuild::ExchangeSections& s) const {
    return dictbuild::build_exchange_file(sample_user_dictionary(builtins_), header(), s);
  }

  // Runs the import button on `bytes` in a mode (0 execute, 1 data check, 2 simulated) and returns
  // the last text shown.
  UnicodeString import(const std::string& bytes, int mode = 2, std::vector<int> answers = {}) {
    (mode == 1 ? m().rbImportCheck1 : mode == 2 ? m().rbImportCheck2 : m().rbImportCheck0)->SetChecked(true);
    const std::string path = out_.write("in.vud", bytes);
    dialogs().Reset();
    // The answers are queued in the order the import asks: the opening question, the file, then
    // whatever the test expects next, such as the question about a dictionary that is registered
    // already.
    dialogs().AnswerButton(IDYES);
    dialogs().AnswerFile(Utf8ToUnicode(path));
    for (int a : answers) dialogs().AnswerButton(a);
    m().b_dic_import->Click();
    EXPECT_EQ(m().fp_exch, nullptr) << "the file is closed at the end";
    // The last text is the outcome: the completion, a refusal, or the question at which an answer
    // of No ended the import.
    return dialogs().ShownTexts().back();
  }

  // Opens `bytes` as the exchange file with its sections, as the import does before it reads pairs.
  void open_exchange(const std::string& bytes) {
    // The file stays open in fp_exch for the calls that follow; TearDown closes it.
    m().fp_exch = store_open(out_.write("open.vud", bytes), "rb");
    const std::optional<VudFile> f = vud_read_file(m(), m().fp_exch);
    // A failed ASSERT leaves this helper only, so the calling test would still go on.
    ASSERT_TRUE(f.has_value());
    vud_set_sections(m(), f->sections);
  }
  void TearDown() override { store_close(m().fp_exch); }
};

TEST_F(VudImport, EachPairGoesIntoThePairEditorFromTheFileAndTheBuiltInDictionary) {
  dictbuild::ExchangeSections s{};
  open_exchange(sample_file(s));
  struct Expected {
    UnicodeString ru, rik, rik2, hin, cate, jp, yomi, memo4, memo5;
  };
  // The pairs in the order of the file: by Russian id, then translation number.
  const Expected cases[] = {
      {u"дом", u"2", u"0", u"男性名詞", u"----", u"言語", u"げんご", u"", u""},  // built-in word, new translation
      {u"Кошка", u"2", u"0", u"女性名詞", u"----", u"猫", u"ねこ", u"猫の説明", u"動物"},
      {u"Кошка", u"2", u"0", u"女性名詞", u"----", u"家", u"いえ", u"猫の説明", u""},  // built-in Japanese word
      {u"ёж", u"1", u"0", u"男性名詞", u"建築", u"針鼠", u"はりねずみ", u"", u"動物"},  // ё, a subject field
      {u"читать", u"4", u"0", u"不完了体動詞", u"----", u"読む", u"よむ", u"", u""},
      {u"серая, кошка", u"2", u"9", u"-----", u"----", u"灰色の猫", u"ねこ", u"", u""},  // phrase with a comma
  };
  // All nine fields are compared for each pair, so a value left over from the pair before would
  // show: Memo5 holds 動物 after pair 1 and must be empty again after pair 2.
  for (uint32_t k = 0; k < std::size(cases); ++k) {
    const Expected& e = cases[k];
    EXPECT_TRUE(vud_pair_to_editor(m(), k)) << k;
    EXPECT_EQ(m().e_new_word_ru->Text(), e.ru) << k;
    EXPECT_EQ(m().e_rik->Text(), e.rik) << k;
    EXPECT_EQ(m().e_rik2->Text(), e.rik2) << k;
    EXPECT_EQ(m().cb_hin->Text(), e.hin) << k;
    EXPECT_EQ(m().cb_cate->Text(), e.cate) << k;
    EXPECT_EQ(m().e_new_word_jp->Text(), e.jp) << k;
    EXPECT_EQ(m().e_new_word_yomi->Text(), e.yomi) << k;
    EXPECT_EQ(m().Memo4->Text(), e.memo4) << k;
    EXPECT_EQ(m().Memo5->Text(), e.memo5) << k;
  }
}

TEST_F(VudImport, APairWhoseJapaneseWordIsNotInTheFileHasNoReading) {
  dictbuild::ExchangeSections s{};
  std::string bytes = sample_file(s);
  // The first pair names a user Japanese word that the file does not hold.
  const size_t record = be_at(bytes, static_cast<size_t>(s.vgp03_1) + 4 + 5, 4);
  // The index starts with a 4-byte count, followed by entries of a 5-byte key and a 4-byte
  // address, so the first address lies at 4 + 5. In the pair record it leads to, the four bytes
  // from offset 5 hold the Japanese word's id.
  put_be(bytes, record + 5, 0x1000009, 4);
  open_exchange(bytes);
  EXPECT_FALSE(vud_pair_to_editor(m(), 0));
  EXPECT_EQ(m().e_new_word_yomi->Text(), u"");
  // The translation text is stored in the pair itself, so it still reaches the editor when the
  // word's own record, which gives the reading, cannot be found.
  EXPECT_EQ(m().e_new_word_jp->Text(), u"言語");
}

TEST_F(VudImport, TheSimulatedImportLeavesTheLastPairInTheEditorAndChangesNothing) {
  dictbuild::ExchangeSections s{};
  const auto before = folder_bytes(install_.dir());
  EXPECT_EQ(import(sample_file(s)), kCompleted);
  // The phrase is the sixth and last pair of the file, so its text here means that the run went
  // through them all.
  EXPECT_EQ(m().e_new_word_jp->Text(), u"灰色の猫");
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_user);
  EXPECT_EQ(folder_bytes(install_.dir()), before);
  EXPECT_EQ(m().ud_num, 7);
}

TEST_F(VudImport, TheDataCheckDescribesEveryPartInTheMaintenanceMemo) {
  dictbuild::ExchangeSections s{};
  m().Memo2->SetText(u"kept");
  EXPECT_EQ(import(sample_file(s), 1), kCompleted);
  const UnicodeString memo = m().Memo2->Text();
  // rfind with position 0 is a test for a prefix: the report is added after the text the memo
  // already had.
  EXPECT_EQ(memo.rfind(u"kept\r\n b_dic_importClick: vgp03_0 =", 0), 0u) << UnicodeToUtf8(memo);
  EXPECT_NE(memo.find(u" vgp8_1  =" + IntToStr(s.vgp8_1) + u"("), UnicodeString::npos);
  EXPECT_EQ(memo.find(u"(ERROR)"), UnicodeString::npos) << UnicodeToUtf8(memo);
  for (const char16_t* part : {u"[d03_0] - 6(6) records  address:", u"[d04_1] - 2(2) records", u"[d8_1] - 4(4) records",
                               u"\r\n d8_1 end address:"})
    EXPECT_NE(memo.find(part), UnicodeString::npos) << UnicodeToUtf8(part);
  // A pair with a subject field shows it after " code_num:"; one without goes on with its key.
  EXPECT_NE(memo.find(u" n_category:1 code_num: 5 len_tan:6 tan_jp_dic:"), UnicodeString::npos);
  // The length counts the subject field's prefix as well: 【建築】針鼠 has 4 + 2 = 6 units, while a
  // translation without a subject, such as 言語, has 2.
  EXPECT_NE(memo.find(u" n_category:0 len_tan:2 tan_jp_dic:"), UnicodeString::npos);
  EXPECT_NE(memo.find(u": 【建築】針鼠"), UnicodeString::npos);
  EXPECT_NE(memo.find(u"\r\n address:"), UnicodeString::npos);
}

TEST_F(VudImport, TheCheckMarksAPartWhoseCountDoesNotMatchItsRecords) {
  dictbuild::ExchangeSections s{};
  std::string bytes = sample_file(s);
  // The sections are taken from the good file first, because vud_read_file refuses a file whose
  // pair counts differ. The changed file has the same layout, so these sections still fit it when
  // it takes the good one's place.
  open_exchange(bytes);
  // One more pair record than the part holds: the walk stops at the part's end and marks it.
  put_be(bytes, static_cast<size_t>(s.vgp03_0), 7, 4);
  store_close(m().fp_exch);
  m().fp_exch = store_open(out_.write("count.vud", bytes), "rb");
  const UnicodeString text = vud_check_text(m());
  const size_t end_line = text.find(u" d03_0 end address:");
  ASSERT_NE(end_line, UnicodeString::npos);
  // The search is limited to this one line, so a mark on another part's line cannot satisfy it.
  EXPECT_NE(text.substr(end_line, text.find(u"\r\n", end_line) - end_line).find(u"(ERROR)"), UnicodeString::npos);
  EXPECT_NE(text.find(u"[d03_1] - 6(6) records"), UnicodeString::npos) << "the next part is read from its own start";
  // The first and the last mark are at the same place, so there is exactly one, the one found
  // above.
  EXPECT_EQ(text.find(u"(ERROR)"), text.rfind(u"(ERROR)")) << "no other part is marked";
}

TEST_F(VudImport, TextsFromTheFileLoseControlsAndUnpairedSurrogates) {
  const std::pair<UnicodeString, UnicodeString> cases[] = {
      {u"猫\r\n犬", u"猫  犬"}, {u"a\tb\x7F", u"a b "}, {UnicodeString(u"x\xD800y"), u"x y"},
      {UnicodeString(u"\xDC00z"), u" z"}, {u"𠮟", u"𠮟"}, {u"ёж", u"ёж"},
  };
  // Each unwanted unit becomes one space, so the length stays the same: CR LF gives two spaces. A
  // proper surrogate pair such as 𠮟 is kept.
  for (const auto& [in, out] : cases) EXPECT_EQ(import_text(in, false), out) << UnicodeToUtf8(out);
  // With true, for texts of several lines, CR LF survives, but other controls such as \x01 still
  // become a space.
  EXPECT_EQ(import_text(u"line 1\r\nline 2\x01", true), u"line 1\r\nline 2 ");
}

TEST_F(VudImport, AFileOfANewerVersionIsRefused) {
  dictbuild::ExchangeSections s{};
  dictbuild::ExchangeHeader h = header();
  // The program runs as 2.09.050, which is compared as 209050 and is lower than 300000.
  h.version = u"300000";
  const std::string bytes = dictbuild::build_exchange_file(sample_user_dictionary(builtins_), h, s);
  EXPECT_EQ(import(bytes), u"Virelkoのバージョン(209050)がユーザ辞書のバージョン(300000)より古いためインポートできません。"
                           u"Virelkoをバージョンアップしてください。");
  // A code that is not six digits is taken as the maintenance page's provisional code, 207000.
  h.version = u"2.0abc";
  // The program has to be older than the provisional code for the refusal to appear: 206001 is
  // below 207000, whereas the 209050 set in SetUp would let the file in.
  set_version(u"2.06.001");
  EXPECT_EQ(import(dictbuild::build_exchange_file(sample_user_dictionary(builtins_), h, s)),
            u"Virelkoのバージョン(206001)がユーザ辞書のバージョン(207000)より古いためインポートできません。"
            u"Virelkoをバージョンアップしてください。");
}

// The registered row has the file's id but another name, 旅 instead of 動物. The question therefore
// shows that the match goes by the id, and that the name it gives is the registered one. The
// file's own time, 2024/04/03 09:05:07, is compared with the row's to choose among three wordings.
TEST_F(VudImport, TheSameDictionaryRegisteredAlreadyIsAskedAbout) {
  struct Case {
    UnicodeString registered;  // its update time
    UnicodeString question;
  };
  const Case cases[] = {
      {u"20240403090507", u"同じユーザ辞書(旅)が既に登録されています。インポートを実行しますか?"},
      {u"20250101000000", u"同じユーザ辞書(旅)で更新日時(2024/04/03 09:05:07)の新しいもの(2025/01/01 00:00:00)が既に"
                          u"登録されています。インポートを実行しますか?"},
      {u"20230101000000", u"同じユーザ辞書(旅)で更新日時(2024/04/03 09:05:07)の古いもの(2023/01/01 00:00:00)が既に"
                          u"登録されています。インポートを実行しますか?"},
  };
  dictbuild::ExchangeSections s{};
  for (const Case& c : cases) {
    // The two lists run in parallel, a name and its row at the same index, so they are cleared and
    // filled together.
    m().lb_dic_name->Items().Clear();
    m().lb_dic_num->Items().Clear();
    m().lb_dic_name->Items().Add(u"旅");
    m().lb_dic_num->Items().Add(dic_row(1, u"0", c.registered, kId, 3, u"Ivan"));
    EXPECT_EQ(import(sample_file(s), 2, {IDNO}), c.question);
    // The default mode is the simulated one, so Yes runs to the end without adding a row that
    // would disturb the next case.
    EXPECT_EQ(import(sample_file(s), 2, {IDYES}), kCompleted);
  }
  // Display mode 0 gives the English texts. The name list still holds 旅 from the last case, so
  // only the row is replaced.
  m().disp_mode = 0;
  m().lb_dic_num->Items().Clear();
  m().lb_dic_num->Items().Add(dic_row(1, u"0", u"20250101000000", kId, 3, u"Ivan"));
  EXPECT_EQ(import(sample_file(s), 2, {IDNO}),
            u"The same dictionary(旅) with newer update(2025/01/01 00:00:00) than this(2024/04/03 09:05:07) is already "
            u"registered. Are you sure to register?");
}

// A damaged or odd file: how it is made from a good one, and what the import says.
struct BadFile {
  const char* what;
  // Gets a copy of the good file and the good file's offsets; after a change that moves bytes,
  // those offsets no longer fit the copy.
  std::function<void(std::string&, const dictbuild::ExchangeSections&)> damage;
  bool refused;  // "not a import file"; otherwise imported (simulated) with the damage mended
};

TEST_F(VudImport, DamagedAndOddFilesAreRefusedOrMendedAndChangeNothing) {
  dictbuild::ExchangeSections s{};
  const std::string good = sample_file(s);
  const size_t name_units = 2;  // 動物
  // A text in the header is a length byte and then two bytes for each unit, so the owner's length
  // byte is at 1 + 4 = 5. The update time follows at 5 + 1 + 10 = 16.
  const size_t owner_at = 1 + 2 * name_units;
  const size_t stamp_at = owner_at + 1 + 2 * 5;  // Pyotr
  // Time, version and id have fixed widths of 14, 6 and 39 units without length bytes, so the flag
  // is at 16 + 118 = 134 and the section table at 135. The table's 18 addresses of 4 bytes end at
  // 207.
  const size_t flag_at = stamp_at + 2 * (14 + 6 + 39);
  const size_t table_at = flag_at + 1;
  auto cut = [](size_t n) { return [n](std::string& b, const auto&) { b.resize(n); }; };
  // Returns the offset of the last pair's translation text. Byte 13 of the record counts the bytes
  // to skip after it; the next byte is the translation's length, just before the returned offset.
  // In the last pair, a length of 200 runs over the end of the part.
  auto last_pair_key = [](const std::string& b, const dictbuild::ExchangeSections& x) {
    const size_t last = be_at(b, static_cast<size_t>(x.vgp03_1), 4) - 1;
    const size_t record = be_at(b, static_cast<size_t>(x.vgp03_1) + 4 + 9 * last + 5, 4);
    return record + 14 + be_at(b, record + 13, 1) + 1;
  };
  // Header texts are little-endian, unlike the counts and addresses, which put_be writes
  // big-endian.
  auto utf16 = [](const std::u16string& t) {
    std::string out;
    for (char16_t c : t) out += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    return out;
  };
  // Most damage keeps the rest of the file intact, so that one check at a time has to catch it. CR
  // LF, for instance, replaces exactly the two units of the name, and the lengths still hold.
  // Translation texts are stored big-endian with 0xC000 added to each unit, so a lone 0xD800 goes
  // in as 0x9800.
  const BadFile cases[] = {
      {"empty file", cut(0), true},
      {"cut inside the name", cut(2), true},
      {"cut before the owner length", cut(owner_at), true},
      {"cut inside the owner", cut(owner_at + 3), true},
      {"cut inside the update time", cut(stamp_at + 5), true},
      {"cut inside the version", cut(stamp_at + 30), true},
      {"cut inside the id", cut(stamp_at + 50), true},
      {"cut before the protect flag", cut(flag_at), true},
      {"cut inside the section table", cut(table_at + 30), true},
      {"cut inside the pairs", cut(static_cast<size_t>(s.vgp03_0) + 20), true},
      {"cut inside the last part", cut(good.size() - 3), true},
      {"one byte more at the end", [](std::string& b, const auto&) { b += '\0'; }, true},
      {"8-bit name", [&](std::string& b, const auto&) { b = std::string("\x02" "AB") + b.substr(owner_at); }, true},
      {"UTF-8 name", [&](std::string& b, const auto&) { b = "\x06" + UnicodeToUtf8(u"動物") + b.substr(owner_at); }, true},
      {"letters in the update time", [&](std::string& b, const auto&) { b[stamp_at + 2] = 'x'; }, true},
      {"protect flag 2", [&](std::string& b, const auto&) { b[flag_at] = 2; }, true},
      {"sections in decreasing order",
       [&](std::string& b, const auto&) { put_be(b, table_at + 8, be_at(b, table_at + 12, 4) + 1, 4); }, true},
      {"a section past the end", [&](std::string& b, const auto&) { put_be(b, table_at + 68, static_cast<uint32_t>(b.size() + 9), 4); },
       true},
      {"the first section not after the header", [&](std::string& b, const auto&) { put_be(b, table_at, 0, 4); }, true},
      {"pair count 0xFFFFFFFF", [](std::string& b, const auto& x) { put_be(b, static_cast<size_t>(x.vgp03_1), 0xFFFFFFFF, 4); },
       true},
      {"pair data count differs", [](std::string& b, const auto& x) { put_be(b, static_cast<size_t>(x.vgp03_0), 4, 4); }, true},
      {"an address outside its part",
       [](std::string& b, const auto& x) { put_be(b, static_cast<size_t>(x.vgp1_1) + 8, static_cast<uint32_t>(x.vgp1_1), 4); },
       true},
      {"a note longer than its part", [](std::string& b, const auto& x) { put_be(b, static_cast<size_t>(x.vgp04_0) + 1, 0xFFFF, 2); },
       true},
      {"a translation longer than its part",
       [&](std::string& b, const auto& x) { b[last_pair_key(b, x) - 1] = static_cast<char>(200); }, true},
      {"CR LF in the name", [&](std::string& b, const auto&) { b.replace(1, 4, utf16(u"\r\n")); }, false},
      {"a lone surrogate in the name", [&](std::string& b, const auto&) { b.replace(1, 2, utf16(u"\xD800")); }, false},
      {"an owner of 120", [&](std::string& b, const auto&) {
         // The file must stay well formed apart from its long owner. 0x78 is 120, and 115 more
         // units than Pyotr move everything behind the owner by 230 bytes, so all stored addresses
         // have to grow by 230.
         b = b.substr(0, owner_at) + "\x78" + utf16(std::u16string(120, u'o')) + b.substr(stamp_at);
         const uint32_t shift = 2 * 115;
         for (size_t k = 0; k < 18; ++k)
           put_be(b, table_at + shift + 4 * k, be_at(b, table_at + shift + 4 * k, 4) + shift, 4);
         // The second address of each table pair leads to that group's index. It is read from the
         // table already shifted, so this loop must come after the one above. Entries are 9 bytes
         // wide in groups 0 and 4 and 8 bytes in the others; the address is the last four bytes in
         // both.
         for (size_t g = 0; g < 9; ++g) {  // every address moves with the owner
           const size_t index = be_at(b, table_at + shift + 8 * g + 4, 4);
           const size_t width = g == 0 || g == 4 ? 9 : 8;
           for (size_t k = 0; k < be_at(b, index, 4); ++k)
             put_be(b, index + 4 + k * width + width - 4, be_at(b, index + 4 + k * width + width - 4, 4) + shift, 4);
         }
       }, false},
      {"version 2.0abc", [&](std::string& b, const auto&) { b.replace(stamp_at + 28, 12, utf16(u"2.0abc")); }, false},
      {"a reading code beyond the alphabet", [](std::string& b, const auto& x) { b[static_cast<size_t>(x.vgp682_0) + 1] = '\xFF'; },
       false},
      {"a lone surrogate in a translation",
       [&](std::string& b, const auto& x) { put_be(b, last_pair_key(b, x), (0xD800 + 0xC000) & 0xFFFF, 2); }, false},
  };
  for (const BadFile& c : cases) {
    std::string bytes = good;
    c.damage(bytes, s);
    // Taken anew for each case, since the mended files before it really were imported and have
    // changed the installation.
    const auto before = folder_bytes(install_.dir());
    const int rows = m().lb_dic_num->Count();
    const int32_t current = m().ud_num;
    // Mode 0 registers for real. The extra Yes is needed once a first mended file has been added,
    // because the later ones carry the same id.
    EXPECT_EQ(import(bytes, 0, {IDYES}), c.refused ? kNotExchange : kCompleted) << c.what;  // Yes: the same id again
    if (c.refused) {
      EXPECT_EQ(folder_bytes(install_.dir()), before) << c.what;
      EXPECT_EQ(m().ud_num, current) << c.what;
      EXPECT_EQ(m().lb_dic_num->Count(), rows) << c.what;
      // The separate validator has to object as well, which shows that the case is truly malformed
      // and not just disliked by the import.
      EXPECT_FALSE(vud_validator::validate(bytes).problems.empty()) << "the validator sees it too: " << c.what;
      continue;
    }
    // Mended and imported: a new dictionary whose name and row hold no control character or
    // unpaired surrogate, the owner cut to what the row holds, the files consistent.
    ASSERT_EQ(m().lb_dic_num->Count(), rows + 1) << c.what;
    const UnicodeString name = m().lb_dic_name->Items()[rows];
    const UnicodeString row = m().lb_dic_num->Items()[rows];
    // Cleaning a text that is already clean returns it unchanged, so equality shows that nothing
    // was left to mend.
    EXPECT_EQ(import_text(name, false), name) << c.what;
    EXPECT_EQ(import_text(row, false), row) << c.what;
    // The limit is 161 units, of which the last 99 are for the owner; an owner of 120 would exceed
    // it uncut.
    EXPECT_LE(row.size(), 61u + 1 + 99) << c.what;
    // The first three characters of a row are the dictionary's number, and the new dictionary
    // becomes the current one.
    EXPECT_EQ(m().ud_num, StrToInt(Trim(row.substr(0, 3)))) << c.what;
    EXPECT_EQ(udic_check::join(udic_check::check_user_dictionaries(voice_dir())), "") << c.what;
  }
}

TEST_F(VudImport, PairsThatCannotBeRegisteredAreCountedAndTheRowCountsTheOthers) {
  dictbuild::ExchangeSections s{};
  std::string bytes = sample_file(s);
  // The first pair names a user Japanese word that the file does not hold.
  const size_t record = be_at(bytes, static_cast<size_t>(s.vgp03_1) + 4 + 5, 4);
  put_be(bytes, record + 5, 0x1000009, 4);
  // One pair of six fails, and it does not stop the others: the row and the word list below both
  // count 5.
  EXPECT_EQ(import(bytes, 0), u"インポートが完了しました。(6組中1組はインポートできませんでした。)");
  ASSERT_EQ(m().lb_dic_num->Count(), 1);
  EXPECT_EQ(m().lb_dic_num->Items()[0], dic_row(1, u"0", u"20240403090507", kId, 5, u"Pyotr"));
  EXPECT_EQ(m().lb_dic_name->Items()[0], u"動物");
  EXPECT_EQ(m().lb_user_word->Count(), 5);
  m().disp_mode = 0;
  // The dictionary from the first run is registered now, so this run needs a Yes to the question
  // about the same id.
  EXPECT_EQ(import(bytes, 0, {IDYES}), u"Import has completed. (1 of 6 pairs were not imported.)");
}

TEST_F(VudImport, ImportingTwiceAsksAndAddsASecondDictionaryOfItsOwnNumber) {
  dictbuild::ExchangeSections s{};
  EXPECT_EQ(import(sample_file(s), 0), kCompleted);
  EXPECT_EQ(m().ud_num, 1);
  EXPECT_EQ(import(sample_file(s), 0, {IDYES}), kCompleted);
  // Texts 0 and 1 belong to the opening question and the file dialog, so the question about the
  // same dictionary is the third.
  EXPECT_EQ(dialogs().ShownTexts()[2], u"同じユーザ辞書(動物)が既に登録されています。インポートを実行しますか?");
  ASSERT_EQ(m().lb_dic_num->Count(), 2);
  EXPECT_EQ(m().ud_num, 2);
  // The id starts at 18, after 3 characters of number, 1 of flag and 14 of update time.
  EXPECT_EQ(m().lb_dic_num->Items()[1].substr(18, 39), kId) << "the same dictionary id";
  EXPECT_EQ(m().lb_user_word->Count(), 6);
  EXPECT_EQ(udic_check::join(udic_check::check_user_dictionaries(voice_dir())), "");
}

TEST_F(VudImport, AProtectedDictionaryComingBackToItsOwnerIsEditable) {
  dictbuild::ExchangeSections s{};
  dictbuild::ExchangeHeader h = header();
  h.protect = 1;
  // Both files are protected. The flag is cleared only when the owner equals the user name Ivan;
  // Pyotr's dictionary keeps 1, and its edit button stays disabled.
  for (const UnicodeString& owner : {UnicodeString(u"Ivan"), UnicodeString(u"Pyotr")}) {
    h.owner = owner;
    EXPECT_EQ(import(dictbuild::build_exchange_file(sample_user_dictionary(builtins_), h, s), 0, {IDYES}), kCompleted);
    const UnicodeString row = m().lb_dic_num->Items()[m().lb_dic_num->Count() - 1];
    EXPECT_EQ(row.substr(3, 1), owner == u"Ivan" ? u"0" : u"1") << UnicodeToUtf8(owner);
    EXPECT_EQ(m().b_dic_edit->Enabled(), owner == u"Ivan") << UnicodeToUtf8(owner);
  }
}

TEST_F(VudImport, WithNoFreeNumberOrNoPairsNothingIsAdded) {
  dictbuild::ExchangeSections s{};
  const auto before = folder_bytes(install_.dir());
  // Every number from 1 to 999 is taken. The ids differ from the file's, so no question about the
  // same dictionary comes before the refusal.
  for (int n = 1; n <= 999; ++n) {
    m().lb_dic_name->Items().Add(u"d" + IntToStr(n));
    m().lb_dic_num->Items().Add(dic_row(n, u"0", u"20240403090507", UnicodeString(39, u'x'), 0, u"Ivan"));
  }
  EXPECT_EQ(import(sample_file(s), 0), u"ユーザ辞書はこれ以上追加できません。番号1～999はすべて使用中です。");
  EXPECT_EQ(m().lb_dic_num->Count(), 999);
  // With the lists empty there are free numbers again, so the next import can stop only for want
  // of pairs.
  m().lb_dic_name->Items().Clear();
  m().lb_dic_num->Items().Clear();
  const std::string empty = dictbuild::build_exchange_file(dictbuild::UserDictionary{}, header(), s);
  dialogs().Reset();
  import(empty, 0);
  EXPECT_EQ(dialogs().Shown().size(), 2u) << "the question and the file, then nothing";
  EXPECT_EQ(m().lb_dic_num->Count(), 0);
  EXPECT_EQ(m().ud_num, 7);
  // The snapshot dates from before both attempts, so this covers the full list and the empty file
  // together.
  EXPECT_EQ(folder_bytes(install_.dir()), before);
}

}  // namespace
