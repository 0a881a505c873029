// The dictbuild command run as a user runs it: a refusal names the source line or the path at fault
// and changes nothing, and an installation is replaced whole or not at all.
#include "tools/dictbuild/command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "platform/registry.h"
#include "tools/dictbuild/installation.h"
#include "tests/support/temp_dir.h"

namespace dictbuild {
namespace {

namespace fs = std::filesystem;

// The order of these lines is part of the tests, because the expected messages cite them as
// {base}:1 to {base}:9; a line put in between shifts the numbers. Only сто'л has a fixed number,
// 5. The words without one are numbered from 100000, separately for Russian and Japanese, so до'м
// and 机 both get 100000 without a clash.
constexpr const char* kBase =
    "ru сто'л | 11 | id=5\n"
    "ru до'м | 11\n"
    "jp 机 [つくえ] | 2\n"
    "tr сто'л | 机\n"
    "formlist 1 | 9 10\n"
    "paradigm 1 | 1\n"
    "ending 1 | 9 - | 10 а\n"
    "jpending 21 | 2080 る\n"
    "d7word 1 | пере | 1 | 再\n";

// Every entry of a folder by its path inside it: "<folder>" for a folder, the bytes for a file.
std::map<std::string, std::string> snapshot(const std::string& dir) {
  // Two snapshots are equal only when the same paths exist with the same kinds and bytes.
  // Permissions are not recorded, so a test that cares about them has to check them itself.
  std::map<std::string, std::string> tree;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    tree[fs::relative(e.path(), dir).string()] = e.is_directory() ? "<folder>" : read_file(e.path().string());
  return tree;
}

// The names in a folder.
std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // A directory iterator returns entries in no fixed order, so the names are sorted before they
  // are compared with a written list.
  std::sort(names.begin(), names.end());
  return names;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again. An empty `from` would match at every position and never end the loop.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

struct Outcome {
  int status;
  std::string out, err;
};

// Runs the command inside the test process with its two output streams caught separately, so a
// test can require that a refusal writes to the error stream and leaves the other empty.
Outcome dictbuild(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = run_command(args, out, err);
  return {status, out.str(), err.str()};
}

// A folder with a source file and an installation built from it, as sample_install builds one
// (user files kept, the settings file inside), with a user's dictionary and a history list in it.
class CommandTest : public testing::Test {
 protected:
  // base_ and install_ are both built from dir_, which is therefore declared first. The building
  // is done in a separate void function because gtest's ASSERT macros cannot be used in a
  // constructor.
  CommandTest() : base_(dir_.write("base.txt", kBase)), install_(dir_.file("install")) {
    make_installation(install_);
  }

  // Builds an installation of the base source in `install`, as the program leaves one after use.
  void make_installation(const std::string& install) {
    const Outcome made = dictbuild({"--keep-user-files", "--settings", install + "/settings.ini", install, base_});
    ASSERT_EQ(made.status, 0) << made.err;
    // The length 4 is given explicitly: the literal starts with a zero byte, and without a length
    // the string would end there and be empty. The added "user" makes the file differ from a newly
    // built one, which holds four zero bytes.
    write_file(install + "/voice/du1_0rr.mp3", std::string("\0\0\0\1", 4) + "user");
    write_file(install + "/historyr", "\xEF\xBB\xBF" "стол\r\n");
  }

  // dictbuild on the installation: the options, the installation, the base source and `more`.
  Outcome rebuild(std::vector<std::string> args, const std::vector<std::string>& more = {}) {
    // The base source always comes before `more`, so when an entry occurs in both, the later file
    // is the one at fault and the message names the base line as the first.
    args.push_back(install_);
    args.push_back(base_);
    args.insert(args.end(), more.begin(), more.end());
    return dictbuild(args);
  }

  std::string settings_value() {
    // The variable is set before the settings object is made and removed right after the read, so
    // that other tests in this process do not inherit the path.
    setenv("VIRELKO_SETTINGS", (install_ + "/settings.ini").c_str(), 1);
    const UnicodeString value = TRegIniFile().ReadString(u"2.0", u"INSTALLDIR", u"");
    unsetenv("VIRELKO_SETTINGS");
    return UnicodeToUtf8(value);
  }

  TempDir dir_;
  std::string base_;
  std::string install_;
};

TEST_F(CommandTest, RefusesABadSourceOrPathNamingItAndChangesNothing) {
  struct Case {
    std::vector<std::string> options;
    std::string source;    // a second source file, "bad.txt"
    std::string message;   // {bad}, {base} and {dir} stand for the paths
  };
  // 120 letters pass the limit of 100 for a headword, and 300 characters pass the limit of 255 for
  // notes and texts. Messages quote the first 60 characters and then "...". The cut is made on
  // UTF-16 text: 60 letters а are 120 bytes in UTF-8, and a cut by bytes could split a character.
  const UnicodeString many_a(120, u'а');
  const std::string long_ru = UnicodeToUtf8(many_a);
  const std::string long_ru_quoted = UnicodeToUtf8(many_a.substr(0, 60)) + "...";
  const std::string long_jp = UnicodeToUtf8(UnicodeString(300, u'机'));
  const std::string long_jp_quoted = UnicodeToUtf8(UnicodeString(60, u'机')) + "...";
  // Line numbers count empty lines too, which is why the source beginning with a line break is
  // refused at {bad}:2. Phrases share their numbers with the Russian headwords, so a phrase with
  // id=5 clashes with сто'л. Cases with options have an empty source, so that only the path can be
  // the reason for the refusal.
  const Case cases[] = {
      {{}, "ru ша'р | 11 | read=abc",
       "{bad}:1: Russian headword 'ша'р' reading: the character 'a' has no code in its store"},
      {{}, "ru ша'р | 11 | note=" + long_jp, "{bad}:1: Russian headword 'ша'р' note: longer than 255 characters"},
      {{}, "ru " + long_ru + " | 11", "{bad}:1: Russian headword '" + long_ru_quoted + "': longer than 100 characters"},
      {{}, "tr до'м | 机 | text=" + long_jp,
       "{bad}:1: translation 100000 -> 100000 '" + long_jp_quoted + "': longer than 255 characters"},
      {{}, "\nru ша'р | 11 | id=5", "{bad}:2: Russian headword 'ша'р': number 5 is given twice (first at {base}:1)"},
      // A fixed number is refused just as well when an earlier word was handed it.
      {{}, "ru ша'р | 11 | id=100000",
       "{bad}:1: Russian headword 'ша'р': number 100000 is given twice (first at {base}:2)"},
      {{}, "phrase до свида'ния | 81 | id=5",
       "{bad}:1: Russian entry 5 'до свида'ния': number 5 is given twice (first at {base}:1)"},
      {{}, "jp 本 [ほん] | 2 | id=100000",
       "{bad}:1: Japanese headword '本 [ほん]': number 100000 is given twice (first at {base}:3)"},
      {{}, "form сто'л | 10 стола' | 10 сто'ла",
       "{bad}:1: Russian headword 'сто'л' form 10 is given twice (first at {bad}:1)"},
      {{}, "jp 本 [] | 2", "{bad}:1: Japanese headword '本 []': the written form and the reading are both needed"},
      {{}, "ending 1 | 10 у", "{bad}:1: ending of paradigm 1 form 10 is given twice (first at {base}:7)"},
      {{}, "paradigm 1 | 1", "{bad}:1: paradigm 1 is given twice (first at {base}:6)"},
      {{}, "formlist 1 | 9", "{bad}:1: form list 1 is given twice (first at {base}:5)"},
      {{}, "jpending 21 | 2080 れ",
       "{bad}:1: Japanese ending 'れ' of class 21 form 2080 is given twice (first at {base}:8)"},
      {{}, "d7word 1 | раз | 1 | 再", "{bad}:1: word table entry 'раз': number 1 is given twice (first at {base}:9)"},
      {{}, "d7word 2 | пере | 1 | 再",
       "{bad}:1: word table entry 'пере': the word is given twice (first at {base}:9)"},
      {{}, "tr сто'л | 机", "{bad}:1: translation 5 -> 100000 '机' is given twice (first at {base}:4)"},
      {{}, "ru ша'р | 11 | Paradigm=1", "{bad}:1: 'ru' records take no option 'Paradigm'"},
      {{}, "ru ша'р | 11 | paradigm 1", "{bad}:1: 'ru' records take 2 fields: 'paradigm 1' is one too many"},
      {{}, "prepform 1 | лесу | #5 | x", "{bad}:1: 'prepform' records take 3 fields: 'x' is one too many"},
      {{}, "ending 1 | 4110 у prep=1 voice=2", "{bad}:1: 'voice=2' after an ending is not prep="},
      {{}, "ru ша'р | 11 | note=a | note=b", "{bad}:1: the option 'note' is given twice"},
      {{}, "affix1 ость | ость", "{bad}:1: 'affix1' records take 1 field: 'ость' is one too many"},
      {{"--fixed", "{dir}/does-not-exist"}, "",
       "Folder {dir}/does-not-exist of the fixed installation files cannot be read."},
      {{"--settings", "{base}/settings.ini"}, "",
       "File {base}/settings.ini cannot be written: {base} is not a folder."},
      {{"--settings", "{dir}/install/voice"}, "", "File {dir}/install/voice cannot be written: it is not a file."},
  };
  const std::string bad = dir_.file("bad.txt");
  // The temporary folder's name is known only at run time, so the table holds placeholders. The
  // same filling serves the options and the expected message, which keeps their paths identical.
  auto fill = [&](const std::string& text) {
    return replaced(replaced(replaced(text, "{bad}", bad), "{base}", base_), "{dir}", dir_.path());
  };
  // One snapshot serves all cases, because none of them may change the installation.
  const auto before = snapshot(install_);
  for (const Case& c : cases) {
    write_file(bad, c.source);
    std::vector<std::string> options;
    for (const auto& o : c.options) options.push_back(fill(o));
    // The real build comes first and --check second: the option is inserted into the vector shared
    // by both rounds. Both must give the same status and message, so a check finds just what the
    // build would refuse.
    for (const bool check_only : {false, true}) {
      if (check_only) options.insert(options.begin(), "--check");
      const Outcome run = rebuild(options, {bad});
      EXPECT_EQ(run.status, 1) << c.source;
      EXPECT_EQ(run.err, "dictbuild: " + fill(c.message) + "\n") << c.source << (check_only ? " (--check)" : "");
      EXPECT_EQ(run.out, "");
    }
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print the bytes of the whole installation
    // on a failure.
    EXPECT_TRUE(snapshot(install_) == before) << c.source << ": the installation was changed";
    EXPECT_EQ(names_in(dir_.path()), (std::vector<std::string>{"bad.txt", "base.txt", "install"})) << c.source;
  }
}

TEST_F(CommandTest, ARebuildReplacesTheDictionaryAndKeepsWhatTheProgramWrote) {
  const std::string d1 = install_ + "/voice/d1_0rrr.mp3";
  const std::string old_headwords = read_file(d1);
  // A mode that a newly made folder does not usually have, so the check below can tell whether it
  // was carried over to the replaced folder.
  chmod(install_.c_str(), 0750);
  const std::string more = dir_.write("more.txt", "ru ша'р | 11\n");
  const Outcome run = rebuild({"--keep-user-files", "--settings", install_ + "/settings.ini"}, {more});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(read_file(d1), old_headwords) << "the new dictionary is in place";
  EXPECT_EQ(read_file(install_ + "/voice/du1_0rr.mp3"), std::string("\0\0\0\1", 4) + "user");
  EXPECT_EQ(read_file(install_ + "/historyr"), "\xEF\xBB\xBF" "стол\r\n");
  EXPECT_EQ(settings_value(), install_);
  // The mask keeps only the nine read, write and execute bits, so a set-group bit taken over from
  // the parent folder does not matter.
  EXPECT_EQ(fs::status(install_).permissions() & fs::perms::all, fs::perms(0750)) << "the folder keeps its mode";
  EXPECT_EQ(names_in(dir_.path()), (std::vector<std::string>{"base.txt", "install", "more.txt"}))
      << "no staging folder is left";

  // Without --keep-user-files the user dictionary goes back to its empty form of four zero bytes,
  // whereas historyr, which the build does not write, survives this too.
  ASSERT_EQ(rebuild({}).status, 0);
  EXPECT_EQ(read_file(install_ + "/voice/du1_0rr.mp3"), std::string(4, '\0')) << "without keeping, user files reset";
  EXPECT_EQ(read_file(install_ + "/historyr"), "\xEF\xBB\xBF" "стол\r\n") << "the program's other files stay";
}

TEST_F(CommandTest, AFailureAtAnyFileItWritesLeavesTheOldInstallationAsItWas) {
  const std::string fresh = dir_.file("fresh");
  ASSERT_EQ(dictbuild({fresh, base_}).status, 0);
  size_t tried = 0;
  // A fresh build supplies the list of files to obstruct, so a file added to the installation
  // later is tried without a change here. Each round works on its own copy in its own folder, and
  // one obstacle cannot affect the next round.
  for (const auto& [path, content] : snapshot(fresh)) {
    if (content == "<folder>") continue;
    TempDir place;
    const std::string install = place.file("install");
    fs::copy(install_, install, fs::copy_options::recursive);
    // A folder in the place of the file makes its write fail in the staging copy.
    fs::remove(install + "/" + path);
    // The folder gets an entry of its own, so that it can neither be written as a file nor taken
    // away by a plain remove.
    fs::create_directories(install + "/" + path + "/in-the-way");
    // Taken after the obstacle is in place: the failed run must leave that standing as well.
    const auto before = snapshot(install);
    // --keep-user-files is left out on purpose of the list: this way the user files are written
    // too, and their obstacles are met like those of the data files.
    const Outcome run = dictbuild({"--settings", install + "/settings.ini", install, base_});
    EXPECT_EQ(run.status, 1) << path;
    // The message must name the path in the installation that the user gave, not the one in the
    // staging folder where the write failed.
    EXPECT_NE(run.err.find(install + "/" + path), std::string::npos) << path << ": " << run.err;
    EXPECT_TRUE(snapshot(install) == before) << path << ": the old installation was changed";
    EXPECT_EQ(names_in(place.path()), std::vector<std::string>{"install"}) << path;
    ++tried;
  }
  // Guards against a loop that passes because the listing was empty or nearly so.
  EXPECT_GT(tried, 40u) << "every data file, user file, list and fixed file";
}

TEST_F(CommandTest, ASettingsFileThatFailsAfterTheSwapPutsTheOldInstallationBack) {
  // The new installation holds a file "conf" where the settings file's folder would be made.
  const std::string fixed = dir_.file("fixed");
  fs::copy(fixed_files_dir(), fixed, fs::copy_options::recursive);
  // The old installation has no "conf", so nothing stands against the settings path before the
  // swap. Only when the new files are in place is "conf" a file, and then the folder for
  // settings.ini cannot be made.
  write_file(fixed + "/conf", "");
  const auto before = snapshot(install_);
  const Outcome run = rebuild({"--fixed", fixed, "--settings", install_ + "/conf/settings.ini"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(snapshot(install_) == before) << run.err;
  // Neither the staging folder nor the old installation set aside during the swap may be left next
  // to the restored one.
  EXPECT_EQ(names_in(dir_.path()), (std::vector<std::string>{"base.txt", "fixed", "install"}));
}

TEST_F(CommandTest, AFailedFirstInstallationLeavesNoFolderItMade) {
  // Neither "a" nor "a/b" exists yet, so the command has to make the parent folders itself and,
  // after a failure, remove them as well.
  const std::string nested = dir_.file("a/b/install");
  const std::string bad = dir_.write("bad.txt", "");
  // Refused before the first write, and failing half way (a fixed file whose folder is a data file).
  EXPECT_EQ(dictbuild({"--fixed", dir_.file("no-such-folder"), nested, bad}).status, 1);
  // Writing x makes d1_0rrr.mp3 a folder among the fixed files, at the very path where the build
  // puts a data file, so this run fails after writing has begun.
  dir_.write("fixed/voice/d1_0rrr.mp3/x", "");
  EXPECT_EQ(dictbuild({"--fixed", dir_.file("fixed"), nested, bad}).status, 1);
  EXPECT_FALSE(fs::exists(dir_.file("a"))) << "the folders made for it are gone again";
  // The same path must work afterwards, which shows that the two failures left nothing there that
  // blocks a later installation.
  ASSERT_EQ(dictbuild({nested, base_}).status, 0);
  EXPECT_TRUE(fs::exists(nested + "/voice/d1_0rrr.mp3"));
}

}  // namespace
}  // namespace dictbuild
