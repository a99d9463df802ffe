/*
 * Narrows the base collection's swap so that a slot's contents can only go to an empty slot of
 * another collection.
 */
#include "game/items/collections/SkillbookCollectionExampleUI.h"

#include "game/items/collections/ICollectionItem.h"

namespace game {

bool SkillbookCollectionExampleUI::SwapOrMerge(std::uint32_t slot1, ItemCollectionBase& collection2,
                                               std::uint32_t slot2, bool repaint) {
    // The range test comes before Item(slot2), so an index past the end is refused and never
    // looked up.
    if (&collection2 == this || slot2 >= collection2.CollectionSize() || collection2.Item(slot2).item()) return false;
    return ItemCollectionBase::SwapOrMerge(slot1, collection2, slot2, repaint);
}

}  // namespace game
