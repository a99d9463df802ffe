/*
 * Moves agreed quests to Success as the game's reports arrive, and turns on what the first agreed
 * quest asks for. Each report walks the whole list and picks quests by status and type, and for
 * kills, loot and visits also by place. Item quests compare a counter per target, others a single
 * counter or a fact checked on the spot. Item grants come in over the event bus between Awake and
 * Release. Going on from Success takes a call to ScheduleNextIfDone, whose routine changes the
 * status after a delay.
 */
#include "game/locations/quests/MiaQuests.h"

#include <algorithm>
#include <typeinfo>

#include "game/core/EnemyTemplateRegistry.h"
#include "framework/core/ArchitectureCore.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/locations/pickups/HintedPickups.h"
#include "game/locations/quests/TutorialFlagHolder.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/spawn/SpawnController.h"
#include "game/locations/spawn/SpawnTemplate.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/CharacterMovementController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "framework/events/EventManager.h"
#include "platform/codec/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

bool IsAgree(const MiaQuest& quest) { return quest.status == MiaQuestStatus::Agree; }

// Names are compared whole and with their case. Kill_All is judged by a head count in
// OnEnemyKilled instead, and its floor variants get false here.
bool IsKillOf(MiaQuestType type, const std::string& enemyName) {
    return (type == MiaQuestType::Kill_Bloodless && enemyName == "Bloodless") ||
           (type == MiaQuestType::Kill_Zikhtel && enemyName == "Zikhtel") ||
           (type == MiaQuestType::Kill_turrel && enemyName == "Turret");
}

// The section is asked for before Map() is called, so callers get null both without a manager and
// without a map section.
GameManagerMapController* MapSection() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->HasSection(typeid(GameManagerMapController)) ? &manager->Map() : nullptr;
}

// Deletes the world map's keys of one event location, so the map treats it as new.
void ResetMapLocationKeys(const std::string& nameArea) {
    // The area name follows the prefix with no separator: "Plane crash" gives "SecondsTimerPlane
    // crash". A name that differs in one letter or in case would leave the old keys in place.
    for (const char* key : {"SecondsTimer", "ActiveLockSave", "LiveTimeLock", "TwentyHoursLocation", "Position",
                            "OnceSaveTime"})
        PrefsStore::DeleteKey(std::string(key) + nameArea);
}

void SpawnMapEvent(const std::string& nameArea, std::int32_t timeLock) {
    // The keys go first, and they go even when no map section exists; in that case only the time
    // lock is left out.
    ResetMapLocationKeys(nameArea);
    if (GameManagerMapController* map = MapSection())
        map->SetRandomTimeLock(timeLock);
    else
        platform::Log::Error("MiaQuests: no map section to set the map event's time lock for " + nameArea);
}

} // namespace

platform::WeakRef<MiaQuests> MiaQuests::instance_;

MiaQuests::~MiaQuests() { Release(); }

MiaQuests* MiaQuests::Instance() { return instance_.Get(); }

// Runs from OnDestroy and again from the destructor, so it has to bear repetition: the second run
// finds core_ empty and skips the unsubscribe.
void MiaQuests::Release() {
    // A chain that woke later may hold the slot by now. Only the current holder clears it, or a
    // replaced chain would take its successor down with it.
    if (instance_.Get() == this) instance_.Reset();
    // The core is held weakly because it may be destroyed before the chain; then there is no bus
    // left to unsubscribe from.
    if (framework::ArchitectureCore* core = core_.Get())
        if (framework::EventManager* bus = core->GetEventManager()) bus->Unsubscribe<ItemEventRecord>(this, &MiaQuests::OnItemsGranted);
    core_.Reset();
}

void MiaQuests::OnItemsGranted(const ItemEventRecord& /*record*/) { RecountCollectQuests(); }

void MiaQuests::OnDestroy() { Release(); }

void MiaQuests::Awake() {
    // Without a game manager the chain stays inert.
    if (!GameManager::Instance()) return;
    if (MiaQuests* previous = instance_.Get(); previous && previous != this)
        platform::Log::Warning("MiaQuests: a second chain in the scene replaces " + previous->GetGameObject().Name(), this);
    instance_ = this;
    if (framework::ArchitectureCore* core = framework::ArchitectureCore::Instance(); core && core->GetEventManager()) {
        core->GetEventManager()->Subscribe<ItemEventRecord>(this, &MiaQuests::OnItemsGranted);
        // Kept only once subscribed, so Release goes back to this very core and not to whatever
        // Instance() returns by then.
        core_ = core;
    }
    // Read after the slot and the subscription are set: a chain that is switched off is still
    // Instance() and still hears item grants, and only the stored progress is not applied.
    questsOn = PrefsX::GetBool(kOnKey, true);
    if (!questsOn) return;
    const std::string stored = PrefsStore::GetString(kProgressKey, "");
    if (stored.empty()) return;
    if (LoadProgress(stored)) platform::Log::Info("MiaQuests: stored progress applied to " +
                                                      std::to_string(quests.size()) + " quests", this);
}

int MiaQuests::CountAgreed() const { return static_cast<int>(std::count_if(quests.begin(), quests.end(), IsAgree)); }

// The result is a position in the list, not the quest's own index field, which MoveOnAfterDelay
// matches by. The two must not be mixed.
int MiaQuests::FindIndexByStatus(MiaQuestStatus status) const {
    for (std::size_t i = 0; i < quests.size(); ++i)
        if (quests[i].status == status) return static_cast<int>(i);
    return -1;
}

// With emptyMatches, an unnamed scene passes before the map is looked at, so such a quest counts
// anywhere and at any difficulty. Otherwise scene and difficulty must both be equal, and without a
// map section nothing matches.
bool MiaQuests::LocationMatches(const MiaQuest& quest, bool emptyMatches) const {
    if (emptyMatches && quest.location.scene.empty()) return true;
    const GameManagerMapController* map = MapSection();
    return map && quest.location.scene == map->CurrentLocation() && quest.location.difficulty == map->LocationDifficulty();
}

// Answers -1 when there are no location settings and the number is unknown, 0 when they exist and
// nobody is left alive. OnEnemyKilled depends on that difference.
int MiaQuests::CountLiveEnemyCreatures() const {
    const LocationSettings* settings = LocationSettings::Instance();
    if (!settings) return -1;
    int live = 0;
    for (const auto& entry : settings->Enemies()) {
        const BaseCharacterController* enemy = entry.Get();
        // Entries that are gone, are not enemy creatures or have no movement controller are left
        // out of the count, just like dead ones.
        const CharacterMovementController* movement = enemy && enemy->IsEnemyCreature() ? enemy->MovementController() : nullptr;
        if (movement && movement->State() != CharacterState::Dead) ++live;
    }
    return live;
}

void MiaQuests::OnEnemyKilled(const std::string& enemyName) {
    for (MiaQuest& quest : quests) {
        if (!IsAgree(quest)) continue;
        if (quest.type == MiaQuestType::Kill_All) {
            // Kill_All needs its exact place; the empty scene that lets the kill counts below
            // match anywhere gives no such pass here.
            if (!LocationMatches(quest, false)) continue;
            // The living are counted afresh, so the victim must already be in the Dead state when
            // the kill is reported. If the last enemy were not, live would be 1 and the quest
            // would stay agreed until another report.
            const int live = CountLiveEnemyCreatures();
            if (live < 0) continue;
            platform::Log::Info("Quest killall CountEnemyLive " + std::to_string(live), this);
            if (live == 0) quest.status = MiaQuestStatus::Success;
        } else if (IsKillOf(quest.type, enemyName) && LocationMatches(quest, true)) {
            // With count 3 the first two kills leave the quest agreed and the third sets Success;
            // with count 0 the first kill already does.
            quest.CountOne();
        }
    }
}

void MiaQuests::OnItemAdded(std::uint32_t itemId, std::int32_t countAdd) {
    for (MiaQuest& quest : quests) {
        if (!quest.HasItems()) continue;
        if (quest.type != MiaQuestType::Pickup && quest.type != MiaQuestType::Craft &&
            quest.type != MiaQuestType::CraftInPlant)
            continue;
        // A Craft quest still at None collects too. Finishing it this early gives CompletedBefore,
        // which ScheduleNextIfDone later turns into Completed instead of NextQuest. Pickup and
        // CraftInPlant quests collect only once agreed.
        const bool craftBefore = quest.type == MiaQuestType::Craft && quest.status == MiaQuestStatus::None;
        if (!IsAgree(quest) && !craftBefore) continue;
        // The sign is tested before the cast, as an unset id of -1 would become 4294967295. Two
        // targets with the same id each receive the full amount.
        for (ItemMiaQuest& target : *quest.items)
            if (target.itemId >= 0 && static_cast<std::uint32_t>(target.itemId) == itemId) target.countFact += countAdd;
        // Checked after any added item, not just a target's, so a quest with an empty list or with
        // targets below one unit is done at the first report.
        if (quest.ItemsReached()) quest.status = craftBefore ? MiaQuestStatus::CompletedBefore : MiaQuestStatus::Success;
    }
    // The loop above skips ItemsInInventory quests; they are brought up to date here from what the
    // inventory holds.
    RecountCollectQuests();
}

// Counts are replaced, not added to, so repeated calls do no harm and a count can fall when items
// are used up. A quest that has reached Success is no longer agreed and is not taken back.
void MiaQuests::RecountCollectQuests() {
    InventoryManager* inventory = InventoryManager::Current();
    for (MiaQuest& quest : quests) {
        if (!IsAgree(quest) || quest.type != MiaQuestType::ItemsInInventory || !quest.HasItems()) continue;
        // Without an inventory the previous counts stand and are still compared below. A negative
        // item id counts as 0 and is never cast to an unsigned id.
        if (inventory)
            for (ItemMiaQuest& target : *quest.items)
                target.countFact = target.itemId < 0 ? 0
                    : static_cast<std::int32_t>(inventory->GetItemCount(static_cast<std::uint32_t>(target.itemId), false));
        if (quest.ItemsReached()) quest.status = MiaQuestStatus::Success;
    }
}

// The inventory is reread whatever type is passed; AddProgressOnly does the same count without
// that step.
void MiaQuests::AddProgress(MiaQuestType type) {
    AddProgressOnly(type);
    RecountCollectQuests();
}

// No place is checked, so a quest that names a scene also counts here when the event happens
// elsewhere.
void MiaQuests::AddProgressOnly(MiaQuestType type) {
    for (MiaQuest& quest : quests)
        if (IsAgree(quest) && quest.type == type) quest.CountOne();
}

void MiaQuests::CountLootedContainer() {
    for (MiaQuest& quest : quests)
        if (IsAgree(quest) && quest.type == MiaQuestType::LootContainers && LocationMatches(quest, true)) quest.CountOne();
}

// The map must already report the visited place and its difficulty when this is called. One visit
// is enough; the quest's count is not consulted.
void MiaQuests::OnLocationVisited() {
    for (MiaQuest& quest : quests)
        if (IsAgree(quest) && quest.type == MiaQuestType::VisitArea && LocationMatches(quest, false))
            quest.status = MiaQuestStatus::Success;
}

// A Craft quest whose first target is item 218 or 283 can also be finished by a placed radio item,
// besides the counting in OnItemAdded. Only the first target is looked at: 218 in second place has
// no effect here.
void MiaQuests::CheckBuildQuests(const BuiltFacts& built) {
    const std::vector<std::uint32_t> radio(radioItemIds.begin(), radioItemIds.end());
    // hasBuiltAny may be left unset, and calling an empty std::function throws; an unset test
    // counts as nothing built.
    const auto radioBuilt = [&] { return built.hasBuiltAny && built.hasBuiltAny(radio); };
    for (MiaQuest& quest : quests) {
        if (!IsAgree(quest)) continue;
        bool done = false;
        // Both limits must be passed: 4 floors with 8 constructions finish the quest, 3 floors
        // with 20 constructions do not.
        if (quest.type == MiaQuestType::Building)
            done = built.floors > 3 && built.constructions > 7;
        else if (quest.type == MiaQuestType::BuildingRadio)
            done = radioBuilt();
        else if (quest.type == MiaQuestType::Craft && quest.items && !quest.items->empty() &&
                 ((*quest.items)[0].itemId == 218 || (*quest.items)[0].itemId == 283))
            done = radioBuilt();
        if (done) quest.status = MiaQuestStatus::Success;
    }
}

void MiaQuests::CheckMail() {
    for (MiaQuest& quest : quests)
        if (IsAgree(quest) && quest.type == MiaQuestType::CheckMail) quest.status = MiaQuestStatus::Success;
}

// currentQuestIndex is a list position, and its default of -1 falls out at the range test. The
// quest's earlier status is not looked at.
void MiaQuests::CompleteCurrent() {
    if (currentQuestIndex < 0 || currentQuestIndex >= static_cast<std::int32_t>(quests.size())) return;
    quests[static_cast<std::size_t>(currentQuestIndex)].status = MiaQuestStatus::Success;
}

void MiaQuests::ScheduleNextIfDone(MiaQuestStatus done) {
    MiaQuestStatus next;
    if (done == MiaQuestStatus::Success)
        next = MiaQuestStatus::NextQuest;
    else if (done == MiaQuestStatus::CompletedBefore)
        next = MiaQuestStatus::Completed;
    else {
        platform::Log::Error("MiaQuests: ScheduleNextIfDone was given " +
                                 std::string(platform::EnumNames<MiaQuestStatus>::Name(done).value_or("an unknown status")) +
                                 ", which is not a finished state; nothing is scheduled",
                             this);
        // next has no value on this path, so the function must leave before the loop below.
        return;
    }
    // Every matching quest gets its own routine. A second call within the delay starts further
    // ones, but the first to wake changes the status and the others then find nothing to move.
    for (const MiaQuest& quest : quests)
        if (quest.status == done) StartRoutine(MoveOnAfterDelay(quest.index, done, next));
}

// The arguments are values because the routine outlives the loop that started it; a reference to
// the quest would dangle once the list is replaced.
platform::Routine MiaQuests::MoveOnAfterDelay(std::int32_t questIndex, MiaQuestStatus done, MiaQuestStatus next) {
    const platform::WeakRef<MiaQuests> self(this);
    co_await platform::WaitSeconds(kNextStepDelaySeconds);
    // The chain may be destroyed during the wait, so this test must come before any member is
    // read.
    if (!self.Get()) co_return;
    // By the quest's own index: the list may have been reloaded while waiting.
    for (MiaQuest& quest : quests)
        if (quest.index == questIndex && quest.status == done) {
            quest.status = next;
            platform::Log::Info("MiaQuests: quest " + std::to_string(questIndex) + " moves on to " +
                                    std::string(platform::EnumNames<MiaQuestStatus>::Name(next).value_or("?")),
                                this);
        }
}

// The first skillbar item is compared by its id in addition to the inventory count. Without an
// inventory, or with an empty id list, the answer is false.
bool MiaQuests::HasAnyItem(const std::vector<std::uint32_t>& itemIds) const {
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory) return false;
    const InventoryItemBase* first = inventory->GetFirstSkillbarItem();
    for (std::uint32_t id : itemIds) {
        if (inventory->GetItemCount(id, false) > 0) return true;
        if (first && first->ID() == id) return true;
    }
    return false;
}

void MiaQuests::ResetEndIndex() { PrefsStore::SetInt(kEndIndexKey, -1); }

// Only the two hint actions have markers. Other actions change nothing, which lets UndoKeyAction
// pass on whatever action the quest has.
void MiaQuests::SetHintMarkers(MiaQuestKeyAction action, bool shown) {
    const auto show = [shown](HintedPickup& pickup) {
        if (platform::GameObject* marker = pickup.hintMarker.Get()) marker->SetActive(shown);
    };
    if (action == MiaQuestKeyAction::HintWoodStone) {
        // Reaches the pickups found at this moment; ones created later are not switched by this
        // call.
        for (PineLogPickUpObject* log : platform::FindObjectsOfType<PineLogPickUpObject>()) show(*log);
        for (StonePickUpObject* stone : platform::FindObjectsOfType<StonePickUpObject>()) show(*stone);
    } else if (action == MiaQuestKeyAction::HintYucca) {
        for (YuccaObject* yucca : platform::FindObjectsOfType<YuccaObject>()) show(*yucca);
    }
}

void MiaQuests::ApplyKeyAction() {
    // Only the first agreed quest in list order acts, whatever currentQuestIndex says. Calling
    // this again repeats its action, so SpawnWalker would send three more walkers.
    const int at = FindIndexByStatus(MiaQuestStatus::Agree);
    if (at < 0) return;
    const MiaQuestKeyAction action = quests[static_cast<std::size_t>(at)].keyAction;
    switch (action) {
    case MiaQuestKeyAction::SpawnWalker:
        SpawnWalkers();
        break;
    case MiaQuestKeyAction::HintWoodStone: {
        PrefsX::SetBool("HintTwo", false);
        // The player holds a live flag besides the stored one, so both are cleared.
        if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
            player->autoHintGiven = false;
        else
            platform::Log::Warning("MiaQuests: no player; its own automatic-hint flag is left as it was", this);
        PrefsX::SetBool("Hint_Auto", false);
        framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
        framework::EventManager* bus = core ? core->GetEventManager() : nullptr;
        if (bus) bus->Publish(MessageEvent(platform::LocalizationManager::GetTranslation(kPickupHintMessage)));
        SetHintMarkers(action, true);
        break;
    }
    case MiaQuestKeyAction::LookMail:
        PrefsX::SetBool("Hint_Mail", false);
        break;
    case MiaQuestKeyAction::HintYucca:
        PrefsX::SetBool("HintYucca", false);
        // Items already carried may finish the quest right here. The action was copied beforehand,
        // so the markers go on either way.
        RecountCollectQuests();
        SetHintMarkers(action, true);
        break;
    case MiaQuestKeyAction::CraftAxe:
        PrefsX::SetBool("Hint_FirstCraft_AxePickaxe", false);
        break;
    case MiaQuestKeyAction::HintBuilding:
        // The stored flag rules the holder's next Start, while its field rules the current
        // session; both are cleared so the tutorial goes off now and stays off.
        PrefsX::SetBool("Tutorial", false);
        if (TutorialFlagHolder* holder = TutorialFlagHolder::Instance())
            holder->tutorialOn = false;
        else
            platform::Log::Error("MiaQuests: no TutorialFlagHolder in the scene; the home screen's tutorial stays on", this);
        PrefsX::SetBool("Hint_Building", false);
        break;
    case MiaQuestKeyAction::SpawnHumanitarianAid:
        SpawnMapEvent("Humanitarian aid", 0);
        break;
    case MiaQuestKeyAction::SpawnPlaneCrash:
        SpawnMapEvent("Plane crash", 1);
        break;
    case MiaQuestKeyAction::SpawnCarAccident:
        SpawnMapEvent("Car accident", 2);
        break;
    case MiaQuestKeyAction::SpawnVendor:
        SpawnMapEvent("VENDOR", 3);
        break;
    default:
        break;
    }
}

// Works on the quest at currentQuestIndex, not on the first agreed one as ApplyKeyAction does.
// Only markers are taken back; cleared flags, map events and walkers remain.
void MiaQuests::UndoKeyAction() {
    if (currentQuestIndex < 0 || currentQuestIndex >= static_cast<std::int32_t>(quests.size())) return;
    SetHintMarkers(quests[static_cast<std::size_t>(currentQuestIndex)].keyAction, false);
}

platform::Vector3 MiaQuests::FarthestFreeCell(const platform::Vector3& marker, const platform::Vector3& player,
                                              const std::function<bool(const platform::Vector3&)>& isFree) {
    // Needed besides the distance: if the only free cell were the player's own spot, its distance
    // of 0 would not beat the starting 0 and the cell would be lost.
    bool found = false;
    platform::Vector3 kept(0, marker.y, 0);
    float keptDistance = 0;
    // With the marker at (0, 0, 0), the player at (5, 0, 0) and all cells free, the first cell
    // (-2, 0, -2) scores 49 + 4 = 53. The cell (-2, 0, 2) only ties, so the first one is kept.
    for (int x = -2; x <= 2; ++x)
        for (int z = -2; z <= 2; ++z) {
            const platform::Vector3 cell(marker.x + static_cast<float>(x), marker.y, marker.z + static_cast<float>(z));
            if (!isFree(cell)) continue;
            const float distance = (cell - player).SqrMagnitude();
            // A later cell replaces the kept one only when strictly farther.
            if (!found || distance > keptDistance) {
                kept = cell;
                keptDistance = distance;
                found = true;
            }
        }
    return kept;
}

// Everything is looked up before the first walker is made, so a missing piece means no ambush at
// all and not half of one.
void MiaQuests::SpawnWalkers() {
    SpawnController* controller = platform::FindObjectOfType<SpawnController>();
    platform::GameObject* marker = platform::GameObject::Find(kWalkerMarker);
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    // Each is part of the scene: without it the ambush is skipped, named in the log.
    if (!controller) return platform::Log::Error("MiaQuests: no LocationController in the scene; no walkers", this);
    if (!marker) return platform::Log::Error(std::string("MiaQuests: no ") + kWalkerMarker + " object; no walkers", this);
    if (!player) return platform::Log::Error("MiaQuests: no player; no walkers", this);
    const platform::Vector3 at =
        FarthestFreeCell(marker->GetTransform().Position(), player->GetTransform().Position(),
                         [controller](const platform::Vector3& cell) { return controller->IsFreeSpot(cell); });
    EnemyTemplateRegistry* registry = EnemyTemplateRegistry::Instance();
    platform::Object* original = registry ? registry->Load(walkerTemplate) : nullptr;
    if (!original) return platform::Log::Error("MiaQuests: no walker template " + walkerTemplate, this);
    // Only the first spot was tested as free; the others are fixed offsets from it. From (10, 0,
    // 10) the walkers stand at (10, 0, 10), (7, 0, 13) and (13, 0, 7).
    for (const platform::Vector3& offset : {platform::Vector3(0, 0, 0), platform::Vector3(-3, 0, 3), platform::Vector3(3, 0, -3)})
        InstantiateSpawnTemplate(*original, at + offset, platform::Quaternion::Identity(), nullptr);
    platform::Log::Info("MiaQuests: three walkers sent from " + marker->Name(), this);
}

} // namespace game
