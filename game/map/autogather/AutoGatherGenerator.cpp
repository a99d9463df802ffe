/*
 * Turns drop list rows into item entities by weight: a random point below the weight sum is walked
 * down row by row until it falls inside one. Generate sets the working rows and the toggle
 * handler, asks DrawCount how many attempts to make, then lets DrawOne consume the rows. DrawOne
 * relies on that state, so Generate has to set it first.
 */
#include "game/map/autogather/AutoGatherGenerator.h"

#include <exception>
#include <string>

#include "game/items/ItemController.h"
#include "game/items/InventoryItemBase.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

platform::RandomSource& AutoGatherGenerator::Random() const {
    return random_ ? *random_ : platform::Random::Source();
}

// With weights 1 and 3 and a random value of 0.5, r starts at 2, misses the first row, drops to 1
// and falls inside the second.
int AutoGatherGenerator::DrawCount(const std::vector<AutoGatherCellGeneratorConfig>& cells) {
    if (cells.empty()) return 0;
    float total = 0;
    for (const auto& row : cells) total += row.Weight;
    float r = total * Random().Value();
    for (const auto& row : cells) {
        if (r < row.Weight) return row.NumberCells;
        r -= row.Weight;
    }
    // Reached when all weights are 0 or rounding leaves r at the very end; the last row then
    // decides.
    return cells.back().NumberCells;
}

AutoGatherItemPtr AutoGatherGenerator::DrawOne() {
    float total = 0;
    for (const auto& row : working_) total += row.Weight;
    float r = total * Random().Value();
    for (auto it = working_.begin(); it != working_.end(); ++it) {
        if (!(r < it->Weight)) {
            r -= it->Weight;
            continue;
        }
        // Copied because erasing the row invalidates the iterator while its fields are still
        // needed below.
        const AutoGatherItemGeneratorConfig row = *it;
        // One row is drawn at most once per gathering, made or not.
        working_.erase(it);
        const std::int32_t count = Random().Range(row.MinStackSize, row.MaxStackSize);
        ItemController* catalogue = ItemController::Controller();
        if (!catalogue || !catalogue->TryGetItemConfig(static_cast<std::uint32_t>(row.ItemId))) {
            platform::Log::Error("[AutoGather] No item " + std::to_string(row.ItemId) +
                                 " in the catalogue; the draw of drop list " + row.LocationName + " is skipped");
            return nullptr;
        }
        InventoryItemBase* item = nullptr;
        try {
            item = &catalogue->InstantiateItemView(row.ItemId);
        } catch (const std::exception& error) {
            platform::Log::Error("[AutoGather] Item " + std::to_string(row.ItemId) +
                                 " could not be made; the draw is skipped: " + error.what());
            return nullptr;
        }
        auto entity = std::make_shared<AutomaticCollectionRewardItemEntity>(*item, row.ItemId, count);
        if (toggle_.IsSet()) entity->Toggled.Add(toggle_);
        return entity;
    }
    // Unlike DrawCount there is no fallback row: with only zero weights left, the draw yields
    // nothing.
    return nullptr;
}

const std::vector<AutoGatherItemPtr>& AutoGatherGenerator::Generate(
    const std::vector<AutoGatherItemGeneratorConfig>& items, const std::vector<AutoGatherCellGeneratorConfig>& cells,
    const ToggleHandler& toggle) {
    last_.clear();
    working_ = items;
    toggle_ = toggle;
    const int draws = DrawCount(cells);
    std::vector<AutoGatherItemPtr> made;
    // A draw that yields nothing still uses up an attempt, so the result can hold fewer items than
    // draws.
    for (int i = 0; i < draws && !working_.empty(); ++i)
        if (AutoGatherItemPtr entity = DrawOne()) made.push_back(std::move(entity));
    last_ = std::move(made);
    return last_;
}

} // namespace game
