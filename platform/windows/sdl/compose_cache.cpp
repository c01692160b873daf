// Windows composes the player's dead keys itself, from nothing the game could keep.
#include "platform/sdl/sdl_backend.h"

void OfferComposeCache() {}
