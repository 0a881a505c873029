// Handlers of the main window whose behaviour is still to come. Each group is replaced by the
// definitions in the folder that owns it; until then the controls are bound and do nothing.
#include "app/main_form.h"

