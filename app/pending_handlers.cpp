// Placeholders for the mode handlers still being written; each is deleted from here as its
// screen lands.
#include "app/mode_handlers.h"

