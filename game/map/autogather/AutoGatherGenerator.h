#pragma once
// Draws a gathering's items: first how many draws the cell rows give (one
// weighted choice), then that many weighted draws from the item rows, each
// row drawn at most once, each draw a new item object with a count from the
// row's range. Owned by the gathering controller; it keeps the items it made
// last and its working copy of the rows, both replaced at every generation.
//
// A row whose item id the catalogue lacks (or an item that cannot be made)
// is logged naming the id and drawn as nothing, so that every entity it
// returns has an item object.

#include <vector>

#include "game/map/autogather/AutoGatherEntities.h"
#include "game/map/autogather/AutoGatherRows.h"
#include "platform/runtime/Delegate.h"

namespace platform {
class RandomSource;
}

namespace game {

class AutoGatherGenerator {
public:
    using ToggleHandler = platform::Delegate<void(AutomaticCollectionRewardItemEntity&)>;

    // Draws from the process-wide random source unless given one (kept by reference).
    explicit AutoGatherGenerator(platform::RandomSource* random = nullptr) : random_(random) {}

    const std::vector<AutoGatherItemPtr>& Generate(const std::vector<AutoGatherItemGeneratorConfig>& items,
                                                   const std::vector<AutoGatherCellGeneratorConfig>& cells,
                                                   const ToggleHandler& toggle);
    // The number of draws the cell rows give (0 without rows).
    int DrawCount(const std::vector<AutoGatherCellGeneratorConfig>& cells);

    const std::vector<AutoGatherItemPtr>& Last() const { return last_; }

private:
    // One draw from the working list: the chosen row's entity, or none.
    AutoGatherItemPtr DrawOne();
    platform::RandomSource& Random() const;

    platform::RandomSource* random_;
    std::vector<AutoGatherItemPtr> last_;
    std::vector<AutoGatherItemGeneratorConfig> working_;
    ToggleHandler toggle_;
};

} // namespace game
