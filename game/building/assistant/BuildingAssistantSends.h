#pragma once
// What the building assistant sends through the string-keyed messenger. Window
// events and hints need no listener. The inventory events go out in the
// messenger's default mode; with nobody listening (no building window open)
// that failure is logged here and the operation that sent it goes on.
#include <string>
#include <string_view>

namespace game {

class BlueprintEntity;
class IItemBase;

namespace building_sends {

void Window(const char* eventName);
void Hint(const std::string& text);
void Inventory(const char* eventName);
void RequiredItem(const BlueprintEntity* blueprint);
// The text of a localisation key, else the English fallback.
std::string Localized(std::string_view key, std::string_view fallback);
// The catalogue's item of the blueprint's first result row; null when none.
const IItemBase* FirstResultItem(const BlueprintEntity& blueprint);

} // namespace building_sends
} // namespace game
