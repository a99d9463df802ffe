/*
 * Reads the running game into a plain MainRoadView, turns that view into text and back, and tells
 * whether one view still holds everything another did. LookAtTheGame fills the view from the live
 * game objects and the stored preferences, so it has to be called while a game is up. Text and
 * FromText are a pair: the words one writes at the head of each line are those the other looks
 * for. Within is looser than equality, letting progress through and refusing loss. MainRoadOptions
 * prepares the run whose moments are compared.
 */
#include "tests/app/MainRoadView.h"

#include "game/progression/startitems/StartItemsGiver.h"

#include <sstream>

#include "framework/controllers/ControllersManager.h"
#include "game/GameBootstrap.h"
#include "game/core/GameCore.h"
#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/WorkbenchController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/InventoryManager.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/progression/quests/QuestManager.h"
#include "platform/engine/ObjectApi.h"
#include "tests/SourcePaths.h"

namespace apptest {

namespace {
// The scan includes this id and stops there: an item with a higher id would be missing from the
// bag without any error.
constexpr std::uint32_t kLastItemId = 400;  // above every id of the item table

// Adds up stack sizes, not slots: a stack of 3 wood and one of 2 planks give 5. A slot without an
// item is skipped.
std::uint32_t TimberIn(const game::ItemCollectionBase& collection) {
    std::uint32_t count = 0;
    for (std::uint32_t i = 0; i < collection.CollectionSize(); ++i)
        if (const game::InventoryItemBase* item = collection.Item(i).item(); item && (item->ID() == kWood || item->ID() == kPlanks))
            count += item->CurrentStackSize();
    return count;
}
}  // namespace

MainRoadView LookAtTheGame() {
    MainRoadView view;
    if (const game::InventoryManager* inventory = game::InventoryManager::Current())
        for (std::uint32_t id = 1; id <= kLastItemId; ++id)
            if (const std::uint32_t count = inventory->GetItemCount(id, false)) view.bag[id] = count;
    // Zero counts are not stored in the bag map, and at() throws for a missing key, so each lookup
    // asks count() first.
    view.timber = (view.bag.count(kWood) ? view.bag.at(kWood) : 0u) + (view.bag.count(kPlanks) ? view.bag.at(kPlanks) : 0u);
    for (game::WorkbenchController* bench : platform::FindObjectsOfType<game::WorkbenchController>(true)) {
        // Both sides of the bench count on top of the bag: 4 wood in the bag, 3 laid in, 2 planks
        // finished and 1 owed by a running round make 10.
        view.timber += TimberIn(bench->craftingItemsCollection()) + TimberIn(bench->rewardItemsCollection());
        // A running round has taken its wood; its planks are owed.
        if (const game::BlueprintEntity* round = bench->currentBlueprint())
            for (const game::ItemAmount& row : round->ResultItems.Items)
                if (row.ItemId() == kWood || row.ItemId() == kPlanks) view.timber += row.Amount();
    }
    // A wall is a base item whose blueprint id is 511, 512 or 513; entries without an item or a
    // blueprint are skipped.
    if (const game::GameManager* manager = game::GameManager::Instance())
        if (const game::BuildingItemsModel* base = manager->BuildingDataModel())
            for (const auto& item : base->Items())
                if (const game::BlueprintEntity* blueprint = item ? item->GetBlueprint() : nullptr)
                    view.walls += blueprint->BlueprintId >= 511 && blueprint->BlueprintId <= 513 ? 1u : 0u;
    // Statuses are kept as plain numbers because Within orders them with a less-than.
    if (game::GameCore* core = game::GameCore::Instance())
        if (const game::QuestManager* quests = core->FindManager<game::QuestManager>())
            for (const auto& [id, record] : quests->State().QuestStates) view.quests[id] = static_cast<int>(record.Status());
    if (game::GameBootstrap* root = game::GameBootstrap::Instance())
        if (auto* purchases = root->GetControllersManager()->Get<game::PurchaseController>())
            if (const game::LotEntity* lot = purchases->GetLot(kRoadShopLot)) view.lotPurchases = lot->Data().PurchaseCount;
    // The empty default stands for a forest that was never stored, which is how Within reads it.
    view.forestRecord = game::PrefsStore::GetString(game::LocationSaveManager::SaveKey("Level02"), "");
    return view;
}

// Writes lines such as "bag 21:5 26:2". The maps are sorted by id, so equal views give equal text.
std::string MainRoadView::Text() const {
    std::ostringstream out;
    out << "bag";
    for (const auto& [id, count] : bag) out << ' ' << id << ':' << count;
    out << "\ntimber " << timber << "\nwalls " << walls << "\nquests";
    for (const auto& [id, status] : quests) out << ' ' << id << ':' << status;
    out << "\nlot " << lotPurchases << "\nforest " << forestRecord << '\n';
    return out.str();
}

// Lines may come in any order, and a missing one leaves its field at the default. A head that is
// not named here is read as quest pairs.
MainRoadView MainRoadView::FromText(const std::string& text) {
    MainRoadView view;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string head;
        words >> head;
        if (head == "forest") {
            // "forest " is 7 characters long. Cutting by position instead of reading words keeps
            // spaces inside the record.
            view.forestRecord = line.size() > 7 ? line.substr(7) : "";
        } else if (head == "timber") {
            words >> view.timber;
        } else if (head == "walls") {
            words >> view.walls;
        } else if (head == "lot") {
            words >> view.lotPurchases;
        } else {
            std::string pair;
            while (words >> pair) {
                // For "21:5" the colon is at 2, giving key 21 and value 5. Quest ids are 64-bit,
                // hence stoll for both kinds of pair.
                const auto colon = pair.find(':');
                const auto key = std::stoll(pair.substr(0, colon));
                const auto value = std::stoll(pair.substr(colon + 1));
                if (head == "bag") view.bag[static_cast<std::uint32_t>(key)] = static_cast<std::uint32_t>(value);
                else view.quests[key] = static_cast<int>(value);
            }
        }
    }
    return view;
}

// Besides building the options, this changes a static setting of the start items, so call it in
// the process that will run the game.
hollowfield::AppOptions MainRoadOptions() {
    // The road's script finds the forest's wood in the bag's first slot: no start items.
    game::StartItemsGiver::SetGivenInRuns(false);
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.passTutorial = true;
    options.play = MainRoadScript();
    return options;
}

std::filesystem::path MainRoadScript() { return std::string(HF_TEST_DATA_DIR) + "/slice/MainRoad.play"; }

// Every part of `low` is in `high`: counts and statuses at least as large,
// the lot bought at least as often, a stored forest still stored. Wood and
// planks leave the bag for the workbench and come back as planks, planks and
// nails become a wall: they are compared with what they turned into.
bool Within(const MainRoadView& low, const MainRoadView& high) {
    // An item the bag lacks counts as 0, so an id found only in `low` fails the comparison below.
    const auto count = [](const MainRoadView& view, std::uint32_t id) { return view.bag.count(id) ? view.bag.at(id) : 0u; };
    for (const auto& [id, amount] : low.bag) {
        if (id == kWood || id == kPlanks || id == kNails) continue;
        if (count(high, id) < amount) return false;
    }
    // Checked apart from the timber sum, which could hide a lost wall: 3 walls with 2 timber and 2
    // walls with 5 timber both come to 11.
    if (high.walls < low.walls) return false;
    // Each wall is counted back as 3 planks: going from 5 timber and 2 walls to 2 timber and 3
    // walls keeps the sum at 11 and passes.
    if (high.timber + kWallPlanks * high.walls < low.timber + kWallPlanks * low.walls) return false;
    if (count(high, kNails) + kWallNails * high.walls < count(low, kNails) + kWallNails * low.walls) return false;
    // A quest missing from `high` fails even if its status in `low` was 0.
    for (const auto& [id, status] : low.quests)
        if (!high.quests.count(id) || high.quests.at(id) < status) return false;
    if (high.lotPurchases < low.lotPurchases) return false;
    // Only the presence of the forest record is compared; its content may differ.
    return low.forestRecord.empty() || !high.forestRecord.empty();
}

}  // namespace apptest
