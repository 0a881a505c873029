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

  // Whether a search ran: forget_search() empties the candidate list and sets its header to "-";
  // every search that gets as far as a word sets the header again ("[0/0]" or "[1/n]").
  void forget_search();
  bool searched() const;
  // The rows of the candidate list lbWordSelect, in order.
  std::vector<UnicodeString> candidates() const;

 private:
  void close_files();

  ScriptedDialogs dialogs_;
  std::unique_ptr<TfMain> main_;
  std::unique_ptr<dictbuild::FixtureInstallation> installation_;
};
