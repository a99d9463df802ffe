/*
 * Turns the tagged objects of a scene into a text record in the prefs store and builds them again
 * from it. Start chooses between a full restore, corpses only and nothing, then sets isLoaded_,
 * without which SaveLocation refuses to write. A full restore strips the scene down to the objects
 * a record can match by unique name, replays the records one by one and settles the ragdolls last.
 * BuildRecord and RestoreObject are two halves of one format: a field or rule changed in one has
 * to be changed in the other.
 */
#include "game/locations/save/LocationSaveManager.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "game/core/GameClock.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/state/BeforeSaveHandler.h"
#include "game/items/InventoryRoot.h"
#include "game/items/collections/CollectionSerialization.h"
#include "game/items/collections/ContainerStorageGuard.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/root/LocationZone.h"
#include "game/locations/save/ICompletedQuests.h"
#include "game/locations/save/LocationTemplates.h"
#include "game/locations/save/SaverLoaderObjectBase.h"
#include "game/player/time/TimeScaleController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr std::string_view kClone = "(Clone)";
constexpr std::string_view kLootFolder = "EnemyLoot\\";

std::string WithoutClone(std::string name) {
    // Repeats until no mark is left, so a copy of a copy, "Rock(Clone)(Clone)", becomes "Rock".
    for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
    return name;
}

bool IsLootWithNpc(const SaveObject& record, const std::shared_ptr<ISavedCharacter>& character) {
    // Loot that still has its NPC character is handled through that character: its saver and its
    // loot object are preferred to those found on the object itself.
    return record.Type == SaveObjectType::Loot && character && character->IsNpc();
}

ISavedStateFlags* FlagsOf(InteractableObject* interactable) {
    // A null interactable gives null, so callers can pass on the result of a failed component
    // search untested.
    return dynamic_cast<ISavedStateFlags*>(interactable);
}

// The saved cells whose index a container can hold; the rest are logged.
std::vector<SaveItem> CellsInRange(std::vector<SaveItem> items, const std::string& owner) {
    std::vector<SaveItem> kept;
    for (const SaveItem& item : items) {
        if (item.index >= 0 && item.index < LocationSaveManager::kMaxCells) {
            kept.push_back(item);
            continue;
        }
        platform::Log::Error("[LocationSaveManager] Skipped the saved item " + std::to_string(item.id) + " of \"" +
                             owner + "\": its cell " + std::to_string(item.index) + " is outside [0, " +
                             std::to_string(LocationSaveManager::kMaxCells) + ")");
    }
    return kept;
}

// The cells to provide are the largest of the container's own count, the number of items and the
// highest index plus one, up to kMaxCells. With 10 own cells and items at 3 and 14, the result is
// 15. Pass the items through CellsInRange first: the upper limit alone would leave an item with a
// larger index beyond the last cell.
std::int32_t CellsFor(std::int32_t own, const std::vector<SaveItem>& items) {
    std::int32_t cells = std::max(own, static_cast<std::int32_t>(items.size()));
    for (const SaveItem& item : items) cells = std::max(cells, item.index + 1);
    return std::min(cells, LocationSaveManager::kMaxCells);
}

// Sets time running again however the settling ends.
struct TimeRestorer {
    ~TimeRestorer() {
        TimeScaleController::Normal();
        platform::Physics::SetAutoSimulation(true);
    }
};

} // namespace

LocationSaveManager::LocationSaveManager() : access_(MakeSceneObjectAccess()) {
    FirstQuestCompleted = [] {
        GameCore* core = GameCore::Instance();
        const ICompletedQuests* quests = core ? core->FindManager<ICompletedQuests>() : nullptr;
        // Without a core or a quest manager the quest counts as not completed, and the home
        // location is then savable.
        return quests && quests->IsQuestCompleted(1);
    };
    SettleStep = [](float step) { platform::Physics::Simulate(step); };
}

LocationSaveManager::~LocationSaveManager() {
    // The engine may already be gone here, and the slot is cleared only while it still names this
    // manager, so one created later keeps its place.
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<LocationSaveManager>() == this) engine->SetInstance<LocationSaveManager>(nullptr);
}

LocationSaveManager* LocationSaveManager::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<LocationSaveManager>() : nullptr;
}

void LocationSaveManager::Awake() {
    platform::Engine::Current().SetInstance<LocationSaveManager>(this);
    onBeforeSave_ = std::make_unique<BeforeSaveHandler>(*this, [this] { SaveLocation(""); });
    if (framework::EventManager* bus = InteractableObject::Bus()) onBeforeSave_->Subscribe(*bus);
}

void LocationSaveManager::Start() {
    // Corpses alone are restored only when the full restore is refused, into a scene that
    // otherwise stays as built. The loaded flag is set on every path, also when the record did not
    // read; later saves may then replace that record, whose text ReadStoredRecord has put aside.
    if (IsLocationSavable())
        RestoreLocation();
    else if (NeedsCorpseRestore())
        RestoreCorpses();
    isLoaded_ = true;
}

void LocationSaveManager::OnDestroy() {
    if (onBeforeSave_) onBeforeSave_->Unsubscribe();
}

void LocationSaveManager::ClearDynamicLocation() {
    PrefsStore::SetString(kDynLocationDataKey, "");
    PrefsStore::SetString(kDynLocationNameKey, "");
}

void LocationSaveManager::ClearPlayerInventorySaves() {
    InventoryRoot* inventory = InventoryRoot::Instance();
    if (!inventory || !platform::GameObject::Find(kInventoryObjectName)) return;
    // Two keys go for each owned collection: its own save and the one belonging to the storage
    // guard.
    for (const std::string& name : inventory->OwnedNames()) {
        PrefsStore::DeleteKey(CollectionSaveKey(name));
        PrefsStore::DeleteKey(ContainerStorageGuard::CollectionKey(name));
    }
}

std::string LocationSaveManager::LocationName() const {
    GameManager* manager = GameManager::Instance();
    if (!manager) return {};
    // The manager's own scene is the location. The section names the scene the
    // scene loader loaded last, which is stale after a load that bypassed it (a
    // start on the command line, a tool): its name would write this scene's
    // objects into another location's record. A scene made in code (no build
    // index) has only the section's name.
    if (const platform::Scene scene = GetGameObject().GetScene(); scene.buildIndex >= 0) return scene.name;
    return manager->Map().CurrentLocation();
}

std::string LocationSaveManager::RecordKey() const {
    GameManager* manager = GameManager::Instance();
    const std::string suffix = manager ? manager->Map().NeighbourName() : std::string();
    // The suffix gives one scene a separate record for each neighbour name. Reading and writing
    // both build their key here, which is what lets a save be found again.
    return SaveKey(LocationName() + suffix);
}

std::string LocationSaveManager::DifficultyName() const {
    GameManager* manager = GameManager::Instance();
    // Without a manager the answer is "None". The spellings are part of the stored location name,
    // so changing one makes names saved earlier compare as different.
    switch (manager ? manager->Map().LocationDifficulty() : Difficulty::None) {
    case Difficulty::Easy: return "Easy";
    case Difficulty::Medium: return "Medium";
    case Difficulty::Hard: return "Hard";
    case Difficulty::None: break;
    }
    return "None";
}

bool LocationSaveManager::HasStoredRecord() const { return !PrefsStore::GetString(RecordKey()).empty(); }

// The forced value wins; a missing manager or name refuses; the home is savable until the first
// quest is completed. This is more than a question: the refusal at the end also clears the dynamic
// location keys, one of which NeedsCorpseRestore reads afterwards.
bool LocationSaveManager::IsLocationSavable() {
    if (ForcedSavable) return *ForcedSavable;
    GameManager* manager = GameManager::Instance();
    if (!manager) return false;
    const std::string name = LocationName();
    if (name.empty()) return false;
    if (name == kHomeLocation) return !FirstQuestCompleted();
    const GameManagerMapController& map = manager->Map();
    // Once the map knows whether the save is new, that alone decides, so a new save refuses even
    // if an old record is stored under the key. Only while it is unknown does the presence of a
    // record count.
    if (map.IsNewSaveSet() ? !map.IsNewSave() : !PrefsStore::GetString(RecordKey()).empty()) return true;
    ClearDynamicLocation();
    return false;
}

bool LocationSaveManager::NeedsCorpseRestore() {
    if (ResetMode != LocationResetMode::AfterMoving) return false;
    // The stored name includes the difficulty: after a save as "ForestEasy", entering the same
    // scene on Hard compares "ForestHard" and counts as a different location.
    return LocationName() + DifficultyName() != PrefsStore::GetString(kDynLocationNameKey);
}

void LocationSaveManager::SaveLocation(const std::string& sceneNameTo) {
    if (!SaveEnabled) return;
    // Before the restore has finished the scene lacks its saved objects, and writing it now would
    // replace the good record with an incomplete one.
    if (!isLoaded_) {
        platform::Log::Error(kNotLoadedError, this);
        return;
    }
    const std::string name = LocationName();
    if (name.empty()) return;
    if (ResetMode == LocationResetMode::AfterMoving) PrefsStore::SetString(kDynLocationNameKey, name + DifficultyName());
    PrefsStore::SetString(RecordKey(), WriteLocationRecord(BuildRecords()));
    // The scene change is requested only after the record is stored, because loading the next
    // scene takes away the objects the record is built from.
    if (!sceneNameTo.empty())
        if (framework::EventManager* bus = InteractableObject::Bus())
            bus->Publish(SceneLoadRequest(sceneNameTo, SceneLoadRequest::Mode::Single));
}

std::vector<SaveObject> LocationSaveManager::BuildRecords() {
    std::vector<SaveObject> records;
    for (const std::string_view tag : GameManagerSceneController::kSaveTags)
        for (platform::GameObject* object : platform::GameObject::FindGameObjectsWithTag(tag)) {
            // An object marked for destruction can still turn up in the tag search; recording it
            // would bring it back on the next restore.
            if (object->IsDestroyFlagged()) continue;
            if (std::optional<SaveObject> record = BuildRecord(*object, std::string(tag))) records.push_back(*record);
        }
    return records;
}

// Gives no value for an object that is to leave no record: an empty container that belongs to a
// character or drops when empty, a saver with DontSave, or state flags that are not savable. The
// type is settled first because name, scale, container and saver depend on it; only the state
// flags at the end replace it.
std::optional<SaveObject> LocationSaveManager::BuildRecord(platform::GameObject& object, const std::string& tag) {
    const std::shared_ptr<ISavedCharacter> character = access_->Character(object);
    const std::shared_ptr<ISavedContainer> container = access_->Container(object);

    SaveObject record;
    // The Enemy tag outranks a container. A container is loot when it is a corpse's or has a
    // character, and otherwise a chest; the Resource tag counts only without one.
    if (tag == "Enemy")
        record.Type = SaveObjectType::Enemy;
    else if (container)
        record.Type = container->IsCorpseContainer() || character ? SaveObjectType::Loot : SaveObjectType::Chest;
    else if (tag == "Resource")
        record.Type = SaveObjectType::Resource;

    // Where a container has a character, the character's object gives the name: loot of
    // "Wolf(Clone)" is recorded as "EnemyLoot\Wolf".
    record.Name = WithoutClone(character && container ? character->CharacterObject().Name() : object.Name());
    if (record.Type == SaveObjectType::Loot) record.Name = std::string(kLootFolder) + record.Name;
    record.Tag = tag;
    const platform::Transform& transform = object.GetTransform();
    record.Position = transform.Position();
    record.Rotation = transform.Rotation();
    // Loot takes its scale from the character too, while position and rotation stay those of the
    // tagged object.
    record.Scale = record.Type == SaveObjectType::Loot && character
                       ? character->CharacterObject().GetTransform().LocalScale()
                       : transform.LocalScale();

    if (std::optional<std::int32_t> tier = access_->Tier(object)) record.Tier = *tier;

    // A living creature's loot waits, hidden and empty, until it dies: it is
    // not the creature's container (an empty one would drop the creature's
    // record, and the loot's corpse name would make the creature a corpse).
    const bool livingCreature = record.Type == SaveObjectType::Enemy && character;
    if (container && !livingCreature && access_->HasContainerInteractable(object)) {
        record.UniqueId = container->UniqueName();
        record.HackPrice = container->HackPrice();
        record.IsDynamic = container->IsDynamic();
        record.IsIntact = container->IsIntact();
        const std::vector<SaveItem> items = container->SavedItems();
        // An ordinary chest that was emptied still gets a record, without items, and ReadContainer
        // then restores it empty.
        if (!items.empty())
            record.Items = WriteSaveItems(items);
        else if (character || container->DropWhenEmpty())
            return std::nullopt;
        record.HackItemCount = container->HackCellCount();
        if (record.HackItemCount > 0) record.HackItems = WriteSaveItems(container->SavedHackItems());
    }

    // The lifetime runs from this save, not from the death, so each further save of the same
    // corpse starts it again. Widening to 64 bits before the multiplication keeps long lifetimes
    // from overflowing.
    if (record.IsCorpse())
        record.ExpiryTime = GameClock::NowStatic() + std::int64_t{CorpseLifetimeMinutes} * kMillisecondsPerMinute;

    // The character's saver comes first and the object's own is the fallback; RestoreObject
    // chooses in the same order, so the data returns to the matching component.
    SaverLoaderObjectBase* source = IsLootWithNpc(record, character) ? character->SaverForSave() : nullptr;
    if (!source) source = object.GetComponent<SaverLoaderObjectBase>();
    if (source) {
        if (source->DontSave) return std::nullopt;
        record.ObjectData = source->GetSaveData();
    }

    if (auto* interactable = object.GetComponent<InteractableObject>()) {
        record.InteractCount = interactable->InteractCount();
        if (ISavedStateFlags* flags = FlagsOf(interactable)) {
            if (!flags->Savable()) return std::nullopt;
            // MatchSceneObject finds a door by this name, so it replaces an id taken from a
            // container above.
            record.UniqueId = flags->UniqueName();
            record.Type = SaveObjectType::Door;
            const SavedStateFlags saved = flags->SavedFlags();
            record.IsOpen = saved.IsOpen;
            record.StateFlag = saved.StateFlag;
        }
    }
    return record;
}

// There are three outcomes, and callers depend on the difference: an empty list when nothing is
// stored, the records, or no value when the text does not read. In RestoreLocation an empty list
// still clears the scene, while no value leaves it untouched.
std::optional<std::vector<SaveObject>> LocationSaveManager::ReadStoredRecord() {
    const std::string key = RecordKey();
    const std::string text = PrefsStore::GetString(key);
    if (text.empty()) return std::vector<SaveObject>{};
    try {
        return ReadLocationRecord(text);
    } catch (const std::exception& error) {
        const std::string side = PrefsStore::KeepUnreadable(key, text);
        platform::Log::Error("[LocationSaveManager] The record under \"" + key + "\" does not read (" + error.what() +
                                 "); kept under \"" + side + "\", the scene stays as built",
                             this);
        return std::nullopt;
    }
}

// Prepares the scene for the replay: static containers and interactables with state flags are kept
// for matching, and every other object under the save tags is destroyed, because its record
// creates it again. An object without a record therefore does not come back.
void LocationSaveManager::CollectSceneObjects() {
    sceneContainers_.clear();
    sceneInteractables_.clear();
    for (const std::string_view tag : GameManagerSceneController::kSaveTags)
        for (platform::GameObject* object : platform::GameObject::FindGameObjectsWithTag(tag)) {
            if (object->IsDestroyFlagged()) continue;
            // A living creature goes (its record makes it again), whatever its
            // hidden loot holds.
            const bool livingCreature = tag == "Enemy" && access_->Character(*object);
            if (std::shared_ptr<ISavedContainer> container = livingCreature ? nullptr : access_->Container(*object);
                container && !container->IsDynamic()) {
                // Emptied at once, so a container that no record claims stays empty instead of
                // offering the scene's original items again.
                container->RestoreItems(container->CellCount(), {});
                sceneContainers_.push_back({object, std::move(container)});
                continue;
            }
            auto* interactable = object->GetComponent<InteractableObject>();
            if (FlagsOf(interactable)) {
                sceneInteractables_.emplace_back(interactable);
                continue;
            }
            platform::Destroy(*object);
        }
}

void LocationSaveManager::RestoreLocation() {
    std::optional<std::vector<SaveObject>> records = ReadStoredRecord();
    if (records) {
        // Must wait until the record has been read, since it destroys the objects that the record
        // is to replace.
        CollectSceneObjects();
        for (const SaveObject& record : *records) {
            // Each record has its own handler, so one that fails costs one object and the rest are
            // still restored.
            try {
                RestoreObject(record);
            } catch (const std::exception& error) {
                platform::Log::Error("[LocationSaveManager] Could not restore \"" + record.Name + "\": " + error.what(),
                                     this);
            }
        }
        SettleRagdolls();
    }
    isLoaded_ = true;
}

// Adds corpses to the scene as it was built. CollectSceneObjects is not called, so nothing is
// removed and no scene containers are gathered for matching.
void LocationSaveManager::RestoreCorpses() {
    std::optional<std::vector<SaveObject>> records = ReadStoredRecord();
    if (!records) return;
    for (const SaveObject& record : *records) {
        if (!record.IsCorpse()) continue;
        try {
            RestoreObject(record);
        } catch (const std::exception& error) {
            platform::Log::Error("[LocationSaveManager] Could not restore \"" + record.Name + "\": " + error.what(),
                                 this);
        }
    }
    // RestoreObject may have queued ragdolls; they are dropped here without any physics steps.
    settling_.clear();
}

// Doors are looked up among the kept interactables, all other types among the kept containers, and
// the first living object with the same unique name wins. The result of FlagsOf needs no test
// because CollectSceneObjects keeps only interactables that have flags.
platform::GameObject* LocationSaveManager::MatchSceneObject(const SaveObject& record) {
    if (record.Type == SaveObjectType::Door) {
        for (const auto& entry : sceneInteractables_)
            if (InteractableObject* interactable = entry.Get())
                if (FlagsOf(interactable)->UniqueName() == record.UniqueId) return &interactable->GetGameObject();
    } else {
        for (const SceneContainer& entry : sceneContainers_)
            if (platform::GameObject* object = entry.object.Get())
                if (entry.container->UniqueName() == record.UniqueId) return object;
    }
    return nullptr;
}

// The template may be a prefab or a scene object, and the copy goes under the transform found for
// the record's tag. The result is null when there is no template or it is of neither kind, and
// RestoreObject then skips the record.
platform::GameObject* LocationSaveManager::CreateFromTemplate(const SaveObject& record) {
    platform::Object* found = FindLocationTemplate(record, *access_);
    if (!found) return nullptr;
    platform::Transform* parent = GameManagerSceneController::FindTaggedTransform(record.Tag);
    platform::GameObject* made = nullptr;
    if (auto* prefab = dynamic_cast<platform::Prefab*>(found))
        made = platform::Instantiate(*prefab, record.Position, record.Rotation, parent);
    else if (auto* original = dynamic_cast<platform::GameObject*>(found))
        made = &platform::Instantiate(*original, record.Position, record.Rotation, parent);
    // Scene templates are kept inactive; what they make is part of the location.
    if (made && !made->ActiveSelf()) made->SetActive(true);
    return made;
}

void LocationSaveManager::RestoreObject(const SaveObject& record) {
    if (!IsInZone(ZoneSize, record.Position.x, record.Position.z)) return;
    // Static doors, and static chests unless RecreateChests is set, have to stand in the scene
    // already and are only looked up. Everything else may be created, including a dynamic chest.
    const bool matched =
        !record.IsDynamic && (record.Type == SaveObjectType::Door || (record.Type == SaveObjectType::Chest && !RecreateChests));
    platform::GameObject* object = nullptr;
    if (matched) {
        // An empty id does not tell one object from another, so matching by it could fill the
        // wrong one.
        if (record.UniqueId.empty()) return;
        object = MatchSceneObject(record);
        if (!object) {
            platform::Log::Error("Cant Load Static " + record.Name, this);
            return;
        }
    } else {
        // A loot pile the scene places itself is kept (emptied) among the
        // scene's containers: it takes its loot back instead of a copy being
        // made beside it.
        if (record.Type == SaveObjectType::Loot && !record.IsDynamic && !record.UniqueId.empty())
            object = MatchSceneObject(record);
        if (!object) object = CreateFromTemplate(record);
        if (!object) return;
    }
    // Loading the saved data can destroy the object; this weak reference is tested after that
    // step, before the object is used again.
    const platform::WeakRef<platform::GameObject> alive(object);

    const std::shared_ptr<ISavedCharacter> character = access_->Character(*object);
    const bool lootWithNpc = IsLootWithNpc(record, character);
    platform::GameObject* containerHolder = object;
    // The loot of an NPC may sit on an object of its own, which then receives the items in place
    // of the character's object.
    if (lootWithNpc && character->LootObject()) containerHolder = character->LootObject();
    // A living creature keeps the loot its template gives it (see BuildRecord).
    const bool livingCreature = record.Type == SaveObjectType::Enemy && character;
    if (std::shared_ptr<ISavedContainer> container = livingCreature ? nullptr : access_->Container(*containerHolder))
        ReadContainer(record, *container);

    // A tier of -1 means that none was recorded, and the object keeps the one it has.
    if (record.Tier != -1) access_->ApplyTier(*object, record.Tier);

    if (auto* interactable = object->GetComponent<InteractableObject>()) {
        if (ISavedStateFlags* flags = FlagsOf(interactable)) flags->ApplySavedFlags({record.IsOpen, record.StateFlag});
        interactable->SetInteractCount(record.InteractCount);
    }

    if (!record.ObjectData.empty()) {
        SaverLoaderObjectBase* saver = lootWithNpc ? character->SaverForLoad() : nullptr;
        if (!saver) saver = object->GetComponent<SaverLoaderObjectBase>();
        if (saver) saver->LoadData(record.ObjectData);
    }
    if (!alive.Get()) return;

    if (lootWithNpc) {
        character->TurnIntoCorpse();
        // Only queued here: SettleRagdolls simulates all the ragdolls together once every record
        // has been replayed.
        if (character->Ragdoll()) settling_.push_back({alive, character});
    }

    if (record.IsCorpse()) {
        // The comparison is strict: with an expiry of 5000 the corpse still stays at 5000 and goes
        // at 5001. An expired corpse is built first and then destroyed, so the settling queue can
        // hold objects already marked for destruction.
        if (record.ExpiryTime < GameClock::NowStatic())
            platform::Destroy(*object);
        else if (character && character->Ragdoll())
            character->Ragdoll()->Freeze();
    }
}

void LocationSaveManager::ReadContainer(const SaveObject& record, ISavedContainer& container) {
    container.SetUniqueName(record.UniqueId);
    container.SetIntact(record.IsIntact);
    container.SetHackPrice(record.HackPrice);
    // The mark is only ever switched on; a record that is not dynamic leaves the container's own
    // setting alone.
    if (record.IsDynamic) container.SetDynamic(true);
    if (!record.Items.empty()) {
        const std::vector<SaveItem> items = CellsInRange(ReadSaveItems(record.Items), record.UniqueId);
        container.RestoreItems(CellsFor(container.CellCount(), items), items);
    } else {
        // A record without items still overwrites the contents, so goods that came with the
        // template or the scene do not reappear.
        container.RestoreItems(container.CellCount(), {});
    }
    // The size starts from the saved count, not from the container: a count of 4 without items
    // restores 4 empty hack cells, and a count of 0 leaves the hack cells untouched.
    if (record.HackItemCount >= 1) {
        const std::vector<SaveItem> hack =
            record.HackItems.empty() ? std::vector<SaveItem>{} : CellsInRange(ReadSaveItems(record.HackItems), record.UniqueId);
        container.RestoreHackItems(CellsFor(record.HackItemCount, hack), hack);
    }
}

void LocationSaveManager::SettleRagdolls() {
    if (settling_.empty()) return;
    // The queue is emptied before any step runs, so a failure below leaves no stale entries for a
    // later call.
    std::vector<Settling> settling = std::move(settling_);
    settling_.clear();
    // Declared before physics and time are switched, so its destructor undoes both on each way
    // out.
    TimeRestorer restorer;
    // With automatic simulation off and time paused, only the loop below moves the bodies:
    // kSettleSteps steps of kSettleStep each pass within this one call.
    platform::Physics::SetAutoSimulation(false);
    TimeScaleController::Paused();
    try {
        for (int step = 0; step < kSettleSteps; ++step) SettleStep(kSettleStep);
        // Joints and bodies go only after the last step, when the corpses have taken their pose;
        // those that expired during the restore are passed over.
        for (const Settling& entry : settling)
            if (platform::GameObject* object = entry.object.Get(); object && !object->IsDestroyFlagged())
                if (ISavedRagdoll* ragdoll = entry.character->Ragdoll()) ragdoll->RemoveJointsAndBodies();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("[LocationSaveManager] Settling the restored corpses failed: ") + error.what(),
                             this);
    }
}

} // namespace game
