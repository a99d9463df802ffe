/*
 * Keeps the items placed into one mechanism and lends them to the mechanism window while it is
 * open. Awake builds the store, Start attaches the saver and applies a remembered completion, and
 * Update subscribes to save points once the game core has a bus. The window is looked up afresh
 * when needed, and its OpenerName() is compared with uniqueName to tell whether it is working for
 * this trigger. Saving, counting, teardown and the finished event all rest on that comparison, so
 * two triggers must not share a uniqueName.
 */
#include "screens/inventory/mechanisms/MechanismTrigger.h"

#include "framework/events/EventManager.h"
#include <algorithm>

#include "game/building/mechanisms/MechanismFinish.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "game/crafting/BlueprintEntity.h"
#include "platform/localization/LocalizationManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/NamedEventRegistry.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/collections/PrefsCollectionSaver.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"
#include "screens/inventory/mechanisms/MechanismCollection.h"
#include "screens/inventory/slots/GameWindows.h"

namespace game::inventory {

MechanismTrigger::MechanismTrigger() : store_(std::make_unique<ItemCollectionBase>()) {}

MechanismTrigger::~MechanismTrigger() {
    // OnDestroy clears bus_, so after it this finds nothing to do; it covers a trigger that goes
    // while still subscribed.
    if (framework::EventManager* bus = bus_.Get()) bus->Unsubscribe<BeforeSaveEvent>(this, &MechanismTrigger::OnBeforeSave);
}

void MechanismTrigger::Awake() {
    // uniqueName must be set by now, because the store's name is built from it: "Gate" gives
    // "Mechanism_Gate". Name, bounds flag and size are all in place before the store's own Awake
    // runs.
    store_->collectionName = "Mechanism_" + uniqueName;
    store_->ignoreGridBounds = true;
    store_->InitialCollectionSize(slots);
    store_->Awake();
}

void MechanismTrigger::Start() {
    // The trigger saves its store itself, so that items lent to an open window
    // are written too.
    saver_ = std::make_unique<PrefsCollectionSaver>(*store_, nullptr);
    saver_->owner = &GetGameObject();
    saver_->Start(nullptr);
    // A key that was never written reads as 0, so an unfinished mechanism stays as placed.
    if (completedForm && platform::PlayerPrefs::GetInt(CompletedKey(), 0) == 1) ShowCompletedForm();
}

void MechanismTrigger::ShowCompletedForm() {
    platform::GameObject* form = completedForm.Get();
    // With no live form the mechanism keeps standing, so its place is not left empty.
    if (!form) return;
    form->SetActive(true);
    GetGameObject().SetActive(false);
}

void MechanismTrigger::Update() {
    // Runs on each update until a bus is found. bus_ is weak, so if that bus goes away the search
    // starts again.
    if (bus_) return;
    GameCore* core = GameCore::Instance();
    if (!core || !core->Bus()) return;
    bus_ = core->Bus();
    bus_->Subscribe<BeforeSaveEvent>(this, &MechanismTrigger::OnBeforeSave);
}

void MechanismTrigger::OnBeforeSave(const BeforeSaveEvent&) {
    if (!saver_) return;
    MechanismCollection* window = Window();
    // The store alone lacks the parts lent to the window, so in that case the save runs inside
    // WithItemsInStore.
    if (window && window->OpenerName() == uniqueName)
        window->WithItemsInStore([this] { saver_->Save(); });
    else
        saver_->Save();
}

void MechanismTrigger::OnEnable() {
    NamedEventRegistry::StartListening(MechanismFinish::kFinishedEvent, *this, [this] { OnMechanismFinished(); });
}

void MechanismTrigger::OnDisable() { NamedEventRegistry::StopListening(MechanismFinish::kFinishedEvent, *this); }

void MechanismTrigger::OnDestroy() {
    // The window must not hand items back to a trigger that is gone: it lets go first.
    MechanismCollection* window = Window();
    if (window && window->OpenerName() == uniqueName) {
        window->Close();
        window->Release();
    }
    if (framework::EventManager* bus = bus_.Get()) bus->Unsubscribe<BeforeSaveEvent>(this, &MechanismTrigger::OnBeforeSave);
    bus_ = nullptr;
}

MechanismCollection* MechanismTrigger::Window() const {
    return dynamic_cast<MechanismCollection*>(GameWindows::Current().mechanism);
}

bool MechanismTrigger::OnTriggerUsed(platform::GameObject*) {
    MechanismCollection* window = Window();
    if (!window) {
        platform::Log::Warning(kNoWindowWarning, this);
        return false;
    }
    const BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    const std::int32_t id = CurrentBlueprintId();
    const BlueprintEntity* blueprint = catalog ? catalog->GetBlueprint(id) : nullptr;
    // A missing blueprint is logged but the window still opens with null, which is why
    // OnMechanismFinished tests Blueprint() before reading it.
    if (!blueprint) platform::Log::Error(kMissingBlueprint + std::to_string(id), this);
    window->Open(*this, blueprint);
    return false;
}

std::int32_t MechanismTrigger::CurrentBlueprintId() const {
    if (levelBlueprints.empty()) return blueprintId;
    GameManager* manager = GameManager::Instance();
    const std::int32_t level = manager ? manager->Radio().RadioLvl() : 0;
    // A negative level counts as 0 and one past the end takes the last entry. With blueprints {10,
    // 11, 12}, level 1 gives 11 and level 5 gives 12; without a game manager the level is 0, so
    // 10.
    const auto index = static_cast<std::size_t>(std::max(level, 0));
    return levelBlueprints[std::min(index, levelBlueprints.size() - 1)];
}

bool MechanismTrigger::OnTriggerUnUsed(platform::GameObject*) { return false; }

int MechanismTrigger::CountContainedItems() const {
    // Counts occupied slots, not stack sizes: one slot holding a stack of 10 adds 1.
    auto occupied = [](const ItemCollectionBase& collection) {
        int count = 0;
        for (const auto& slot : collection.Items())
            if (slot && slot->item()) ++count;
        return count;
    };
    int count = occupied(*store_);
    // While its window is open the parts are lent to the window.
    MechanismCollection* window = Window();
    if (window && window->OpenerName() == uniqueName && window->HeldCollection())
        count += occupied(*window->HeldCollection());
    return count;
}

void MechanismTrigger::OnMechanismFinished() {
    MechanismCollection* window = Window();
    if (!window || window->OpenerName() != uniqueName) return;
    platform::Log::Info("[Mechanism] " + uniqueName + " repaired", this);
    const BlueprintEntity* finished = window->Blueprint();
    if (finished && finished->Config().BlueprintId == kLastRadioBlueprint) {
        std::string text;
        // text starts empty, and the test below publishes no message if it is still empty after
        // the lookup.
        platform::LocalizationManager::TryGetTranslation(kLastRadioKey, text);
        GameManager* manager = GameManager::Instance();
        // The HUD's inner voice says it (its message event).
        if (!text.empty() && manager && manager->Bus()) manager->Bus()->Publish(MessageEvent(text));
    }
    if (!completedForm) return;
    // The flag is written and saved before the switch, since ShowCompletedForm deactivates this
    // object; Start reads the same key to repeat the switch.
    platform::PlayerPrefs::SetInt(CompletedKey(), 1);
    platform::PlayerPrefs::Save();
    ShowCompletedForm();
}

}  // namespace game::inventory
