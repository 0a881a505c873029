// The line of a Japanese noun used with the particle の: no table, the entry and a note.
#include "app/main_form.h"
#include "wordforms/form_tables.h"
#include "wordforms/henka_form.h"
#include "wordforms/jp_form_common.h"

UnicodeString henka_jnoun_html(TfMain& m) {
  if (fHenka != nullptr) fHenka->b_saisho->SetVisible(false);
  const JpEntry e = jp_current_entry(m);
  const UnicodeString page =
      m.PageHead + jp_header_line(m, e, u" существительное + частица「の」") + u"</p></body></html>";
  jp_fit(m, 20, 140, 232);
  return page;
}
