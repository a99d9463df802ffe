/*
 * Turns presses on a developer panel into calls on the running base, the inventory and the stored
 * prefs, and reports many of the results in one status label. Enabling binds the fixed buttons
 * from a table and rebuilds the generated resource and furniture rows; disabling unbinds the fixed
 * buttons from the same table. Two jobs can outlast the press that started them, the layout upload
 * and the test file read, so Update polls both and reports once they finish. Assistant, model and
 * inventory are looked up again at each press, because the panel holds no pointer to them and they
 * may be absent.
 */
#include "game/building/debug/DebugWndController.h"

#include <chrono>
#include <exception>

#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/camera/CameraController.h"
#include "game/building/debug/DebugBaseLayout.h"
#include "game/building/debug/DebugLayoutUpload.h"
#include "game/building/debug/DebugTestFile.h"
#include "game/building/objects/BuildingItemObject.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/building/BuildingCollectionStorage.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "platform/engine/Application.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// Accepts null, so callers can clear a container before they check that it exists. The child list
// is taken into a local vector first, which keeps the loop independent of changes that destroying
// makes to the hierarchy. Children already flagged for destruction are passed over.
void DestroyChildren(platform::GameObject* parent) {
    if (!parent) return;
    const std::vector<platform::Transform*> children = parent->GetTransform().Children();
    for (platform::Transform* child : children)
        if (!child->GetGameObject().IsDestroyFlagged()) platform::Destroy(child->GetGameObject());
}

// Null while there is no game manager; callers must check before use.
BuildingItemsModel* BaseModel() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->BuildingDataModel() : nullptr;
}

// A null item or an item without a blueprint counts as no construction, so callers can pass a
// record's item unchecked.
bool IsConstruction(const BuildingItem* item) {
    const BlueprintEntity* blueprint = item ? item->GetBlueprint() : nullptr;
    return blueprint && blueprint->Config().ConstructionType == ConstructionType::Construction;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

} // namespace

// Constructor and destructor are defined here and not in the header, because the header only
// forward-declares the two owned types and unique_ptr needs them complete to delete them.
DebugWndController::DebugWndController()
    : upload_(std::make_unique<DebugLayoutUpload>()),
      testFile_(std::make_unique<DebugTestFile>(DebugTestFile::DefaultPath())) {}

DebugWndController::~DebugWndController() = default;

// Generated rows are rebuilt at each enable, so they follow the blueprints and items known at that
// moment. Branch buttons are only cleared: they belong to an earlier detection run and come back
// when the tester asks for a new one.
void DebugWndController::OnEnable() {
    if (BuildingAssistant::Instance()) ShowRoofLabel("Roof:");
    Bind(true);
    BuildResourceButtons();
    BuildFurnitureButtons();
    DestroyChildren(branchContainer.Get());
}

void DebugWndController::OnDisable() { Bind(false); }

// The pair of this panel and the member function identifies a listener, so removal has to build
// the same pair that was added. Keeping both directions on one table means a new button needs a
// single row here.
void DebugWndController::Bind(bool on) {
    const std::pair<platform::WeakRef<platform::Button>*, void (DebugWndController::*)()> table[] = {
        {&clearBaseButton, &DebugWndController::ClearBase},
        {&wallBranchesButton, &DebugWndController::ListWallBranches},
        {&roomsButton, &DebugWndController::ListRooms},
        {&buildRoofButton, &DebugWndController::BuildRoof},
        {&hideRoofButton, &DebugWndController::HideRoof},
        {&roofSwitchButton, &DebugWndController::SwitchRoof},
        {&levelUpButton, &DebugWndController::LevelUp},
        {&readTestFileButton, &DebugWndController::ReadTestFile},
        {&writeTestFileButton, &DebugWndController::WriteTestFile},
        {&simulateAbsenceButton, &DebugWndController::SimulateAbsence},
        {&timeRaidTargetsButton, &DebugWndController::TimeRaidTargets},
        {&sendLayoutButton, &DebugWndController::SendLayout},
        {&loadLayoutButton, &DebugWndController::LoadBuiltInLayout},
    };
    for (const auto& [button, action] : table) {
        platform::Button* live = button->Get();
        // A button not set in the scene is skipped; the others still work.
        if (!live) continue;
        if (on)
            live->onClick.AddListener({this, action});
        else
            live->onClick.RemoveListener({this, action});
    }
}

// Each outcome is taken once, in the frame that finds it ready. A finished upload is shown first,
// so a test file write completed in the same frame replaces its text.
void DebugWndController::Update() {
    std::string status;
    bool success = false;
    if (upload_->TakeOutcome(status, success)) success ? ShowSuccess(status) : ShowError(status);
    // An empty list still counts as a finished read: it clears the shown text and, if a write is
    // waiting, goes on to write.
    if (std::optional<std::vector<std::int32_t>> values = testFile_->TakeRead()) {
        testFileText_.clear();
        for (std::size_t i = 0; i < values->size(); ++i)
            testFileText_ += (i ? ", " : "") + std::to_string((*values)[i]);
        // The exchange clears the request as it reads it, so one press of the write button causes
        // one write. A plain read ends here.
        if (!std::exchange(writeAfterRead_, false)) return;
        // Starting from 0 makes the appended value at least 1. Values 3, 7, 5 give 8, so the file
        // becomes 3, 7, 5, 8; an empty file becomes just 1. The text kept for TestFileText was
        // built before this and holds only the values read.
        std::int32_t largest = 0;
        for (std::int32_t value : *values) largest = std::max(largest, value);
        values->push_back(largest + 1);
        std::string error;
        if (testFile_->Save(*values, error))
            ShowSuccess("Test file written: " + std::to_string(values->size()) + " values");
        else
            ShowError(error);
    }
}

platform::GameObject* DebugWndController::AddButton(platform::GameObject& templ, platform::GameObject& container,
                                                    const std::string& label) {
    platform::GameObject& copy = platform::Instantiate(templ, &container.GetTransform(), false);
    // The copy is switched on explicitly, so the template itself may stay inactive in the scene.
    copy.SetActive(true);
    copy.SetName(label);
    if (auto* text = copy.GetComponentInChildren<platform::Text>(true)) text->SetText(label);
    return &copy;
}

// The container is cleared before the checks, so a missing template or item controller leaves an
// empty row and not a stale one.
void DebugWndController::BuildResourceButtons() {
    platform::GameObject* container = resourceContainer.Get();
    platform::GameObject* templ = resourceTemplate.Get();
    DestroyChildren(container);
    ItemController* items = ItemController::Controller();
    if (!container || !templ || !items) return;
    for (const DebugResourceEntry& entry : resources) {
        const IItemBase* item = items->GetItemConfigByName(entry.name);
        if (!item) continue;
        // A name listed twice gives the first entry's count on both buttons.
        std::int32_t count = 1;
        // The search compares with the name in the item's config, not with the entry's own
        // spelling. Should the lookup accept a name that differs from it, no entry matches and the
        // count stays 1.
        for (const DebugResourceEntry& first : resources)
            if (first.name == item->ItemName()) {
                count = first.count;
                break;
            }
        platform::GameObject* button = AddButton(*templ, *container, item->ItemName());
        auto* press = button->GetComponent<platform::Button>();
        // With a count of zero or less the button is shown but does nothing. This check also
        // protects the cast below, where -1 would turn into 4294967295.
        if (!press || count <= 0) continue;
        // Holds the item's id and count by value and finds the inventory at press time, so the
        // button depends on neither the config pointer nor the inventory that existed when the row
        // was built.
        press->onClick.AddListener(std::function<void()>([id = item->ID(), count] {
            if (InventoryManager* inventory = InventoryManager::Current())
                inventory->AddItem(id, "", static_cast<std::uint32_t>(count));
        }));
    }
}

void DebugWndController::BuildFurnitureButtons() {
    platform::GameObject* container = furnitureContainer.Get();
    platform::GameObject* templ = furnitureTemplate.Get();
    DestroyChildren(container);
    InventoryManager* inventory = InventoryManager::Current();
    ItemController* items = ItemController::Controller();
    if (!container || !templ || !inventory || !items) return;
    for (const BlueprintEntity* blueprint : inventory->GetFurnitureBlueprints()) {
        if (!blueprint) continue;
        const std::vector<ItemAmount>& results = blueprint->ResultItems.Items;
        // The label is the first result's item name. A blueprint without results, or whose first
        // result has no config, is labelled with its own name.
        const IItemBase* first = results.empty() ? nullptr : items->TryGetItemConfig(results.front().ItemId());
        platform::GameObject* button = AddButton(*templ, *container, first ? first->ItemName() : blueprint->GetName());
        auto* press = button->GetComponent<platform::Button>();
        // A blueprint without results keeps its button, but a press has nothing to give.
        if (!press || results.empty()) continue;
        // Only the first result row is handed out, in the amount the blueprint lists; further
        // results are ignored.
        press->onClick.AddListener(std::function<void()>([row = results.front()] {
            if (InventoryManager* live = InventoryManager::Current()) live->AddItem(row, "");
        }));
    }
}

void DebugWndController::ClearBase() {
    if (BuildingAssistant* assistant = BuildingAssistant::Instance()) assistant->ClearBase();
}

// This and ListRooms differ only in the detection they run on the model; both replace the same row
// of branch buttons.
void DebugWndController::ListWallBranches() {
    if (const BuildingItemsModel* model = BaseModel()) ShowBranches(model->BuildRoomBranches());
}

void DebugWndController::ListRooms() {
    if (const BuildingItemsModel* model = BaseModel()) ShowBranches(model->FindRooms());
}

// Each button captures its wall list by value, so it marks the walls found when the list was made
// even if the base has changed since. The weak reference makes a press do nothing once the panel
// is gone.
void DebugWndController::ShowBranches(const RoomMap& branches) {
    platform::GameObject* container = branchContainer.Get();
    platform::GameObject* templ = branchTemplate.Get();
    DestroyChildren(container);
    if (!container || !templ) return;
    for (const RoomMap::Entry* entry : branches.Entries()) {
        platform::GameObject* button = AddButton(*templ, *container, kBranchPrefix + entry->key);
        if (auto* press = button->GetComponent<platform::Button>())
            press->onClick.AddListener(std::function<void()>(
                [self = platform::WeakRef<DebugWndController>(this), walls = entry->walls] {
                    if (DebugWndController* live = self.Get()) live->MarkBranch(walls);
                }));
    }
}

// Works in two passes: all drawn constructions get their own materials back, then the walls of the
// chosen branch are marked. Without the first pass, marks of branches chosen earlier would pile
// up.
void DebugWndController::MarkBranch(const WallList& walls) {
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    if (!assistant) return;
    for (const auto& record : assistant->DrawnItems())
        if (IsConstruction(record->buildingItem)) assistant->RestoreItemMaterials(*record);
    for (const BuildingCell& cell : walls)
        for (const auto& record : assistant->DrawnItems()) {
            const BuildingItem* item = record->buildingItem;
            if (!IsConstruction(item)) continue;
            // Both map indices and the position must agree, since one map cell can hold several
            // walls. A wall at 3, 4 on another position stays unmarked. The search stops at the
            // first match, and a cell whose wall is no longer drawn marks nothing.
            if (item->MapI == cell.MapI && item->MapJ == cell.MapJ && item->Position == cell.Position) {
                assistant->ApplyMarkMaterial(*record);
                break;
            }
        }
}

void DebugWndController::BuildRoof() {
    if (BuildingAssistant* assistant = BuildingAssistant::Instance()) assistant->BuildRoof();
}

void DebugWndController::HideRoof() {
    if (BuildingAssistant* assistant = BuildingAssistant::Instance()) assistant->HideRoof();
}

// Switching off is allowed at any time, switching on only outside building mode. A refused switch
// returns early and leaves the label as it was.
void DebugWndController::SwitchRoof() {
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    if (!assistant) return;
    if (BuildingAssistant::IsRoofOn()) {
        BuildingAssistant::SetRoofOn(false);
    } else {
        // The roof stays off while the player builds.
        if (assistant->IsBuildingMode()) return;
        BuildingAssistant::SetRoofOn(true);
    }
    // Reads the state back after the change, so the label ends in the new value, for example
    // "Room:True".
    ShowRoofLabel("Room:");
}

void DebugWndController::ShowRoofLabel(const char* prefix) {
    if (platform::Text* label = roofSwitchLabel.Get())
        label->SetText(std::string(prefix) + TrueFalse(BuildingAssistant::IsRoofOn()));
}

void DebugWndController::LevelUp() {
    if (GameManager* manager = GameManager::Instance())
        manager->Experience().SetLevel(manager->Experience().Level() + 1, true);
}

void DebugWndController::ReadTestFile() { testFile_->StartRead(); }

// If a read is already running, StartRead starts no second one, and the flag makes the result of
// that running read the one that is extended and written.
void DebugWndController::WriteTestFile() {
    // The largest value is known once the read is done; the write follows it.
    writeAfterRead_ = true;
    testFile_->StartRead();
}

// Moves the stored last visit back by one day from its stored value, not from now, so three
// presses add up to three days. With no stored visit, or one that does not parse, counting starts
// at the current UTC time.
void DebugWndController::SimulateAbsence() {
    PrefsX::SetBool(BuildingAssistant::kZombieWavePassedKey, true);
    const platform::DateTime now = platform::DateTime::UtcNow();
    platform::DateTime last;
    if (!platform::DateTime::TryParse(PrefsStore::GetString(BuildingAssistant::kLastVisitKey, now.ToString()), last))
        last = now;
    PrefsStore::SetString(BuildingAssistant::kLastVisitKey, last.AddDays(-1).ToString());
    ShowSuccess("Absence simulated: last visit " + last.AddDays(-1).ToString());
}

void DebugWndController::TimeRaidTargets() {
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    if (!assistant) return;
    // The steady clock is not affected by changes to the system time. The measurement covers the
    // call until it returns, cut to whole milliseconds: 12.9 ms shows "OK 12" and anything under
    // one shows "OK 0".
    const auto start = std::chrono::steady_clock::now();
    try {
        assistant->RecomputeRaidTargets();
    } catch (const std::exception& error) {
        // A computation that throws reports its message in place of a time, and the exception does
        // not leave the button handler.
        ShowError(std::string("Error: ") + error.what());
        return;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ShowSuccess("OK " + std::to_string(elapsed.count()));
}

// Sends the layout text stored in the prefs, not the model in memory. The status shown here is
// only that of the start; the final outcome arrives through Update.
void DebugWndController::SendLayout() {
    std::string status;
    const bool sent = upload_->Send(layoutEndpoint, platform::Application::version(),
                                    PrefsStore::GetString(BuildingCollectionStorage::kKey, ""), status);
    sent ? ShowStatus(status) : ShowError(status);
}

// The model is required and checked first, while the assistant may be null and is passed on as it
// is.
void DebugWndController::LoadBuiltInLayout() {
    BuildingItemsModel* model = BaseModel();
    if (!model) {
        ShowError("No base to load into");
        return;
    }
    if (builtInLayout.empty()) {
        ShowError(kEmptyLayout);
        return;
    }
    std::string error;
    if (DebugBaseLayout::Load(builtInLayout, *model, BuildingAssistant::Instance(), error))
        ShowSuccess(DebugBaseLayout::kLoaded);
    else
        ShowError(error);
}

// Does not stop at the first match: the camera is called once for each matching vehicle, in the
// order of the drawn items.
void DebugWndController::LookAtVehicle() {
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    CameraController* camera = CameraController::Instance();
    if (!assistant || !camera) return;
    for (const auto& record : assistant->DrawnItems()) {
        const BuildingItem* item = record->buildingItem;
        const BlueprintEntity* blueprint = item ? item->GetBlueprint() : nullptr;
        platform::GameObject* object = record->buildingItemGO.Get();
        // A blueprint that is not null implies an item that is not null, so the item is read
        // without a check of its own. An item without a blueprint name compares as an empty name.
        if (blueprint && object && blueprint->Config().ConstructionType == ConstructionType::VehicleCompleted &&
            item->BlueprintName.value_or("") == vehicleBlueprintName)
            camera->LookAtVehicle(object->GetTransform().Position());
    }
}

// Changes the text only; the colour stays that of the last success or error.
void DebugWndController::ShowStatus(const std::string& text) {
    if (platform::Text* label = statusLabel.Get()) label->SetText(text);
}

void DebugWndController::ShowSuccess(const std::string& text) {
    ShowStatus(text);
    if (platform::Text* label = statusLabel.Get()) label->SetColor({0, 1, 0, 1});
}

// Also logged, so the message is kept when the panel has no status label.
void DebugWndController::ShowError(const std::string& text) {
    ShowStatus(text);
    if (platform::Text* label = statusLabel.Get()) label->SetColor({1, 0, 0, 1});
    platform::Log::Warning("[DebugWndController] " + text, this);
}

// Returns a reference, so the missing-label case needs a string that outlives the call, hence the
// static one.
const std::string& DebugWndController::Status() const {
    static const std::string none;
    const platform::Text* label = statusLabel.Get();
    return label ? label->GetText() : none;
}

} // namespace game
