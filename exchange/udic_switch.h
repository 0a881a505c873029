// The user-dictionary bracket: operations that read or write the user-dictionary files run between
// s_udic_on(m, 1) and s_udic_on(m, 0), so that they see the user files even while the user has
// switched the user dictionaries off for searching.
#pragma once

#include <cstdint>

class TfMain;

// While the switch stands at "off" (rbUserDic0), sets ud_use to 1 for a non-zero `on` and to 0 for
// 0; with "on" checked ud_use is already 1 and nothing changes. Returns whether "off" is checked.
bool s_udic_on(TfMain& m, uint8_t on);
