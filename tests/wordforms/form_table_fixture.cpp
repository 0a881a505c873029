/*
 * Points the globals fMain and fHenka at the fixture's own windows, installs test dictionaries
 * into m, and on destruction closes the files before clearing both globals.
 */
#include "form_table_fixture.h"

FormTableTest::FormTableTest() {
  fMain = &m;
  fHenka = &henka_;
  m.PageHead = kHead;
  m.JpSpanOpener = kJp;
  set_font_size(10);
}

FormTableTest::~FormTableTest() {
  if (fx_) fx_->close();
  fHenka = nullptr;
  fMain = nullptr;
}

void FormTableTest::install(const dictbuild::Dictionary& d) {
  // A test may install twice; the earlier files are closed before new ones open into the same m.
  if (fx_) fx_->close();
  fx_ = std::make_unique<dictbuild::FixtureInstallation>(d);
  fx_->open(m);
}

void FormTableTest::set_font_size(int size) { m.FontSizePt = IntToStr(size); }

void FormTableTest::set_scale(int button) {
  TRadioButton* buttons[] = {m.rbDisplayScale0, m.rbDisplayScale1, m.rbDisplayScale2};
  buttons[button]->SetChecked(true);
}

dictbuild::RuHeadword ru_word(int32_t id, std::vector<dictbuild::RuForm> forms) {
  return dictbuild::RuHeadword{.id = id, .text = u"слово", .forms = std::move(forms)};
}
