#pragma once
// Gives the item assets one template per kind of item (consumable, currency,
// equipment, pouch), so that the catalogue makes every item of a TypeLogic as
// that kind.

namespace game {

class ItemAssets;

void InstallItemKindTemplates(ItemAssets& assets);

}  // namespace game
