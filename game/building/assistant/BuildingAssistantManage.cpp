// What the player does with a placed item: select, move, turn, put back,
// dismantle and improve it.
#include <cmath>

#include "framework/events/EventManager.h"
#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/IContainedItems.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/assistant/BuildingAssistantSends.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/objects/BuildingController.h"
#include "game/core/events/GameEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/ContainerStorage.h"
#include "game/crafting/GameEventRecords.h"
#include "game/crafting/WorkbenchController.h"
#include "game/crafting/stations/CraftingLayout.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ContainerStorageGuard.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/PrefsContainerSaver.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

namespace sends = building_sends;
using Events = BuildingWindowEvents;

// Seconds a quarter turn takes on screen. The stored angle changes at once and does not wait for
// it.
constexpr float kRotateTime = 0.25f;

// Counts occupied slots, not units, so a slot holding a stack adds one however large its amount
// is. Missing slots and slots without an item are skipped.
int ItemsIn(const ItemCollectionBase& collection) {
    int count = 0;
    for (const auto& slot : collection.Items())
        if (slot && slot->item()) ++count;
    return count;
}

// A box's saver and its record, flushed so that the record holds what the box holds now.
struct BoxRecord {
    bool found = false;
    std::string text;
};

// Looks for a ContainerStorage with a save name first and falls back to a PrefsContainerSaver. An
// object with no box, or with neither saver, gives found == false, which tells ImproveSelected
// that there is nothing to carry over.
BoxRecord TakeBoxRecord(platform::GameObject& object) {
    auto* box = object.GetComponentInChildren<BoxTrigger>(true);
    if (!box) return {};
    std::string key;
    if (auto* storage = object.GetComponentInChildren<ContainerStorage>(true); storage && !storage->saveName().empty()) {
        storage->Save();
        key = storage->saveName();
    } else if (auto* saver = object.GetComponentInChildren<PrefsContainerSaver>(true)) {
        // Only a saver that has loaded may write. One that has not would put its own unfilled
        // state over the stored record.
        if (saver->Loaded()) saver->Save();
        key = saver->saveName();
    } else {
        return {};
    }
    BoxRecord record;
    record.found = true;
    // The box may never have been stored. Then found is still true and text stays empty, which
    // GiveBoxRecord takes as "bind the box but write nothing".
    if (PrefsStore::HasKey(key)) {
        record.text = PrefsStore::GetString(key);
        // The contents now live only in the returned record, so the old key cannot keep a second
        // copy of them once the new box is filled.
        PrefsStore::DeleteKey(key);
    }
    return record;
}

// Counterpart of TakeBoxRecord, run on the freshly registered object. The record has to be in the
// store under the new box's key before the box is bound or loaded, because loading reads from
// there.
void GiveBoxRecord(platform::GameObject& object, const std::string& uniqueName, const BoxRecord& record) {
    auto* box = object.GetComponentInChildren<BoxTrigger>(true);
    if (!box) return;
    box->uniqueName = uniqueName;
    if (auto* storage = object.GetComponentInChildren<ContainerStorage>(true)) {
        if (!record.text.empty()) PrefsStore::SetString(ContainerStorageGuard::ContainerKey(uniqueName), record.text);
        storage->BindBox(uniqueName);
        return;
    }
    auto* saver = object.GetComponentInChildren<PrefsContainerSaver>(true);
    if (!saver) return;
    // This kind of saver names its own key, so the text goes under saveName() and not under a key
    // built from uniqueName.
    if (!record.text.empty()) PrefsStore::SetString(saver->saveName(), record.text);
    // A saver that has not started loads by itself when it starts.
    if (saver->Loaded() || !saver->loadOnStart) saver->Load();
}

} // namespace

void BuildingAssistant::SelectPlacedItem(BuildingItem& item, platform::Vector3 position, platform::Vector3 size) {
    SelectPlacedItem(&item, position, size);
}

// Finds the item's record, makes it the selection and opens the window that fits the open
// inventory. An item without a record leaves the former selection as it was.
void BuildingAssistant::SelectPlacedItem(BuildingItem* item, platform::Vector3 position, platform::Vector3 size) {
    if (!item) {
        platform::Log::Error("BuildingBuilding  buildingItem == null", this);
        return;
    }
    BuildingItemObject* record = FindRecord(*item);
    if (!record) return;
    // selected_ does not own the record. The owner is the list of drawn items or, during a move,
    // moving_, so the pointer must be cleared or reset whenever the record leaves its owner.
    selected_ = record;
    sends::Hint("");
    const BlueprintEntity* blueprint = item->GetBlueprint();
    if (currentInventoryType == BuildingInventoryType::Building) {
        sends::Window(Events::OPEN_MANAGE_BUILDING_WND);
        sends::Inventory(BuildingInventoryEvents::UPDATE_BUILDING_IMPROVE_INF);
        // In the building inventory the hint describes the next level, since that window offers
        // the improvement. With no next level the hint is emptied.
        const BlueprintEntity* improved = blueprint ? GetImprovedBlueprint(*blueprint) : nullptr;
        sends::Hint(improved ? improved->GetHintLocalize() : std::string());
    } else if (currentInventoryType == BuildingInventoryType::Furniture) {
        // Closed before it is opened, so that a window still showing the previously selected piece
        // starts again for this one.
        sends::Window(Events::CLOSE_MANAGE_FURNITURE_WND);
        sends::Window(Events::OPEN_MANAGE_FURNITURE_WND);
        sends::Hint(blueprint ? blueprint->GetHintLocalize() : std::string());
    }
    ShowSelectionFrame(position, size);
    if (platform::GameObject* object = record->buildingItemGO.Get(); object && hooks.moveOverObject)
        hooks.moveOverObject(*object);
}

void BuildingAssistant::ShowSelectionFrame(platform::Vector3 position, platform::Vector3 size) {
    if (platform::GameObject* cursor = CellCursor.Get()) {
        cursor->SetActive(true);
        platform::Transform& transform = cursor->GetTransform();
        transform.SetPositionAndRotation({position.x, transform.LocalPosition().y, position.z},
                                         platform::Quaternion::Identity());
    }
    if (hooks.setSelectionFrameSize) hooks.setSelectionFrameSize(size);
}

// Turns the selected piece into a pending move: its object is hidden, its record passes from the
// drawn items to moving_, and a preview takes its place. FinishMove ends this state, either with a
// new cell from ConfirmPlacement or with none from CancelPlacement.
void BuildingAssistant::MoveSelected() {
    if (!selected_ || !selected_->buildingItem) return;
    BuildingItem& item = *selected_->buildingItem;
    if (framework::EventManager* events = Bus()) {
        BuildingMoveStartedEvent started;
        started.Name = item.BlueprintName.value_or("");
        events->Publish(started);
    }
    // The player's turn of the item, not its object's rotation: a wall's object
    // also carries the turn of its edge, which a move would otherwise add again.
    const float angle = std::fmod(item.RotateAngle, 360.0f);
    // fmod keeps the sign of its input, so a negative rest is lifted into 0 to 360: -90 becomes
    // 270, while 450 becomes 90. This must be set before the calls below, because the preview they
    // draw is turned by currentAngle_.
    currentAngle_ = angle < 0.0f ? angle + 360.0f : angle;
    if (platform::GameObject* object = selected_->buildingItemGO.Get()) object->SetActive(false);
    // The item stays in the model at its old place until the move ends.
    moving_ = TakeRecord(selected_);
    // Points at the record through its new owner. If no record was taken, the selection becomes
    // null as well.
    selected_ = moving_.get();
    if (BuildingItemsModel* model = Model()) model->SetMoving(&item);
    EnterBuildingMode(item.GetBlueprint(), false, BuildingMode::Update);
    // The preview starts at the item's present cell, whatever cell was selected before the move.
    const BuildingCell cell = item.CellItem(grid_.Cells);
    SelectCell(&cell);
    ResetCursor();
}

// The caller's angle is raised by 90 even when nothing is selected, so the caller and the stored
// item stay in step. It is not wrapped here: four turns from 0 give 360, which MoveSelected later
// brings back to 0.
void BuildingAssistant::RotateSelected(float& angle) {
    angle += 90.0f;
    if (!selected_ || !selected_->buildingItem) return;
    platform::GameObject* object = selected_->buildingItemGO.Get();
    if (!object) return;
    // The piece and the selection frame turn around the same pivot, so the frame stays on the
    // piece. The routines run over later frames, while ApplyRotation below stores the final angle
    // immediately.
    if (platform::Transform* pivot = object->GetTransform().Find("RotatePoint")) {
        StartRoutine(RotatePreparedBuildingItemGO(object, pivot, 90.0f, kRotateTime));
        if (platform::GameObject* cursor = CellCursor.Get())
            StartRoutine(RotatePreparedBuildingItemGO(cursor, pivot, 90.0f, kRotateTime));
    }
    BuildingItem& item = *selected_->buildingItem;
    if (framework::EventManager* events = Bus()) {
        RotatePointSignal signal;
        signal.Name = item.BlueprintName.value_or("");
        events->Publish(signal);
    }
    ApplyRotation(*selected_, item.CellItem(grid_.Cells), angle, "Default");
}

// Writes angle and cell to the item and requests the save before looking at the object, so the
// data is kept even if the object is gone. The rest brings the living object in line with the
// item.
void BuildingAssistant::ApplyRotation(BuildingItemObject& record, const BuildingCell& cell, float angle,
                                      std::string_view layer) {
    if (!record.buildingItem) return;
    record.buildingItem->RotateAngle = angle;
    record.buildingItem->SetCellItem(cell);
    Save();
    platform::GameObject* object = record.buildingItemGO.Get();
    if (!object) return;
    if (auto* controller = object->GetComponentInChildren<BuildingController>(true))
        controller->SetBuildingItem(record.buildingItem);
    SetTriggerMode(&record, false);
    SetLayer(*object, layer);
}

// Returns a placed piece to the inventory. The checks run from contents to blueprint to space, and
// each of them leaves both the base and the inventory unchanged when it refuses.
void BuildingAssistant::PutBackSelected() {
    if (!selected_ || !selected_->buildingItem) return;
    // A box or station that still holds something is refused, since removing its object would take
    // the contents with it.
    if (CountContainedItems(*selected_) > 0) {
        ShowHint(sends::Localized("Building_Popup/ItemIsNotEmpty", "Item is not empty"), 0.0f, false);
        return;
    }
    const BlueprintEntity* blueprint = selected_->buildingItem->GetBlueprint();
    if (!blueprint || blueprint->ResultItems.Items.empty()) return;
    const std::vector<ItemAmount>& rows = blueprint->ResultItems.Items;
    InventoryManager* inventory = InventoryManager::Current();
    // Either every result item goes back and the piece leaves the base, or nothing changes.
    if (!inventory || !inventory->CanAddItems(rows)) {
        ShowHint(sends::Localized("Building_Popup/InventoryIsFull", "Inventory is full"), 0.0f, false);
        return;
    }
    // Pointers into the blueprint's own rows, which do not change during the loop. They record
    // what has to be taken out again if a later row fails.
    std::vector<const ItemAmount*> added;
    for (const ItemAmount& row : rows) {
        if (!inventory->AddItem(row, kPutBackSource)) {
            // Undo in case an add fails although the space check passed. If the third of three
            // rows fails, the first two are removed again and the piece stays placed.
            for (const ItemAmount* back : added) inventory->RemoveItem(back->ItemId(), back->Amount(), false);
            platform::Log::Error("[BuildingAssistant] A put-back that fitted could not be added; it was undone", this);
            return;
        }
        added.push_back(&row);
    }
    // Reached only after every row was added, so the piece never leaves the base without its items
    // being in the inventory. The pointer is cleared together with the removal, as later calls
    // would otherwise act on a removed record.
    RemoveBuildingItem(selected_);
    selected_ = nullptr;
    ResetCursor();
    sends::Window(Events::CLOSE_MANAGE_FURNITURE_WND);
    sends::Inventory(BuildingInventoryEvents::UPDATE_FURNITURE_ITEMS);
}

// Adds up everything that keeps a piece from being put back. PutBackSelected only asks whether the
// sum is above zero. For example, a box with two filled cells gives 2, and a running station with
// one reward slot filled gives 2 as well. Without an object the count is 0.
int BuildingAssistant::CountContainedItems(const BuildingItemObject& record) const {
    platform::GameObject* object = record.buildingItemGO.Get();
    if (!object) return 0;
    int count = 0;
    if (auto* box = object->GetComponentInChildren<BoxTrigger>(true))
        for (const auto& cell : box->Items())
            if (cell) ++count;
    if (auto* station = object->GetComponentInChildren<WorkbenchController>(true)) {
        // A running craft counts as content even when its collections are empty.
        if (station->IsCrafting()) ++count;
        count += ItemsIn(station->craftingItemsCollection()) + ItemsIn(station->rewardItemsCollection()) +
                 ItemsIn(station->upgradeItemsCollection());
    } else if (auto* production = object->GetComponentInChildren<CraftingLayout>(true)) {
        count += ItemsIn(production->craftingItemsCollection()) + ItemsIn(production->rewardItemsCollection());
    }
    // Other holders report their own count through the interface, so a new kind of container needs
    // no branch here.
    for (const IContainedItems* holder : object->GetComponentsInChildren<IContainedItems>(true))
        count += holder->CountContainedItems();
    return count;
}

// Removes the selected piece and refunds half of its materials. The refund and the event come
// before the removal, because the event still reads the item's name.
void BuildingAssistant::DismantleSelected() {
    if (!selected_ || !selected_->buildingItem) return;
    BuildingItem& item = *selected_->buildingItem;
    const BlueprintEntity* blueprint = item.GetBlueprint();
    BuildingItemsModel* model = Model();
    if (!blueprint || !model) return;
    // A floor that carries furniture or a construction stays where it is, since those pieces rest
    // on it.
    if (blueprint->Config().ConstructionType == ConstructionType::Floor) {
        const BuildingCell cell = item.CellItem(grid_.Cells);
        if (model->IsFloorUnderFurniture(cell) || model->HasConstructionOnCell(cell)) return;
    }
    InventoryManager* inventory = InventoryManager::Current();
    ItemController* items = ItemController::Controller();
    for (const ItemAmount& required : blueprint->RequiredItems.Items) {
        // Half of an amount below two rounds down to nothing, so such rows are skipped. A row of 5
        // refunds 2.
        if (required.Amount() < 2 || !inventory) continue;
        std::uint32_t refunded = 0;
        // Units are added one at a time, so a nearly full inventory still takes as many as fit.
        // With a refund of 4 and room for 3, three are added and the loop stops; dismantling goes
        // on regardless.
        for (std::uint32_t unit = 0; unit < required.Amount() / 2; ++unit) {
            const ItemAmount one(required.ItemId(), 1);
            if (!inventory->CanAddItem(one)) break;
            if (inventory->AddItem(one, "")) ++refunded;
        }
        // The notice reports what was really added, so a row that gave nothing sends none.
        if (refunded == 0) continue;
        const IItemBase* definition = items ? items->TryGetItemConfig(required.ItemId()) : nullptr;
        const std::string name = definition ? definition->NameLocalize() : std::string();
        const std::string icon = definition && definition->ItemIcon() ? definition->ItemIcon()->Name() : std::string();
        if (framework::EventManager* events = Bus()) events->Publish(ItemNoticeEvent(name, icon, refunded));
    }
    if (framework::EventManager* events = Bus()) {
        BuildingDismantledEvent dismantled;
        dismantled.Name = item.BlueprintName.value_or("");
        dismantled.Level = blueprint->Config().Level;
        events->Publish(dismantled);
    }
    RemoveBuildingItem(selected_);
    selected_ = nullptr;
    ResetCursor();
    sends::Window(Events::CLOSE_MANAGE_BUILDING_WND);
}

// Replaces the selected piece with its next level on the same place. All refusals come before the
// old object is touched. After that the order is fixed: save the box contents, remove the old
// piece, create and register the new one, return the contents, then pay.
void BuildingAssistant::ImproveSelected() {
    if (!selected_ || !selected_->buildingItem) return;
    BuildingItem& item = *selected_->buildingItem;
    const BlueprintEntity* blueprint = item.GetBlueprint();
    BuildingItemsModel* model = Model();
    if (!blueprint || !model || !blueprint->Config().IsCanImproved) return;
    const BlueprintEntity* improved = GetImprovedBlueprint(*blueprint);
    if (!improved) return;
    const CraftingBlueprintConfig& next = improved->Config();
    // Shown before the resource test, so the player can read what the next level needs even when
    // the improvement is refused.
    sends::Hint(improved->GetHintLocalize());
    if (!model->IsEnoughResources(*blueprint, *improved)) {
        ShowHint(sends::Localized("Building_Popup/ResourcesIsNotEnough", "Resources isn't enough"), 0.0f, true);
        return;
    }
    BuildingCell cell = item.CellItem(grid_.Cells);
    bool supported = model->IsEnoughNecessaryConstructions(improved, &cell);
    if (!supported && next.ConstructionType == ConstructionType::Construction) {
        // The same wall place seen from the cell on its other side.
        BuildingCell mirror = MirrorCell(cell);
        mirror.PosX = grid_.CellWidth * static_cast<float>(mirror.MapI) + grid_.HalfCellDepth;
        mirror.PosZ = grid_.CellDepth * static_cast<float>(mirror.MapJ) + grid_.HalfCellWidth;
        // The mirrored cell replaces the original only if it gives the support. From here on the
        // new wall is placed and stored from that side.
        if (model->IsEnoughNecessaryConstructions(improved, &mirror)) {
            supported = true;
            cell = mirror;
        }
    }
    // Lack of support stops the improvement only for pieces that need some construction. Those
    // that may stand on ground or floor go on.
    if (!supported && next.NeedConstructionType != ConstructionType::GroundOrFloor) {
        ShowHint(improved->GetHintLocalize(), 0.0f, true);
        return;
    }
    cell.DeltaX = grid_.DeltaX;
    cell.DeltaZ = grid_.DeltaZ;
    // Copied now because RemoveBuildingItem takes the item away. The cell was copied above for the
    // same reason.
    const float angle = item.RotateAngle;
    BoxRecord contents;
    // Has to run while the old object still exists, since the contents are read through its
    // components.
    if (platform::GameObject* old = selected_->buildingItemGO.Get()) contents = TakeBoxRecord(*old);

    RemoveBuildingItem(selected_);
    selected_ = nullptr;
    platform::GameObject* object = CreateItemObject(improved, cell, angle);
    if (!object) return;
    selected_ = RegisterPlacedItem(*object, *improved, cell, angle, "Default");
    // The new item has its own unique name, and the saved contents are bound to that name, so this
    // waits until registration has produced it.
    if (contents.found && selected_ && selected_->buildingItem)
        GiveBoxRecord(*object, selected_->buildingItem->UniqueName.value_or(""), contents);

    // With true, furniture is paid for with the improved blueprint's materials and not with a
    // ready piece. The save request follows at once, so that it covers both the new piece and its
    // price.
    SpendResources(*improved, true);
    StoreWithPrice();
    if (auto* controller = object->GetComponentInChildren<BuildingController>(true)) controller->SelectObject();
    if (next.BlueprintCategory == BlueprintCategoryType::Radio && hooks.raiseRadioLevel) hooks.raiseRadioLevel(next.Level);
    if (framework::EventManager* events = Bus()) {
        BuildingImprovedEvent event;
        // The event carries the name of the new model object, taken from the record just
        // registered, and an empty name if there is no model.
        platform::GameObject* model3d = selected_ ? selected_->buildingItemModel.Get() : nullptr;
        event.Name = model3d ? model3d->Name() : std::string();
        event.Level = next.Level;
        events->Publish(event);
    }
}

} // namespace game
