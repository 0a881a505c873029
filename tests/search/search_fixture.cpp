/*
 * Gives search tests one main window and a dictionary that can be swapped on it. A new install()
 * closes the open store files, replaces the installation and opens it on the same window. To
 * detect a search, a test calls forget_search(), which plants "-" in the header, and then asks
 * searched() whether that mark is gone.
 */
#include "tests/search/search_fixture.h"

#include "store/file_slots.h"
#include "tests/support/main_window_fixture.h"

SearchFixture::SearchFixture() : main_(std::make_unique<TfMain>(nullptr)) {
  SetDialogService(&dialogs_);
  // What start-up sets before any search.
  m().his_rec = 1;
  m().input_max = 500;
}

SearchFixture::~SearchFixture() {
  installation_.reset();  // it closes the window's handles, so it goes before the window
  close_files();
  main_.reset();
  SetDialogService(nullptr);
}

void SearchFixture::close_files() {
  close_store_files(m());
}

void SearchFixture::install(const dictbuild::Dictionary& dict) {
  close_files();
  installation_ = std::make_unique<dictbuild::FixtureInstallation>(dict);
  // Opening comes last: the assignment above destroys any earlier installation, which closes the
  // window's handles.
  installation_->open(m());
}

void SearchFixture::install(const std::vector<UnicodeString>& russian_words) {
  dictbuild::Dictionary dict;
  for (const UnicodeString& word : russian_words) dict.add(dictbuild::RuHeadword{.text = word, .pos = 1});
  install(dict);
}

std::vector<UnicodeString> SearchFixture::assist_rows() const { return list_items(main_->lbAssistSelect); }

void SearchFixture::forget_search() {
  main_->lbWordSelect->Items().Clear();
  main_->lbSelect->Items().Clear();
  main_->lbSelA->SetCaption(u"-");
}

bool SearchFixture::searched() const { return main_->lbSelA->Caption() != u"-"; }

std::vector<UnicodeString> SearchFixture::candidates() const { return list_items(main_->lbWordSelect); }
