/*
 * Joins the reward config rows and item rows into a list of boxes with an index from id to
 * position, then answers queries from it and keeps the owned counts in the saved data. Everything
 * that needs a box goes through FindBox, so an id left out by Build is treated as unknown. The
 * list-filling methods append to the caller's buffer and return it without clearing it. Changes to
 * the counts are serialized before the call returns.
 */
#include "game/loot/lootbox/LootboxModel.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "game/core/RandomSelectUtils.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr std::string_view kConfigTable = "game.RewardConfig.json";
constexpr std::string_view kItemTable = "game.RewardItem.json";

// The row number in the log is the zero-based index in the injected list.
std::string Where(std::string_view table, std::size_t row, std::string_view field) {
    return std::string(LootboxModel::kTag) + " " + std::string(table) + " row " + std::to_string(row) + ", field " +
           std::string(field) + ": ";
}

} // namespace

void LootboxModel::OnCreated() {
    framework::SceneModel::OnCreated();
    // Build reads the rows as they are at this moment. Rows injected later have no effect until it
    // is called again.
    Build();
}

void LootboxModel::Build() {
    boxes_.clear();
    configIndex_.clear();
    for (std::size_t i = 0; i < configRows_.size(); ++i) {
        const RewardConfig& row = configRows_[i];
        // The config table also holds other kinds of reward, which are passed over without a log.
        if (row.RewardType != RewardConfigType::LOOTBOX) continue;
        if (configIndex_.count(row.RewardId)) {
            platform::Log::Error(Where(kConfigTable, i, "RewardId") + "the loot box " + std::to_string(row.RewardId) +
                                     " repeats an earlier row; this row is left out",
                                 this);
            continue;
        }
        // The index is stored before the push, while the size still equals the position the new
        // box will get.
        configIndex_[row.RewardId] = boxes_.size();
        boxes_.push_back({LootboxConfig{row.RewardId, row.Sprite, row.GameObject, row.NameKey}, {}});
    }
    // Names are kept per box, so the same item may be in two boxes but not twice in one. The
    // earlier row wins, whatever chance the later one has.
    std::map<std::int32_t, std::set<std::string>> names;
    for (std::size_t i = 0; i < itemRows_.size(); ++i) {
        const RewardItem& row = itemRows_[i];
        auto box = configIndex_.find(row.RewardId);
        // Item rows of other rewards, and of ids that have no box, are skipped silently.
        if (box == configIndex_.end()) continue;
        if (!names[row.RewardId].insert(row.ItemName).second) {
            platform::Log::Error(Where(kItemTable, i, "ItemName") + "\"" + row.ItemName + "\" repeats an item of loot box " +
                                     std::to_string(row.RewardId) + "; this row is left out",
                                 this);
            continue;
        }
        boxes_[box->second].items.emplace_back(row);
    }
    // A box that no roll can open is left out whole.
    std::vector<Box> kept;
    kept.reserve(boxes_.size());
    for (Box& box : boxes_) {
        // One item of positive weight is enough to keep the box; its items of zero weight stay in
        // the list.
        const bool openable = std::any_of(box.items.begin(), box.items.end(),
                                          [](const LootboxItem& item) { return item.GetWeight() > 0.0f; });
        if (!openable) {
            platform::Log::Error(std::string(kTag) + " " + std::string(kItemTable) + ", field Chance: loot box " +
                                     std::to_string(box.config.LootboxId) +
                                     " has no item of positive chance; the box is left out",
                                 this);
            continue;
        }
        kept.push_back(std::move(box));
    }
    boxes_ = std::move(kept);
    // Leaving a box out shifts the ones after it, so the index is made anew. With boxes 10, 20 and
    // 30 and 20 left out, box 30 moves from position 2 to 1.
    configIndex_.clear();
    for (std::size_t i = 0; i < boxes_.size(); ++i) configIndex_[boxes_[i].config.LootboxId] = i;
}

// The pointer goes into boxes_ and is valid until the next Build.
const LootboxModel::Box* LootboxModel::FindBox(std::int32_t id) const {
    auto it = configIndex_.find(id);
    return it == configIndex_.end() ? nullptr : &boxes_[it->second];
}

std::vector<OwnedLootbox>& LootboxModel::GetLootboxes(std::vector<OwnedLootbox>& list) const {
    // Saved ids come in ascending order, as the map keeps them; ids without a box are passed over.
    for (const auto& [id, count] : data_.Lootboxes)
        if (const Box* box = FindBox(id)) list.push_back({count, box->config});
    return list;
}

LootboxConfig LootboxModel::ReadLootbox(std::int32_t id) const {
    if (const Box* box = FindBox(id)) return box->config;
    return LootboxConfig{id, {}, {}, {}};
}

std::vector<LootboxItem>& LootboxModel::ReadLootboxItems(std::int32_t id, std::vector<LootboxItem>& buffer) const {
    if (const Box* box = FindBox(id)) buffer.insert(buffer.end(), box->items.begin(), box->items.end());
    return buffer;
}

OwnedLootbox LootboxModel::GetLootbox(std::int32_t id) const {
    auto owned = data_.Lootboxes.find(id);
    // The count comes from the saved data and the config from the tables, so an id that is no box
    // still reports its saved count, with an empty config.
    return {owned == data_.Lootboxes.end() ? 0 : owned->second, ReadLootbox(id)};
}

std::vector<LootboxRareChance>& LootboxModel::GetLootboxRares(std::int32_t id,
                                                              std::vector<LootboxRareChance>& buffer) const {
    rareScratch_.clear();
    const Box* box = FindBox(id);
    if (!box) return buffer;
    float total = 0.0f;
    for (const LootboxItem& item : box->items) {
        auto entry = std::find_if(rareScratch_.begin(), rareScratch_.end(),
                                  [&](const auto& pair) { return pair.first == item.Rare(); });
        // Insertion may move the vector's storage, so entry is taken anew from the result. A plain
        // vector with a search keeps the rarities in the order they first appear, which a map
        // would not.
        if (entry == rareScratch_.end()) entry = rareScratch_.insert(rareScratch_.end(), {item.Rare(), 0.0f});
        entry->second += item.Chance();
        total += item.Chance();
    }
    // Chances 50, 30 and 20 with rarities A, B and A sum to 70 for A and 30 for B, giving shares
    // 0.7 and 0.3. The chances need not add up to 100, and a total of 0 gives share 0 instead of a
    // division by zero.
    for (const auto& [rare, sum] : rareScratch_) buffer.push_back({rare, total > 0.0f ? sum / total : 0.0f});
    return buffer;
}

std::vector<LootboxConfig>& LootboxModel::GetLootboxConfigs(std::vector<LootboxConfig>& list) const {
    for (const Box& box : boxes_) list.push_back(box.config);
    return list;
}

bool LootboxModel::AddLootbox(std::int32_t id, std::int32_t count) {
    if (!FindBox(id)) {
        platform::Log::Error(std::string(kTag) + " " + std::to_string(count) + " of loot box " + std::to_string(id) +
                                 " not added: no LOOTBOX reward config has the id",
                             this);
        return false;
    }
    // The index operator creates the entry at 0 for a box not owned before.
    data_.Lootboxes[id] += count;
    Serialize();
    return true;
}

std::vector<LootboxItem>& LootboxModel::OpenLootboxes(std::int32_t id, std::int32_t count,
                                                      std::vector<LootboxItem>& buffer) {
    if (count <= 0) return buffer;
    auto owned = data_.Lootboxes.find(id);
    // There is no partial opening: asking for 3 with 2 owned spends nothing and returns the buffer
    // unchanged. These checks come before the subtraction, so a refused call needs no undoing.
    if (owned == data_.Lootboxes.end() || owned->second < count) return buffer;
    const Box* box = FindBox(id);
    if (!box) {
        // Only a saved count of a box the tables no longer have (or left out) gets here.
        platform::Log::Error(std::string(kTag) + " loot box " + std::to_string(id) +
                                 " is not opened: it has no config or no item of positive chance; nothing is spent",
                             this);
        return buffer;
    }
    owned->second -= count;
    scratch_.clear();
    // The scratch list holds pointers into the box's items, so nothing may rebuild the boxes while
    // the rolls run.
    for (const LootboxItem& item : box->items) scratch_.push_back(&item);
    // The candidate list is the same for each roll, so a picked item can come again. A roll that
    // yields null adds nothing to the buffer.
    for (std::int32_t i = 0; i < count; ++i)
        if (const LootboxItem* picked = RandomSelectUtils::PickWeighted(scratch_, random_)) buffer.push_back(*picked);
    // Erasing makes the iterator invalid, so this comes after its last use. An opening that uses
    // up the boxes leaves no zero entry in the save.
    if (owned->second == 0) data_.Lootboxes.erase(owned);
    Serialize();
    return buffer;
}

std::int32_t LootboxModel::CountOwnedKinds() const {
    // Counts kinds, not boxes: 5 of one id and 1 of another give 2. Entries saved with 0 are not
    // counted.
    return static_cast<std::int32_t>(
        std::count_if(data_.Lootboxes.begin(), data_.Lootboxes.end(), [&](const auto& entry) { return entry.second > 0; }));
}

} // namespace game
