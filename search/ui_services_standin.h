// Stand-ins for the interface-language branch's font and panel routines, until its header
// app/fonts.h is merged; the signatures are that header's.
#pragma once

#include <cstdint>

class TfMain;

void s_font_input(TfMain& m);
void s_assist_show(TfMain& m, bool visible);
void s_font_assist(TfMain& m);
