#pragma once
// The character animation that plays a use of a location object: the trigger
// of the character's animator for the object's interaction kind and, for the
// wrecking kinds, the tool in hand. Empty: the use starts without an animation
// (a tool with no wrecking animation of its own, or a kind without a pose).

#include <string_view>

#include "game/locations/interactables/InteractableTypes.h"

namespace game {

std::string_view InteractionTrigger(InteractionKind kind, ToolKind tool);

// The wrecking tools whose work runs a continuous effect on the tool (a
// flame): full on walls, low on interiors.
bool ToolRunsEffect(ToolKind tool);

} // namespace game
