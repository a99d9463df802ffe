#pragma once
// The location save manager lives in game/locations/save/; this path is kept
// for code written against its first, smaller form.
#include "game/locations/save/LocationSaveManager.h"
