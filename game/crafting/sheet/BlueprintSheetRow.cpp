/*
 * Builds one blueprint row from one JSON object, passing each key to the helper for its kind of
 * value. A missing or null key leaves the field at its default, while a value that cannot be
 * converted throws an error naming the key. The exception abandons the whole row, and the
 * container's loader logs the message and goes on with the next.
 */
#include "game/crafting/sheet/BlueprintSheetRow.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace game {
namespace {

// The library's error is replaced by one that names the key and the JSON type found: text under
// "category" gives: key "category" holds string.
template <class T>
void Read(const nlohmann::json& row, const char* key, T& value) {
    const auto found = row.find(key);
    if (found == row.end() || found->is_null()) return;
    try {
        value = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error(std::string("key \"") + key + "\" holds " + found->type_name());
    }
}

template <class E>
void ReadEnum(const nlohmann::json& row, const char* key, E& value) {
    // Seeded with the current value, so that a missing key writes the same value back.
    std::int32_t number = static_cast<std::int32_t>(value);
    Read(row, key, number);
    value = static_cast<E>(number);
}

// Fills a map from item name to count. Unlike Read it checks the types itself, because the keys
// are item names and each count needs its own message.
void ReadCounts(const nlohmann::json& row, const char* key, std::map<std::string, std::int32_t>& counts) {
    const auto found = row.find(key);
    if (found == row.end() || found->is_null()) return;
    if (!found->is_object()) throw std::runtime_error(std::string("key \"") + key + "\" is not an object of counts");
    for (const auto& [name, count] : found->items()) {
        // Checked first because the library would convert 2.5 to 2 without an error.
        if (!count.is_number_integer())
            throw std::runtime_error(std::string("key \"") + key + "\" has a count of \"" + name + "\" that is not a whole number");
        counts[name] = count.get<std::int32_t>();
    }
}

void ReadLayouts(const nlohmann::json& row, std::vector<BlueprintLayout>& layouts) {
    const auto found = row.find("layouts");
    if (found == row.end() || found->is_null()) return;
    if (!found->is_array()) throw std::runtime_error("key \"layouts\" is not an array");
    for (const nlohmann::json& layout : *found) {
        // Added before its items are read, so a layout without "ItemLayouts" is still kept, with
        // no cells.
        BlueprintLayout& made = layouts.emplace_back();
        Read(layout, "IsEnabled", made.IsEnabled);
        const auto items = layout.find("ItemLayouts");
        if (items == layout.end() || items->is_null()) continue;
        if (!items->is_array()) throw std::runtime_error("key \"ItemLayouts\" is not an array");
        for (const nlohmann::json& item : *items) {
            // Each cell starts from its defaults, and keys left out of the item keep them.
            BlueprintItemLayout& cell = made.ItemLayouts.emplace_back();
            Read(item, "Row", cell.Row);
            Read(item, "Column", cell.Column);
            Read(item, "Amount", cell.Amount);
            Read(item, "Item", cell.Item);
        }
    }
}

}  // namespace

BlueprintSheetRow ReadBlueprintSheetRow(const nlohmann::json& row) {
    // Must come before the reads: looking up a key in a value that is not an object finds nothing,
    // so such a row would otherwise pass as one full of defaults.
    if (!row.is_object()) throw std::runtime_error("the row is not an object");
    BlueprintSheetRow out;
    // The keys are the sheet's own spelling and do not always match the field: "type" fills
    // ConstructionTypes and "craftingCategory" fills CraftingCategoryType. A key changed on one
    // side only would silently leave the default.
    Read(row, "id", out.Id);
    Read(row, "name", out.Name);
    Read(row, "accessLevel", out.AccessLevel);
    Read(row, "accessPoints", out.AccessPoints);
    ReadEnum(row, "craftingCategory", out.CraftingCategoryType);
    ReadEnum(row, "category", out.Category);
    ReadCounts(row, "requiredItems", out.RequiredItems);
    ReadCounts(row, "resultItems", out.ResultItems);
    ReadEnum(row, "type", out.ConstructionTypes);
    Read(row, kBlueprintDurationKey, out.CraftingDuration);
    Read(row, "hint", out.Hint);
    Read(row, "improveText", out.ImproveText);
    Read(row, "level", out.Level);
    Read(row, "maxCount", out.MaxCount);
    ReadEnum(row, "needCounstructionType", out.NeedCounstructionType);
    Read(row, "needConstructionLevel", out.NeedConstructionLevel);
    Read(row, "isBox", out.IsBox);
    Read(row, "isLimitedCount", out.IsLimitedCount);
    Read(row, "isRotating", out.IsRotating);
    Read(row, "useItemResultNameAndDescription", out.UseItemResultNameAndDescription);
    Read(row, "isCanBeAssembled", out.IsCanBeAssembled);
    Read(row, "isCanBeRuined", out.IsCanBeRuined);
    Read(row, "isCanBeImproved", out.IsCanBeImproved);
    Read(row, "isDefenceFurn", out.IsDefenceFurn);
    Read(row, "isFinding", out.IsFinding);
    Read(row, "maxDurability", out.MaxDurability);
    Read(row, "playerLearnedBlueprint", out.PlayerLearnedBlueprint);
    Read(row, "successChanceFactor", out.SuccessChanceFactor);
    Read(row, "speedupFactor", out.SpeedupFactor);
    Read(row, "speedupMax", out.SpeedupMax);
    ReadLayouts(row, out.BlueprintLayouts);
    return out;
}

} // namespace game
