// The main window TfMain: its controls, its state and its event handlers.
// (Placeholder until the main window is built; subsystems aggregate their state structs here.)
#pragma once

#include "platform/strings.h"
#include "app/ui_state.h"
#include "store/store_state.h"

class TfMain : public StoreState, public UiState {
 public:
  TfMain() = default;
};

extern TfMain* fMain;
