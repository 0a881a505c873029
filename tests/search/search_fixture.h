// Fixture of the search tests: a main window as start-up leaves it, on a fixture installation built
// by the dictionary builder, with scripted dialogs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "tools/dictbuild/fixture.h"
#include "tools/dictbuild/model.h"

class SearchFixture : public testing::Test {
 protected:
  SearchFixture();
  ~SearchFixture() override;

  // Builds an installation of the dictionary and opens its files as start-up does.
  void install(const dictbuild::Dictionary& dict);
  // The same with one Russian headword for each word ("стол" or, with its stress, "сто'л").
  void install(const std::vector<UnicodeString>& russian_words);

  TfMain& m() { return *main_; }
  ScriptedDialogs& dialogs() { return dialogs_; }
  // The rows of the assist list lbAssistSelect, in order.
  std::vector<UnicodeString> assist_rows() const;

 private:
  void close_files();

  ScriptedDialogs dialogs_;
  std::unique_ptr<TfMain> main_;
  std::unique_ptr<dictbuild::FixtureInstallation> installation_;
};
