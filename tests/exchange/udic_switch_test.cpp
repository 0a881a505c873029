/*
 * Checks that s_udic_on returns true only while rbUserDic0 is the checked button, and that ud_use
 * then follows the argument, except that with the switch on it ends as 1 even for argument 0.
 */
#include "exchange/udic_switch.h"

#include <gtest/gtest.h>

#include "tests/support/ui_windows.h"

namespace {

using UdicSwitch = UiWindowsTest;

TEST_F(UdicSwitch, OpensTheUserFilesOnlyWhileTheSwitchIsOff) {
  struct Case {
    bool switch_on;
    uint8_t on;
    uint8_t ud_use_after;
  };
  const Case cases[] = {
      {false, 1, 1},
      {false, 0, 0},
      {true, 0, 1},  // "on": the user dictionaries stay in the search
      {true, 1, 1},
  };
  for (const auto& c : cases) {
    (c.switch_on ? m().rbUserDic1 : m().rbUserDic0)->SetChecked(true);
    EXPECT_EQ(s_udic_on(m(), c.on), !c.switch_on);
    EXPECT_EQ(m().ud_use, c.ud_use_after) << c.switch_on << int(c.on);
  }
}

}  // namespace
