#pragma once
// Which blueprint of a category a laid-out grid shows: every required row
// paired, in row order, with its own occupied slot holding that item with at
// least the row's amount, and no occupied slot left over. The first blueprint
// of the category's list that matches wins. The layout crafting windows and
// the production stations pair rows and slots by this rule.

namespace game {

class BlueprintEntity;
class ICraftingCategory;
class ItemCollectionBase;

class CraftingLayoutMatcher {
public:
    CraftingLayoutMatcher() = delete;

    // Null when no blueprint matches (or the category is null).
    static const BlueprintEntity* GetBlueprintFromLayout(const ItemCollectionBase& collection,
                                                         const ICraftingCategory* category);
};

} // namespace game
