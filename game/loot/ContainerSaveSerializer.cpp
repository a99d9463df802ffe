/*
 * Reads and edits containers straight in their saved texts, with no live collection involved. The
 * raid pick gathers the records of the allowed containers, orders them and runs three passes that
 * call TakeFromSaved, so by the time a stack is returned its units are already gone from the
 * store. A record carries its container's name from gathering to taking, since name, box flag, id
 * and amount are what finds it again. ClearPackageContainerItem stands apart: it edits the JSON
 * form under ContainerSaveKey, not the record text.
 */
#include "game/loot/ContainerSaveSerializer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/core/prefs/PrefsStore.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/loot/ContainerRecordText.h"
#include "game/loot/ContainerSerialization.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {

// Blueprints whose saved texts are not raided (the home's fixed parts).
constexpr std::array<std::int32_t, 7> kUnraided{19, 164, 166, 29, 17, 158, 236};

void LogUnreadable(const std::string& key, const ContainerRecordText::Parsed& parsed) {
    for (const std::string& record : parsed.unreadable)
        platform::Log::Error("Unreadable item record '" + record + "' in " + key);
}

} // namespace

std::vector<std::string> ContainerSaveSerializer::KeysOf(const std::string& uniqueName, bool isBox) {
    const std::string name = ContainerRecordText::Blanked(uniqueName);
    if (isBox) return {"Container_" + name};
    return {name + "_ItemsCollection", name + "_RewardItemsCollection"};
}

std::vector<SavedItemRecord> ContainerSaveSerializer::ReadRecords(const std::string& uniqueName, bool isBox) {
    std::vector<SavedItemRecord> out;
    ItemController* items = ItemController::Controller();
    for (const std::string& key : KeysOf(uniqueName, isBox)) {
        const auto parsed = ContainerRecordText::Parse(PrefsStore::GetString(key));
        LogUnreadable(key, parsed);
        for (const ContainerRecord& record : parsed.records) {
            if (record.Id < 0) continue;
            SavedItemRecord saved;
            saved.ID = static_cast<std::int32_t>(record.Id);
            saved.amount = static_cast<std::uint32_t>(record.Amount);
            saved.durability = static_cast<std::int32_t>(record.Durability);
            saved.repair = static_cast<std::int32_t>(record.Repair);
            saved.isBox = isBox;
            // Without a controller or a config for the id the record is still returned, only with
            // itemName left unset.
            if (const IItemBase* config = items ? items->TryGetItemConfig(saved.ID) : nullptr)
                saved.itemName = config->ItemName();
            out.push_back(std::move(saved));
        }
    }
    return out;
}

bool ContainerSaveSerializer::TakeFromSaved(const std::string& uniqueName, std::int32_t itemId, std::uint32_t amount,
                                            std::uint32_t take, bool isBox) {
    // With amount 10, take 4 leaves a record of 6, while take 0, 10 or 12 removes the record.
    const bool partial = take > 0 && take < amount;
    for (const std::string& key : KeysOf(uniqueName, isBox)) {
        if (!PrefsStore::HasKey(key)) continue;
        const std::string text = PrefsStore::GetString(key);
        const auto parsed = ContainerRecordText::Parse(text);
        if (!parsed.unreadable.empty()) {
            // A rewrite would lose the damaged records: they are kept aside first.
            LogUnreadable(key, parsed);
            PrefsStore::KeepUnreadable(key, text);
        }
        std::vector<ContainerRecord> kept;
        bool matched = false;
        // Each record is a copy, so lowering its amount changes just what goes into kept. The
        // index field is carried over, so the remaining items keep their slot numbers although
        // empty records are dropped.
        for (ContainerRecord record : parsed.records) {
            if (record.Id < 0) continue;
            if (!matched && record.Id == itemId && record.Amount == amount) {
                matched = true;
                if (!partial) continue;
                record.Amount -= take;
            }
            kept.push_back(record);
        }
        // Without a match this key's text is not rewritten and the next key is tried: a station's
        // reward text comes after its items text.
        if (matched) {
            PrefsStore::SetString(key, ContainerRecordText::Join(kept));
            return true;
        }
    }
    return false;
}

std::vector<SavedItemRecord> ContainerSaveSerializer::PickRaiderLoot(const std::vector<PlacedContainer>& placed,
                                                                     platform::RandomSource& random) {
    std::vector<SavedItemRecord> records;
    for (const PlacedContainer& container : placed) {
        if (std::find(kUnraided.begin(), kUnraided.end(), container.blueprintId) != kUnraided.end()) continue;
        for (SavedItemRecord& record : ReadRecords(container.uniqueName, container.isBox)) {
            record.nameCointainer = container.uniqueName;
            records.push_back(std::move(record));
        }
    }
    if (records.size() < kLeastRecords) return {};
    std::stable_sort(records.begin(), records.end(), SavedItemRecordComparer{});

    ItemController* items = ItemController::Controller();
    // An id without a config gets -1, which is neither weapons nor clothes, so such a record can
    // be picked only in the last pass.
    const auto categoryOf = [&](const SavedItemRecord& record) -> int {
        const IItemBase* config = items ? items->TryGetItemConfig(record.ID) : nullptr;
        return config ? static_cast<int>(config->ItemNameCategory()) : -1;
    };
    std::vector<SavedItemRecord> picked;
    std::vector<bool> taken(records.size(), false);
    int total = kMostPicks;
    // limit is a copy for one pass, total is shared by all three: two weapons and two clothes
    // leave room for one other stack, while a home with neither can lose five others.
    const auto pass = [&](auto fits, int limit) {
        for (std::size_t i = 0; i < records.size() && limit > 0 && total > 0; ++i) {
            SavedItemRecord& record = records[i];
            if (taken[i] || !fits(categoryOf(record))) continue;
            // A share of 33.5 on a stack of 10 gives 3.35, rounded up to 4. Rounding up also means
            // that a single unit goes whole, as its share becomes 1.
            const double share = random.Range(20.0f, 51.0f);
            const auto take = static_cast<std::uint32_t>(std::ceil(share * record.amount / 100.0));
            if (!TakeFromSaved(record.nameCointainer, record.ID, record.amount, take, record.isBox)) continue;
            // The pick reports the units stolen, not the stack's old size; a stack taken whole
            // keeps its amount. This must follow TakeFromSaved, which looks for the old amount.
            if (take > 0 && take < record.amount) record.amount = take;
            record.nameCointainer.clear();
            taken[i] = true;
            picked.push_back(record);
            --limit;
            --total;
        }
    };
    constexpr int kWeapons = static_cast<int>(ItemNameCategory::Weapons);
    constexpr int kClothes = static_cast<int>(ItemNameCategory::Clothes);
    pass([](int category) { return category == kWeapons; }, kMostPerCategory);
    pass([](int category) { return category == kClothes; }, kMostPerCategory);
    // Weapons and clothes left over by their own limits are shut out here, otherwise a home full
    // of weapons could lose more than two.
    pass([](int category) { return category != kWeapons && category != kClothes; }, kMostPicks);
    return picked;
}

bool ContainerSaveSerializer::ClearPackageContainerItem(const std::string& uniqueName, std::int32_t itemId) {
    const std::string key = ContainerSaveKey(uniqueName);
    if (!PrefsStore::HasKey(key)) return false;
    auto model = ParseContainerModel(PrefsStore::GetString(key));
    if (!model) return false;
    const auto found = std::find_if(model->items.begin(), model->items.end(),
                                    [&](const InventoryItemSerializationModel& cell) { return cell.itemID == itemId; });
    if (found == model->items.end()) return false;
    *found = InventoryItemSerializationModel{};
    // The cell was blanked in place, not erased, so the cells after it keep their positions.
    PrefsStore::SetString(key, ToJson(*model));
    return true;
}

} // namespace game
