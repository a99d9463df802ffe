/*
 * Moves a collection between three forms: live slots, plain model structs and compact JSON text.
 * Saving goes through SerializeCollectionModel and then ToJson; loading goes through
 * ParseCollectionModel and then RestoreInto. Parsing touches no live object, so a text that fails
 * to read leaves the collection as it was. The position in the model's item list is the slot index
 * throughout, which is why empty slots are written too. Restoring builds items through the current
 * ItemController and needs a current ItemWorld to destroy replaced objects and to look up
 * currencies.
 */
#include "game/items/collections/CollectionSerialization.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "game/items/collections/ICollectionItem.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemController.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/ItemWorld.h"
#include "game/items/stats/StatDecorator.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/codec/detail/NumberText.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

Json ItemJson(const InventoryItemSerializationModel& item) {
    // Starts as an explicit array so that an item without stats writes []; a default Json value
    // would write null.
    Json stats = Json::array();
    for (const StatDecoratorSerializationModel& stat : item.stats)
        stats.push_back(Json{{"statID", stat.statID},
                             {"value", stat.value},
                             {"actionEffect", static_cast<std::int32_t>(stat.actionEffect)},
                             {"isFactor", stat.isFactor}});
    return Json{{"itemID", item.itemID},
                {"amount", item.amount},
                {"durability", item.durability},
                {"stats", std::move(stats)},
                {"collectionName", item.collectionName}};
}

// An empty slot gives the default model, itemID -1 and amount 0, which ToItem and RestoreInto both
// read back as empty.
InventoryItemSerializationModel ItemModelOf(const InventoryItemBase* item) {
    InventoryItemSerializationModel model;
    if (!item) return model;
    model.itemID = static_cast<std::int32_t>(item->ID());
    model.amount = item->CurrentStackSize();
    model.durability = item->CurrentDurability;
    for (const StatDecorator& stat : item->ItemStats())
        model.stats.push_back({stat.StatDefinition ? stat.StatDefinition->ID : 0, stat.value, stat.actionEffect, false});
    // The name is that of the collection the item belongs to, not of the one being saved. For a
    // reference collection the two differ, and RestoreInto uses this name to find the owner again.
    model.collectionName = item->ItemCollection ? item->ItemCollection->collectionName : "";
    return model;
}

// Returns null without a warning for an empty slot or when no controller exists, and with a
// warning for an id the catalogue lacks. The slot number serves only the wording of the
// corrections.
InventoryItemBase* ToItem(const InventoryItemSerializationModel& saved, std::size_t slot,
                          std::vector<std::string>* corrections) {
    ItemController* controller = ItemController::Controller();
    // The sign is tested before the cast below: -1 as an unsigned id would become 4294967295.
    if (!controller || saved.itemID < 0 || saved.amount == 0) return nullptr;
    const auto id = static_cast<std::uint32_t>(saved.itemID);
    if (!controller->TryGetItemConfig(id)) {
        platform::Log::Warning("Saved item id " + std::to_string(id) + " is not in the item catalogue; its slot stays empty");
        return nullptr;
    }
    InventoryItemBase& item = controller->InstantiateItemView(id);
    // Values the game cannot make (an edited or damaged save) are brought into
    // the item's range; the caller keeps the saved text.
    std::uint32_t amount = saved.amount;
    // A MaxStackSize of 0 sets no limit here. With a limit of 20, a saved 50 becomes 20 and adds
    // one correction, while a saved 20 passes unchanged.
    if (const std::uint32_t most = item.MaxStackSize(); most > 0 && amount > most) {
        if (corrections)
            corrections->push_back("slot " + std::to_string(slot) + ": a stack of " + std::to_string(amount) +
                                   " of item " + std::to_string(id) + ", which stacks to " + std::to_string(most));
        amount = most;
    }
    std::int32_t durability = saved.durability;
    // The upper bound is raised to at least 0 because std::clamp needs its low bound not above its
    // high one. A MaxDurability of -1 gives the range 0 to 0, so a saved 5 becomes 0.
    if (const std::int32_t worn = std::max(item.MaxDurability(), 0); durability < 0 || durability > worn) {
        if (corrections)
            corrections->push_back("slot " + std::to_string(slot) + ": a wear of " + std::to_string(durability) +
                                   " of item " + std::to_string(id) + ", outside 0 to " + std::to_string(worn));
        durability = std::clamp(durability, 0, worn);
    }
    item.CurrentStackSize(amount);
    item.CurrentDurability = durability;
    return &item;
}

// A whole number of T's range under `member`, or `fallback` when absent; a
// number with a fraction, out of range or of another kind throws, naming it.
template <class T>
T IntegerOf(const Json& entry, const char* member, T fallback, std::size_t slot) {
    // On an entry that is not a JSON object, find gives end() and the fallback is returned;
    // ParseCollectionModel then fails on such an entry when it reads collectionName through
    // value(), which throws.
    const auto it = entry.find(member);
    if (it == entry.end()) return fallback;
    // The JSON reader stores whole numbers without a minus sign as unsigned and those with one as
    // signed, so each kind is compared in its own 64-bit type. Comparing before narrowing matters:
    // 4294967296 read as a 32-bit amount would otherwise wrap to 0 and pass for an empty slot. A
    // value such as 3.0 is a floating-point number to the reader and is refused.
    const bool fits = it->is_number_unsigned()
                          ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                          : it->is_number_integer() && it->get<std::int64_t>() >= std::numeric_limits<T>::min() &&
                                it->get<std::int64_t>() <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
    if (!fits)
        throw std::runtime_error("slot " + std::to_string(slot) + ": " + member + " " + it->dump() +
                                 " is not a whole number from " + std::to_string(std::numeric_limits<T>::min()) +
                                 " to " + std::to_string(std::numeric_limits<T>::max()));
    // The range check above has passed, so neither cast can change the value.
    return it->is_number_unsigned() ? static_cast<T>(it->get<std::uint64_t>()) : static_cast<T>(it->get<std::int64_t>());
}

}  // namespace

InventoryItemBase* ItemFromSaved(const InventoryItemSerializationModel& saved, std::size_t slot,
                                 std::vector<std::string>* corrections) {
    return ToItem(saved, slot, corrections);
}

std::string CollectionSaveKey(const std::string& collectionName) {
    std::string key = "Stashwright_Collection_";
    // The cast to unsigned char is required, as std::tolower is undefined for negative char
    // values. "Loot Box" ends the key as "loot_box", so names that differ only in case, or in
    // blank against underscore, share one key.
    for (const char c : collectionName)
        key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

ItemCollectionSerializationModel SerializeCollectionModel(const ItemCollectionBase& collection) {
    ItemCollectionSerializationModel model;
    model.items.reserve(collection.CollectionSize());
    // Pushes one entry per slot, empty ones included, so that entry i stays slot i for
    // RestoreInto.
    for (const auto& slot : collection.Items()) model.items.push_back(ItemModelOf(slot->item()));
    // The const_cast only gives access to the currency group; the loop reads it and changes
    // nothing. A decorator without a currency is saved under ID 0.
    for (const auto& decorator : const_cast<ItemCollectionBase&>(collection).CurrenciesGroup().Decorators())
        model.currencies.push_back({decorator->Currency() ? decorator->Currency()->ID : 0, decorator->amount()});
    return model;
}

std::string ToJson(const ItemCollectionSerializationModel& model) {
    Json items = Json::array();
    for (const InventoryItemSerializationModel& item : model.items) items.push_back(ItemJson(item));
    Json currencies = Json::array();
    for (const CurrencyDecoratorSerializationModel& currency : model.currencies)
        // The float's own shortest digits (0.1, not its widened 0.10000000149011612).
        currencies.push_back(Json{{"currencyID", currency.currencyID},
                                  {"amount", platform::detail::FloatAsShortestDouble(currency.amount)}});
    return Json{{"items", std::move(items)}, {"currencies", std::move(currencies)}}.dump();
}

// Every failure, from the JSON reader, the checks below or a field of the wrong type, is thrown
// and ends in the one catch. The model is local until returned, so the caller gets a whole model
// or none.
std::optional<ItemCollectionSerializationModel> ParseCollectionModel(const std::string& text) {
    try {
        const Json json = Json::parse(text);
        ItemCollectionSerializationModel model;
        if (!json.is_object()) throw std::runtime_error("the text is not a JSON object");
        if (json.contains("items")) {
            const Json& items = json.at("items");
            // Counted before the loop builds a model for each slot; exactly kMaxCollectionSlots
            // entries still pass.
            if (items.size() > kMaxCollectionSlots)
                throw std::runtime_error("it holds " + std::to_string(items.size()) + " slots, more than the " +
                                         std::to_string(kMaxCollectionSlots) + " a collection can have");
            for (const Json& entry : items) {
                // The number of entries read so far is the index of this one, and it names the
                // slot in IntegerOf's errors.
                const std::size_t slot = model.items.size();
                InventoryItemSerializationModel item;
                // Absent members take the values of an empty slot, so {} reads as itemID -1 with
                // amount 0.
                item.itemID = IntegerOf<std::int32_t>(entry, "itemID", -1, slot);
                item.amount = IntegerOf<std::uint32_t>(entry, "amount", 0u, slot);
                item.durability = IntegerOf<std::int32_t>(entry, "durability", 0, slot);
                item.collectionName = entry.value("collectionName", std::string());
                if (entry.contains("stats"))
                    for (const Json& stat : entry.at("stats"))
                        item.stats.push_back({stat.value("statID", 0), stat.value("value", std::string()),
                                              static_cast<StatDecoratorActionEffect>(stat.value("actionEffect", 2)),
                                              stat.value("isFactor", false)});
                model.items.push_back(std::move(item));
            }
        }
        // A text without currencies is valid and gives an empty list, with which RestoreInto then
        // empties the collection's group.
        if (json.contains("currencies"))
            for (const Json& entry : json.at("currencies"))
                model.currencies.push_back({entry.value("currencyID", 0u), entry.value("amount", 0.0f)});
        return model;
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Couldn't deserialize type ItemCollectionSerializationModel - ") + error.what());
        return std::nullopt;
    }
}

void RestoreInto(const ItemCollectionSerializationModel& model, ItemCollectionBase& collection,
                 std::vector<std::string>* corrections) {
    ItemWorld* world = ItemWorld::Current();
    // Taken before SetItems, because afterwards the slots no longer tell which objects they held.
    const ItemList before = [&] {
        ItemList list;
        for (const auto& slot : collection.Items()) list.push_back(slot->item());
        return list;
    }();
    // Starts all null, so a saved slot that is skipped or cannot be resolved stays empty without
    // shifting the ones after it.
    ItemList toSet(model.items.size(), nullptr);
    for (std::size_t i = 0; i < model.items.size(); ++i) {
        const InventoryItemSerializationModel& saved = model.items[i];
        // A reference collection creates nothing: each slot is looked up by owner name and item
        // id. The owning collections must therefore be filled before this one, or the look-up
        // finds no item and the slot stays empty.
        if (collection.useReferences) {
            if (saved.amount == 0 || saved.itemID < 0) continue;
            if (ItemCollectionBase* owner = ItemCollectionBase::FindByName(saved.collectionName))
                toSet[i] = owner->Find(static_cast<std::uint32_t>(saved.itemID));
        } else {
            toSet[i] = ToItem(saved, i, corrections);
        }
    }
    collection.SetItems(toSet, true, true);
    // Items shown by a reference collection belong to other collections, so nothing is destroyed
    // for one. In an owning collection, an old object goes only if it has no collection after
    // SetItems; one that has a collection is still in use.
    if (!collection.useReferences && world) {
        // Objects that held the slots before and hold none now are replaced.
        for (InventoryItemBase* old : before)
            if (old && old->ItemCollection == nullptr) world->Destroy(old);
        // A built object that found no slot (the collection refused to shrink) is dropped.
        for (InventoryItemBase* built : toSet)
            if (built && built->ItemCollection != &collection) world->Destroy(built);
    }
    CurrencyDecoratorCollection group;
    const ItemDatabase* database = world ? world->itemDatabase : nullptr;
    // An ID missing from the database, or a missing world, leaves the definition null, but the
    // amount is still added. The inner loop goes by reference so that the pointer kept is to the
    // database's entry and not to a loop copy.
    for (const CurrencyDecoratorSerializationModel& saved : model.currencies) {
        const CurrencyDefinition* definition = nullptr;
        if (database)
            for (const CurrencyDefinition& currency : database->currencies)
                if (currency.ID == saved.currencyID) { definition = &currency; break; }
        group.Add(std::make_unique<CurrencyDecorator>(definition, saved.amount));
    }
    collection.ReplaceCurrencies(std::move(group));
}

}  // namespace game
