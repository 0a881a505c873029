// State of the dictionary store that the main window holds (placeholder).
#pragma once

struct StoreState {};
