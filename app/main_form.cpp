#include "app/main_form.h"

TfMain* fMain = nullptr;
