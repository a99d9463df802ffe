/*
 * Brings a booted home to the point where a test can click a slot, and gives the test the means to
 * act and to count. SetUp finds the plant, the picker and the bag, checks that no ingredient is
 * held, and only then uses the plant, since the crafting window is looked up after that. Slots are
 * reached through the window and the strip, stepper and preview through the panel, so these must
 * be alive when their helpers are called. Helpers that click step a frame afterwards, so a check
 * can follow directly. Comparing two results of Held shows whether a move lost or doubled units.
 */
#pragma once
// The shipped home with its melting plant's window open and the storage
// picker of the home at hand: slots are clicked, the picker's buttons and
// field are used as a player does, and what the bag, the chests and the
// window's slots hold is counted per item id.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/building/assistant/BuildingAssistant.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/stations/CraftingLayout.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/HomeStorageBox.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "screens/crafting/stations/CraftingWindowLayout.h"
#include "screens/inventory/storage/AmountStepper.h"
#include "screens/inventory/storage/StorageItemCell.h"
#include "screens/inventory/storage/StorageItemStrip.h"
#include "screens/inventory/storage/StoragePickerPanel.h"
#include "tests/game/ShippedHome.h"

namespace storagetest {

// The enum is unscoped with a fixed underlying type, so its names pass as plain item ids without a
// cast.
enum : std::uint32_t { kCoal = 28, kIronOre = 29, kCopperOre = 30, kEmptyCan = 92 };
// Held counts these ids and no others; an item missing here is invisible to the totals.
constexpr std::uint32_t kIngredients[] = {kCoal, kIronOre, kCopperOre, kEmptyCan};
using Counts = std::map<std::uint32_t, std::int64_t>;

class StoragePickerFixture : public gametest::ShippedHome {
protected:
    void SetUp() override {
        gametest::ShippedHome::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be asked
        // for here before going on.
        if (HasFatalFailure()) return;
        for (auto* station : platform::FindObjectsOfType<game::CraftingLayout>(true))
            if (station->categoryId == "MeltingPlant") plant = station;
        panel = platform::FindObjectOfType<game::inventory::StoragePickerPanel>(true);
        ASSERT_NE(plant, nullptr);
        ASSERT_NE(panel, nullptr) << "the picker is placed at home";
        bag = game::InventoryManager::Current();
        ASSERT_NE(bag, nullptr);
        // A fresh home holds none of the plant's ingredients: every case starts from nothing.
        for (std::uint32_t id : kIngredients) ASSERT_EQ(Held()[id], 0) << id;
        // The plant gets a fixed time before its first use, so no result depends on when the test
        // runs.
        plant->clock = [] { return 1'800'000'000; };
        plant->OnTriggerUsed(nullptr);
        Step(2);
        window = platform::FindObjectOfType<game::CraftingWindowLayout>(true);
        ASSERT_NE(window, nullptr);
    }

    void Step(int frames) { game_->Engine().StepFrames(frames); }
    game::ItemCollectionBase& Slots() { return window->LayoutCollection(); }
    game::InventoryItemBase* SlotItem(std::uint32_t slot) { return Slots().Item(slot).item(); }

    void ClickSlot(std::uint32_t slot) {
        window->LayoutSlots[slot]->GetComponent<platform::Button>()->onClick.Invoke();
        Step(1);
    }
    game::inventory::StorageItemStrip& Strip() { return *panel->strip; }
    game::inventory::AmountStepper& Stepper() { return *panel->stepper; }
    game::inventory::StorageItemCell& Preview() { return *panel->previewCell; }
    // Ending the edit matters as much as setting the text: afterwards the stepper holds the
    // clamped amount and the field shows it, so "999" with a maximum of 12 reads "12".
    void Type(const std::string& text) {
        platform::InputField& field = *Stepper().inputField;
        field.ActivateInputField();
        field.SetText(text);
        field.DeactivateInputField();
    }
    void Press(const platform::WeakRef<platform::Button>& button) {
        button->onClick.Invoke();
        Step(1);
    }

    // The new item is in no collection yet; the caller hands it to a chest or a slot.
    game::InventoryItemBase& Make(std::uint32_t id, std::uint32_t units) {
        game::InventoryItemBase& item = game::ItemController::Controller()->InstantiateItemView(id);
        item.CurrentStackSize(units);
        return item;
    }
    // The units are new and do not come out of the bag, so the total from Held rises by them.
    void PutInSlot(std::uint32_t slot, std::uint32_t id, std::uint32_t units) {
        ASSERT_TRUE(Slots().SetItem(slot, &Make(id, units), true));
        Step(1);
    }

    // Searches anew on each call, so chests placed in the meantime are included; a storage box
    // that has no trigger box is left out.
    static std::vector<game::BoxTrigger*> Chests() {
        std::vector<game::BoxTrigger*> chests;
        for (game::HomeStorageBox* chest : platform::FindObjectsOfType<game::HomeStorageBox>(false))
            if (game::BoxTrigger* box = chest->Box()) chests.push_back(box);
        return chests;
    }
    // Places chests on the base's free cells as the building mode confirms one.
    void PlaceChestsUpTo(std::size_t wanted) {
        constexpr std::int32_t kChestBlueprint = 530;
        game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
        const game::BlueprintEntity* chest = game::BlueprintCatalog::Instance()->GetBlueprint(kChestBlueprint);
        ASSERT_TRUE(assistant && chest);
        const auto& cells = assistant->Cells();
        // Walks the cells from the last to the first: the test comes before the decrement, so
        // three cells give 2, 1, 0 and the unsigned index never wraps inside the body. Chests
        // already standing count towards the wanted number.
        for (std::size_t i = cells.size(); i-- > 0 && Chests().size() < wanted;) {
            const game::BuildingCell cell = cells[i].Clone();
            platform::GameObject* object = assistant->CreateItemObject(chest, cell, 0.0f);
            ASSERT_NE(object, nullptr);
            assistant->RegisterPlacedItem(*object, *chest, cell, 0.0f, "Building");
        }
        // Fails when the cells run out too early, and also when the home already had more chests
        // than wanted.
        ASSERT_EQ(Chests().size(), wanted);
        Step(2);
    }

    // Units per ingredient id in the bag, the chests and the window's slots.
    Counts Held() {
        Counts counts;
        // Each id gets an entry even at zero, so results compare key by key and the loops below
        // can use the keys as their filter. The false keeps chest contents out of the bag's
        // number; they are added separately. Two ore in the bag and five in a chest make 7, and
        // still do once six have moved to a slot: 0 + 1 + 6.
        for (std::uint32_t id : kIngredients) counts[id] = bag->GetItemCount(id, false);
        for (game::BoxTrigger* box : Chests())
            for (const auto& cell : box->Items())
                if (cell && counts.count(cell->ID())) counts[cell->ID()] += cell->CurrentStackSize();
        // There is no window yet when SetUp first counts, and a test that destroys it sets the
        // pointer to null to keep this check valid.
        if (window)
            for (std::uint32_t slot = 0; slot < Slots().CollectionSize(); ++slot)
                if (const game::InventoryItemBase* item = SlotItem(slot))
                    if (counts.count(item->ID())) counts[item->ID()] += item->CurrentStackSize();
        return counts;
    }

    game::CraftingLayout* plant = nullptr;
    game::CraftingWindowLayout* window = nullptr;
    game::inventory::StoragePickerPanel* panel = nullptr;
    game::InventoryManager* bag = nullptr;
};

}  // namespace storagetest
