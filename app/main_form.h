// The main window TfMain: its controls, its state and its event handlers.
// (Placeholder until the main window is built; subsystems aggregate their state structs here.)
#pragma once

#include "app/ui_state.h"
#include "platform/strings.h"
#include "search/analysis_state.h"
#include "store/pos_codes_state.h"
#include "store/store_state.h"

class TfMain : public StoreState, public PosCodesState, public UiState, public AnalysisState {
 public:
  TfMain() = default;
};

extern TfMain* fMain;
