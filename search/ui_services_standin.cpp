// Least stand-ins for the interface-language branch's routines (fonts, assist list, messages),
// removed when that branch is merged.
#include "search/ui_services_standin.h"

#include "app/main_form.h"
#include "app/messages.h"
#include "platform/dialogs.h"

namespace {

// Sets the fonts of the input controls, shows or hides the assist list and puts up two-language
// messages. Fonts follow rbInputMode0 while message language follows disp_mode, so the two can
// differ.
void set_language_font(TFont& font, bool russian) {
  font.SetName(russian ? u"Arial Unicode MS" : u"MS Gothic");
  font.SetCharset(russian ? RUSSIAN_CHARSET : SHIFTJIS_CHARSET);
}

}  // namespace

void s_font_input(TfMain& m) { set_language_font(m.eInput->Font(), m.rbInputMode0->Checked()); }

void s_assist_show(TfMain& m, bool visible) {
  m.lbAssistSelect->SetVisible(visible);
  m.b_AssistSelect->SetVisible(visible);
}

// Also empties the list, so rows have to be added after this call.
void s_font_assist(TfMain& m) {
  m.lbAssistSelect->Items().Clear();
  set_language_font(m.lbAssistSelect->Font(), m.rbInputMode0->Checked());
}

// Returns the button the dialog service reports. Only kind 1 opens a MessageBox, with flags 36;
// kind 0 or 2, say, gives a Message with flags 0.
int32_t f_lang_msg(TfMain& m, uint8_t kind, const UnicodeString& en_text, const UnicodeString& en_caption,
                   const UnicodeString& jp_text, const UnicodeString& jp_caption) {
  DialogRequest request;
  request.kind = kind == 1 ? TDialogKind::MessageBox : TDialogKind::Message;
  request.text = m.disp_mode != 0 ? jp_text : en_text;
  request.caption = m.disp_mode != 0 ? jp_caption : en_caption;
  request.flags = kind == 1 ? 36 : 0;
  return CurrentDialogService().Show(request).button;
}
