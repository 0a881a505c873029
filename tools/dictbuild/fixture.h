// Fixture installations for tests: build a small dictionary, write it into a temporary folder and
// point a main window's dictionary state at it the way start-up does.
//
//   dictbuild::Dictionary d;
//   const int32_t stol = d.add(dictbuild::RuHeadword{.text = u"сто'л", .pos = 1});
//   dictbuild::FixtureInstallation fx(d);   // written and removed again with fx
//   TfMain m;
//   fx.open(m);                             // paths built, main files open, base offsets read
//
// A dictionary may also come from source text (the format of data/dictionary, see source.h):
//   dictbuild::FixtureInstallation fx(dictbuild::compile_source({{"test", "ru сто'л | 11\n"}}));
#pragma once

#include <string>

#include "tools/dictbuild/installation.h"

class TfMain;

namespace dictbuild {

class FixtureInstallation : public TempInstallation {
 public:
  using TempInstallation::TempInstallation;
  ~FixtureInstallation();

  // Sets m.install_dir to this folder (with its final "/"), builds every main and user path, opens
  // the main files that start-up opens and reads the base offsets from d53_0. The handles are closed
  // again with the fixture (or by close()).
  void open(TfMain& m);
  // Closes every main handle of the window opened last.
  void close();

 private:
  TfMain* opened_ = nullptr;
};

}  // namespace dictbuild
