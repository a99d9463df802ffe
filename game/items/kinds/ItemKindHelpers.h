#pragma once
// Small shared steps of the item kinds: the inventory notice with a term, the
// item's sound, and the player's stats.

#include <string>

namespace game {

class InventoryItemBase;
class StatsCollection;

namespace kinds {

// The item's name, its description and the term's translation ("" without one).
void ShowNotice(const InventoryItemBase& item, const std::string& term);
// The translation, or `fallback` without one.
std::string TranslateOr(const std::string& term, const std::string& fallback);
// Plays the item's clip through the audio manager (nothing without a clip).
void PlayItemSound(const InventoryItemBase& item);
// The current player's stats; null without a player.
StatsCollection* PlayerStats();

}  // namespace kinds
}  // namespace game
