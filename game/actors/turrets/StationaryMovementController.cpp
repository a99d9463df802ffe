#include "game/actors/turrets/StationaryMovementController.h"
