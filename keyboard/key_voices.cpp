#include "keyboard/key_voices.h"

#include <string>

#include "app/main_form.h"
#include "keyboard/keyboard_form.h"
#include "keyboard/layouts.h"
#include "keyboard/page_jp.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"

using namespace kb_layout;

namespace {

// Opens `path` in the keyboard's player and starts it without waiting for the end. A file that
// cannot be opened is reported once in a run, as `routine` names it; later hovers over it stay
// silent, so that moving across keys without recordings does not raise a box per key.
void play_voice(TfKeyboard& k, const char* routine, const AnsiString& path) {
  k.MediaPlayer1->SetFileName(Utf8ToUnicode(path));
  try {
    k.MediaPlayer1->Open();
  } catch (const EMCIDeviceError&) {
    if (k.voices_reported.insert(path).second) {
      ShowMessage(Utf8ToUnicode(routine) + u": File " + Utf8ToUnicode(path) + u" cannot be opened.");
    }
    return;
  }
  k.MediaPlayer1->Play();
}

bool voice_on(const TfKeyboard& k, std::string_view name) { return k.cb_voice->Checked() && !name.empty(); }

}  // namespace

void bind_key_voices(TfKeyboard& k) {
  for (size_t i = 0; i < kKanaKeys.size(); ++i) {
    const char* name = kKanaKeys[i].voice;
    if (*name != '\0') k.jp_keys[i]->OnMouseEnter = [&k, name](TObject*) { kb_j_voice(k, name); };
  }
  for (size_t i = 0; i < kRuLetters.size(); ++i) {
    const char* name = kRuLetters[i].voice;
    k.ru_letters[i]->OnMouseEnter = [&k, name](TObject*) { kb_r_voice(k, name); };
  }
}

void kb_j_voice(TfKeyboard& k, std::string_view name) {
  if (!voice_on(k, name)) return;
  const std::string_view file = kb_j_base(k) ? name : kana_shift_voice(name);
  play_voice(k, "kb_j_voice", fMain->dir_kb_kana + "j" + std::string(file) + fMain->ext_mp3);
}

void kb_r_voice(TfKeyboard& k, std::string_view name) {
  if (!voice_on(k, name)) return;
  play_voice(k, "kb_r_voice", fMain->dir_kb_ru + "r" + std::string(name) + fMain->ext_mp3);
}
