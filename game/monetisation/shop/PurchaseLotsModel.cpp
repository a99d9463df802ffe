/*
 * Turns the injected option, category and lot rows into checked lookup tables, then keeps the
 * purchase count and time of each lot on top of them. Initialize builds the tables in order of
 * dependency: options and categories first, then the lots that name a category, then each lot's
 * option and lock ids, which are checked against the finished tables. Lookups read those tables
 * and not the raw rows. Purchases and resets change data_, raise their events and end in Save.
 */
#include "game/monetisation/shop/PurchaseLotsModel.h"

#include <algorithm>
#include <set>

#include "ui/utility/IdListParser.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// One shared empty list, so that OptionIds and LockIds can return a reference for an unknown lot
// without it dangling.
const std::vector<std::int32_t>& NoIds() {
    static const std::vector<std::int32_t> none;
    return none;
}

// Prefix of the table errors. The row number is the position in the injected rows, counted from 0.
std::string Where(std::string_view table, std::size_t row, std::string_view field) {
    return std::string(PurchaseLotsModel::kTag) + " " + std::string(table) + " row " + std::to_string(row) + ", " +
           std::string(field) + ": ";
}

} // namespace

void PurchaseLotsModel::Initialize() {
    framework::SceneModel::Initialize();
    const std::string optionTable(platform::TypeOf<PurchaseOptionConfig>().fullName);
    const std::string lotTable(platform::TypeOf<LotConfig>().fullName);
    const std::string categoryTable(platform::TypeOf<CategoryConfig>().fullName);

    options_.clear();
    optionIndex_.clear();
    for (std::size_t i = 0; i < optionRows_.size(); ++i) {
        const PurchaseOptionConfig& row = optionRows_[i];
        if (optionIndex_.contains(row.Id)) {
            platform::Log::Error(Where(optionTable, i, "Id") + "the id " + std::to_string(row.Id) +
                                 " repeats an earlier row; this row is left out");
            continue;
        }
        // Stores the position the row is about to take in options_, not its position in
        // optionRows_. With the ids 10, 10, 20 the second row is skipped and 20 maps to 1. A
        // position stays valid when options_ reallocates, which a pointer would not.
        optionIndex_[row.Id] = options_.size();
        options_.push_back(row);
    }

    categories_.clear();
    std::set<std::string> names;
    for (std::size_t i = 0; i < categoryRows_.size(); ++i) {
        const CategoryConfig& row = categoryRows_[i];
        if (!names.insert(row.Name).second) {
            platform::Log::Error(Where(categoryTable, i, "Name") + "the category '" + row.Name +
                                 "' repeats an earlier row; this row is left out");
            continue;
        }
        categories_.push_back(row);
    }

    // A later row of one id replaces the earlier one; its row index is the one reported.
    std::map<std::int32_t, std::size_t> lotRowIndex;
    // The last write wins: for the lot ids 5, 7, 5 the index kept for 5 is 2. The category check
    // below sees just that row, so a lot whose last row has an unknown category is left out even
    // if an earlier row was good.
    for (std::size_t i = 0; i < lotRows_.size(); ++i) lotRowIndex[lotRows_[i].LotId] = i;
    lots_.clear();
    for (const auto& [lotId, index] : lotRowIndex) {
        const LotConfig& row = lotRows_[index];
        if (!names.contains(row.Category)) {
            platform::Log::Error(Where(lotTable, index, "Category") + "lot " + std::to_string(lotId) +
                                 " names the category '" + row.Category + "', which no row has; the lot is left out");
            continue;
        }
        lots_[lotId] = row;
    }
    // Runs after lots_ is complete, so a lock may name a lot with a higher id, while a lock on a
    // lot dropped for its category is rejected too.
    optionIds_.clear();
    lockIds_.clear();
    for (const auto& [lotId, row] : lots_) {
        const std::size_t index = lotRowIndex[lotId];
        // Creates the list even when no id survives the checks. Ids keep the order of the config
        // text.
        std::vector<std::int32_t>& options = optionIds_[lotId];
        for (std::int32_t id : utility::IdListParser::ParseInts(row.PurchaseOptions)) {
            if (optionIndex_.contains(id))
                options.push_back(id);
            else
                platform::Log::Error(Where(lotTable, index, "PurchaseOptions") + "lot " + std::to_string(lotId) +
                                     " names the option " + std::to_string(id) + ", which no row has; it is left out");
        }
        std::vector<std::int32_t>& locks = lockIds_[lotId];
        for (std::int32_t id : utility::IdListParser::ParseInts(row.LockOnIDs)) {
            if (lots_.contains(id) && id != lotId)
                locks.push_back(id);
            else
                platform::Log::Error(Where(lotTable, index, "LockOnIDs") + "lot " + std::to_string(lotId) +
                                     " is locked on " + std::to_string(id) + ", which is no other lot; it is left out");
        }
    }
    // Entries loaded from the save keep their counts, and entries of lots that are no longer
    // configured stay in the record.
    for (const auto& [lotId, row] : lots_) GetOrCreateItemData(lotId);
}

const CategoryConfig& PurchaseLotsModel::GetCategory(const std::string& name) const {
    for (const CategoryConfig& row : categories_)
        if (row.Name == name) return row;
    throw platform::KeyNotFoundError("The given key '" + name + "' was not present in the dictionary.");
}

// The pointer leads into options_, so it must not be kept across another Initialize, which
// rebuilds that vector.
const PurchaseOptionConfig* PurchaseLotsModel::FindOption(std::int32_t id) const {
    const auto found = optionIndex_.find(id);
    return found == optionIndex_.end() ? nullptr : &options_[found->second];
}

const PurchaseOptionConfig& PurchaseLotsModel::GetOption(std::int32_t id) const {
    if (const PurchaseOptionConfig* option = FindOption(id)) return *option;
    throw platform::KeyNotFoundError("The given key '" + std::to_string(id) + "' was not present in the dictionary.");
}

const LotConfig* PurchaseLotsModel::FindLot(std::int32_t lotId) const {
    const auto found = lots_.find(lotId);
    return found == lots_.end() ? nullptr : &found->second;
}

const std::vector<std::int32_t>& PurchaseLotsModel::OptionIds(std::int32_t lotId) const {
    const auto found = optionIds_.find(lotId);
    return found == optionIds_.end() ? NoIds() : found->second;
}

const std::vector<std::int32_t>& PurchaseLotsModel::LockIds(std::int32_t lotId) const {
    const auto found = lockIds_.find(lotId);
    return found == lockIds_.end() ? NoIds() : found->second;
}

LotData& PurchaseLotsModel::GetOrCreateItemData(std::int32_t lotId) {
    // try_emplace leaves an existing entry untouched, so LotId is set on new entries alone.
    // References to map entries stay valid when others are added.
    auto [entry, created] = data_.ShopItemDatas.try_emplace(lotId);
    if (created) entry->second.LotId = lotId;
    return entry->second;
}

bool PurchaseLotsModel::CanPurchase(std::int32_t lotId) const {
    const LotConfig* lot = FindLot(lotId);
    if (!lot) return false;
    // A negative limit means unlimited. With a limit of 3 the counts 0 to 2 pass and 3 is refused;
    // a limit of 0 refuses from the start. A missing entry counts as 0 and is not created here.
    if (lot->PurchaseLimit < 0) return true;
    const auto entry = data_.ShopItemDatas.find(lotId);
    const std::int32_t count = entry == data_.ShopItemDatas.end() ? 0 : entry->second.PurchaseCount;
    return count < lot->PurchaseLimit;
}

void PurchaseLotsModel::RegisterPurchase(std::int32_t lotId, platform::DateTime time) {
    LotData& entry = GetOrCreateItemData(lotId);
    entry.PurchaseCount += 1;
    entry.LastPurchaseTime = time;
    // The count and time are set before the events, so handlers already read the new state. Save
    // comes last and so includes what handlers changed in the record.
    LotChanged.Invoke(lotId);
    LotPurchased.Invoke(lotId);
    Save();
}

void PurchaseLotsModel::ResetLotLimit(std::int32_t lotId) {
    GetOrCreateItemData(lotId).PurchaseCount = 0;
    LotChanged.Invoke(lotId);
    Save();
}

platform::DateTime PurchaseLotsModel::LatestPurchaseTime() {
    platform::DateTime latest;
    // GetOrCreateItemData may add a missing entry, which is why this method is not const. Its zero
    // date never beats a later one.
    for (const auto& [lotId, row] : lots_) latest = std::max(latest, GetOrCreateItemData(lotId).LastPurchaseTime);
    return latest;
}

void PurchaseLotsModel::Save() {
    // Serialize comes first, so OnStateChanged listeners run after it, and a change they make to
    // the record is not part of this save.
    Serialize();
    OnStateChanged.Invoke(*this);
}

} // namespace game
