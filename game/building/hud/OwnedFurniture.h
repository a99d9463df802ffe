#pragma once
// Counts shared by the building HUD and its windows: the furniture the player
// owns and can place, and how many units of an item count for building.

#include <cstdint>

namespace game {

class BuildingAssistant;

// The owned entries of the assistant's furniture list; 0 without an assistant.
std::int32_t CountOwnedFurniture(BuildingAssistant* assistant);

// The home storage's count (the player's items and the boxes at home); the
// player's own items when there is no home storage.
std::uint32_t HomeItemCount(std::uint32_t itemId);

} // namespace game
