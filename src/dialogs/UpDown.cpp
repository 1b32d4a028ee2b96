#include "dialogs/UpDown.h"
