// The program as it ships, with one difference for the end-to-end checks of the tutor's sound
// drill: after each of the tutor's searches, the words of a small table below show a recording (the
// sample's silent key voice) and their translations, as a detail page with a recording does. So a
// drill plays and waits on a real display whatever recordings the installation has.
#include <vector>

#include "app/app_main.h"
#include "app/main_form.h"
#include "search/find.h"
#include "tutor/exercise.h"

namespace {

struct DrillWord {
  const char16_t* text;
  std::vector<const char16_t*> translations;
};

// clang-format off
// text        translations
const DrillWord kWords[] = {
  {u"дом",     {u"家", u"うち"}},
  {u"стол",    {u"机"}},
  {u"книга",   {u"本"}},
  {u"家",      {}},
  {u"うち",    {}},
  {u"机",      {}},
  {u"本",      {}},
};
// clang-format on

void search_with_recordings(TfMain& m) {
  s_find(m);
  const UnicodeString text = Trim(m.eInput->Text());
  for (const DrillWord& w : kWords) {
    if (text != w.text) continue;
    m.lbWordTrans->Items().Clear();
    for (const char16_t* t : w.translations) m.lbWordTrans->Items().Add(t);
    m.b_voice->SetEnabled(true);
    m.MediaPlayer1->SetFileName(Utf8ToUnicode(m.dir_kb_kana) + u"jka.mp3");
  }
}

}  // namespace

int main(int argc, char** argv) {
  t_use_search(search_with_recordings);
  return app_main(argc, argv);
}
