// The raiders' jobs among the quest slots: handing out a batch by reputation,
// counting kills, crafts, hand-ins and adventurer quests, and what follows
// when a batch is done.
#include <algorithm>

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "game/core/GameClock.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/InventoryManager.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/CharacterMovementController.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/slots/Quest.h"
#include "game/progression/raiders/IRaiderDialog.h"
#include "platform/engine/SceneManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {

// CheckRaidersDone hands this to SetRaiderStatus when a batch ends, while ResetRaiderQuests hands
// over the one below, so the raider section can tell the two cases apart.
constexpr std::int32_t kRaidersDoneStatus = 20;
constexpr std::int32_t kRaidersResetStatus = 70;

// Events are dropped silently when there is no architecture core or it has no event manager, so
// slot changes must not depend on a listener having run.
void Publish(const framework::IEvent& event) {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    if (framework::EventManager* bus = core ? core->GetEventManager() : nullptr) bus->Publish(event);
}

// The two jobs that follow a finished batch. CheckRaidersDone leaves them out of its counts, since
// a running one would otherwise keep the next batch from being seen as done.
bool IsService(QuestSlotType type) { return type == QuestSlotType::GetCoordinates || type == QuestSlotType::ShareLoot; }

} // namespace

// Builds the name a job carries in its status events, from the type and whatever tells jobs of
// that type apart. It is not the index key the preferences use, and a start and its completion
// match because type, item, place and count stay the same between them.
std::string Quest::GetQuestKey(const QuestTask& slot) {
    const std::string type = QuestSlotTypeName(slot.type);
    switch (slot.type) {
    case QuestSlotType::TakeItem:
    case QuestSlotType::Craft:
        // The count is part of the name because two jobs may ask for the same item: a craft of
        // item 22 five times gives "Craft_22_5". A slot without an item gets -1 in that place.
        return type + "_" + std::to_string(slot.item ? slot.item->item : -1) + "_" + std::to_string(slot.count);
    case QuestSlotType::Kill_All:
        // Scene and difficulty are both needed, as one scene is listed at several difficulties,
        // for example "Kill_All_Level03_Hard".
        return type + "_" + (slot.location ? slot.location->scene : "") + "_" +
               LocationDifficultyName(slot.location ? slot.location->difficulty : Difficulty::None);
    case QuestSlotType::GetCoordinates:
    case QuestSlotType::ShareLoot:
        return type;
    default:
        return type + "_" + std::to_string(slot.count);
    }
}

// Without a game manager no batch is handed out. A missing currency section counts as reputation 0
// and so leads to the mixed batch below.
void Quest::SetupQuests() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    const std::int32_t reputation =
        manager->HasSection(typeid(GameManagerCurrencyController)) ? manager->Currency().Reputation() : 0;
    if (reputation > 9) {
        // One draw is compared with both limits, so a single group is chosen: 0.5 fails the first
        // test, passes the second and starts two Yellow jobs.
        const float draw = platform::Random::Value();
        if (draw < 0.33f)
            StartRaiderQuestsOfGroup(QuestSlotGroup::Red, 1);
        else if (draw < 0.66f)
            StartRaiderQuestsOfGroup(QuestSlotGroup::Yellow, 2);
        else
            StartRaiderQuestsOfGroup(QuestSlotGroup::Green, 3);
    } else {
        // Up to reputation 9 the batch mixes all three groups, five jobs in total if no group runs
        // out of candidates.
        StartRaiderQuestsOfGroup(QuestSlotGroup::Red, 1);
        StartRaiderQuestsOfGroup(QuestSlotGroup::Yellow, 1);
        StartRaiderQuestsOfGroup(QuestSlotGroup::Green, 3);
    }
}

// Walks the list and subtracts each weight from a share of the total until the rest falls inside
// an entry. With weights 50, 40 and 30 and a draw of 0.5, left starts at 60; the first entry does
// not exceed it and leaves 10, and 40 exceeds 10, so the second index is returned.
std::optional<int> Quest::PickWeighted(const std::vector<IndexChance>& chances, float draw) {
    if (chances.empty()) return std::nullopt;
    float total = 0;
    for (const IndexChance& chance : chances) total += chance.probabilityWeight;
    float left = total * draw;
    for (const IndexChance& chance : chances) {
        if (chance.probabilityWeight > left) return chance.index;
        left -= chance.probabilityWeight;
    }
    // Reached when no weight exceeds the rest, as with a draw of exactly 1, float rounding or
    // weights that are all zero. The last entry is then taken, so a list with entries yields an
    // index.
    return chances.back().index;
}

// Collects the group's usable slots once and then draws from that list without putting a slot
// back. The service jobs carry the group None, so a draw for Red, Yellow or Green cannot pick
// them.
void Quest::StartRaiderQuestsOfGroup(QuestSlotGroup group, int countQuests) {
    std::vector<IndexChance> candidates;
    for (int i = kAdventurerSlots; i < static_cast<int>(slots_.size()); ++i) {
        const QuestTask& slot = slots_[static_cast<std::size_t>(i)];
        if (!IsInert(i) && slot.stater == QuestSlotStater::Raiders && slot.group == group)
            candidates.push_back({i, static_cast<float>(slot.weight)});
    }
    // A group that runs out ends the draw: nothing outside it is started.
    for (int n = 0; n < countQuests; ++n) {
        const std::optional<int> picked = PickWeighted(candidates, platform::Random::Value());
        if (!picked) break;
        StartQuest(*picked);
        Publish(QuestStatusEvent(GetQuestKey(slots_[static_cast<std::size_t>(*picked)]), QuestType::Raiders,
                                 QuestEventStatus::Started));
        // The drawn slot leaves the list, so one batch cannot start it twice, and the weights of
        // the others are shared out anew on the next draw.
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [&](const IndexChance& chance) { return chance.index == *picked; }),
                         candidates.end());
    }
}

// The common end of every raider job, whichever way it was fulfilled. The slot must be Success
// before CheckRaidersDone counts it, and that call may put the whole batch back to In, so callers
// cannot expect to find Success here afterwards.
void Quest::CompleteRaiderSlot(int index, bool flagDialogueWithRaider) {
    if (IsInert(index)) return;
    QuestTask& slot = slots_[static_cast<std::size_t>(index)];
    slot.status = QuestSlotStatus::Success;
    Publish(QuestStatusEvent(GetQuestKey(slot), QuestType::Raiders, QuestEventStatus::Completed));
    slot.progress = 0;
    SaveStatus(index);
    PrefsStore::SetInt(Key("QuestCountFact_", index), 0);
    PrefsStore::DeleteKey(Key("QuestShowed_", index));
    slot.IsShowed = false;
    CheckRaidersDone(flagDialogueWithRaider);
}

// Adds one step to a counting job and completes it on reaching its count; a Kill_Leaper job with
// count 3 ends on the third call. Callers test for inert and running slots first.
void Quest::AddRaiderProgress(int index) {
    QuestTask& slot = slots_[static_cast<std::size_t>(index)];
    ++slot.progress;
    // Stored before the test below, because completing the slot writes 0 under the same key. In
    // the reverse order the finished count would stay in the preferences.
    PrefsStore::SetInt(Key("QuestCountFact_", index), slot.progress);
    if (slot.progress >= slot.count) CompleteRaiderSlot(index, false);
}

// Returns -1 when the scene has no location settings, which callers must keep apart from 0, the
// value that completes a kill-all job. Destroyed entries, other characters and enemies without a
// movement controller are not counted.
int Quest::CountLiveEnemies() const {
    const LocationSettings* settings = LocationSettings::Instance();
    if (!settings) return -1;
    int live = 0;
    for (const auto& entry : settings->Enemies()) {
        const BaseCharacterController* enemy = entry.Get();
        const CharacterMovementController* movement =
            enemy && enemy->IsEnemyCreature() ? enemy->MovementController() : nullptr;
        if (movement && movement->State() != CharacterState::Dead) ++live;
    }
    return live;
}

// Checks the running raider jobs one by one, so a single death can advance several. Status is read
// afresh for each slot, which matters because completing the last job resets the batch in the
// middle of this loop.
void Quest::OnEnemyKilled(const std::string& enemyName) {
    for (int i = kAdventurerSlots; i < static_cast<int>(slots_.size()); ++i) {
        const QuestTask& slot = slots_[static_cast<std::size_t>(i)];
        if (IsInert(i) || slot.stater != QuestSlotStater::Raiders || slot.status != QuestSlotStatus::Agree) continue;
        switch (slot.type) {
        // The name of the enemy plays no part here; the job ends when nobody is left alive at its
        // place. The killed enemy must already be in the Dead state or gone from the list when
        // this runs, or it is still counted as live.
        case QuestSlotType::Kill_All: {
            if (!IsHere(slot)) break;
            const int live = CountLiveEnemies();
            if (live < 0) break;
            platform::Log::Info(kKillAllLog + std::to_string(live), this);
            if (live == 0) CompleteRaiderSlot(i, false);
            break;
        }
        case QuestSlotType::Kill_Flush:
            if (enemyName == "Flush") AddRaiderProgress(i);
            break;
        case QuestSlotType::Kill_Leaper:
            if (enemyName == "Leaper") AddRaiderProgress(i);
            break;
        case QuestSlotType::Kill_Zikhtel:
            if (enemyName == "Zikhtel") AddRaiderProgress(i);
            break;
        default: break;
        }
    }
}

// Each call adds one step to every matching craft job, however many pieces were made. Two jobs for
// the same item therefore move together: with counts 1 and 2, the first call completes one and
// leaves the other at 1.
void Quest::OnItemCollected(std::uint32_t itemId) {
    for (int i = kAdventurerSlots; i < static_cast<int>(slots_.size()); ++i) {
        const QuestTask& slot = slots_[static_cast<std::size_t>(i)];
        if (!IsInert(i) && slot.type == QuestSlotType::Craft && slot.status == QuestSlotStatus::Agree && slot.Targets(itemId))
            AddRaiderProgress(i);
    }
}

// Hands the wanted items over and completes the job. If the inventory is absent or holds too few,
// nothing is removed and the slot keeps its state. The slot's status is not tested, so the caller
// has to pass a job that is running.
void Quest::CompleteTakeItemQuest(int index, bool flagDialogueWithRaider) {
    const QuestTask* slot = Slot(index);
    if (IsInert(index) || slot->type != QuestSlotType::TakeItem || !slot->item) return;
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory) return;
    const auto item = static_cast<std::uint32_t>(slot->item->item);
    // A negative count is raised to 0 before the cast, as it would otherwise become a huge
    // unsigned number.
    const auto count = static_cast<std::uint32_t>(std::max(slot->count, 0));
    if (inventory->GetItemCount(item, false) < count) return;
    inventory->RemoveItem(item, count, false);
    CompleteRaiderSlot(index, flagDialogueWithRaider);
}

// Tests neither progress nor items, so the caller decides that the job is fulfilled; inert slots
// are still refused in CompleteRaiderSlot.
void Quest::CompleteRaiderDialogue(int index, bool flagDialogueWithRaider) {
    CompleteRaiderSlot(index, flagDialogueWithRaider);
}

// To be called once per finished adventurer quest, since each call is one step for every running
// job of this type.
void Quest::CountAdventurerQuestForRaiders() {
    for (int i = kAdventurerSlots; i < static_cast<int>(slots_.size()); ++i) {
        const QuestTask& slot = slots_[static_cast<std::size_t>(i)];
        if (!IsInert(i) && slot.type == QuestSlotType::CompleteQuestAdventurer && slot.status == QuestSlotStatus::Agree)
            AddRaiderProgress(i);
    }
}

// Ends the batch once no ordinary job is running and at least one has succeeded. With four jobs at
// Success and one at Agree only the count is announced. The reset below turns Success back to In,
// so another call does not end the same batch twice.
void Quest::CheckRaidersDone(bool flagDialogueWithRaider) {
    int success = 0;
    int running = 0;
    for (int i = kAdventurerSlots; i < static_cast<int>(slots_.size()); ++i) {
        const QuestTask& slot = slots_[static_cast<std::size_t>(i)];
        if (IsInert(i) || slot.stater != QuestSlotStater::Raiders || IsService(slot.type)) continue;
        if (slot.status == QuestSlotStatus::Success) ++success;
        if (slot.status == QuestSlotStatus::Agree) ++running;
    }
    if (running == 0 && success > 0) {
        platform::Log::Info("[Quest] the raiders' quests are done", this);
        GameManager* manager = GameManager::Instance();
        if (manager && manager->HasSection(typeid(GameManagerRaiderController)))
            manager->Raiders().SetRaiderStatus(kRaidersDoneStatus);
        // This reset covers the service jobs too, so it has to finish before GetCoordinates is
        // started; the other way round it would cancel the job just begun.
        for (int i = kAdventurerSlots; i < static_cast<int>(slots_.size()); ++i) {
            if (IsInert(i) || slots_[static_cast<std::size_t>(i)].stater != QuestSlotStater::Raiders) continue;
            SetStatus(i, QuestSlotStatus::In);
            ClearQuestTime(i);
        }
        for (int i = kAdventurerSlots; i < static_cast<int>(slots_.size()); ++i)
            if (!IsInert(i) && slots_[static_cast<std::size_t>(i)].type == QuestSlotType::GetCoordinates) StartQuest(i);
        Publish(NpcQuestCompletedEvent("Raider"));
        IRaiderDialog* dialog = IRaiderDialog::Current();
        // The raider speaks directly if the job was closed in talk with him at the camp. Otherwise
        // a popup message is published, provided the scene has location settings.
        if (platform::SceneManager::GetActiveScene().name == "RaiderCamp" && flagDialogueWithRaider && dialog)
            dialog->Show("Radio_Popup/Raider_Name", "Raiders/ProposalMessage_Reid", true);
        else if (LocationSettings::Instance())
            Publish(MessageEvent(platform::LocalizationManager::GetTranslation("Raiders/AllQuestComplete_Popup")));
    }
    AnnounceCount();
}

// Moves the raiders from the coordinates step to the loot step: GetCoordinates, started when a
// batch ends, goes back to In and ShareLoot starts. ClearRaiderShareLoot closes that step.
void Quest::RestartShareLootQuests() {
    for (int i = kAdventurerSlots; i < static_cast<int>(slots_.size()); ++i) {
        if (IsInert(i) || slots_[static_cast<std::size_t>(i)].type != QuestSlotType::GetCoordinates) continue;
        SetStatus(i, QuestSlotStatus::In);
        ClearQuestTime(i);
    }
    for (int i = kAdventurerSlots; i < static_cast<int>(slots_.size()); ++i)
        if (!IsInert(i) && slots_[static_cast<std::size_t>(i)].type == QuestSlotType::ShareLoot) StartQuest(i);
}

void Quest::ClearRaiderShareLoot() {
    for (int i = kAdventurerSlots; i < static_cast<int>(slots_.size()); ++i) {
        const QuestTask& slot = slots_[static_cast<std::size_t>(i)];
        if (IsInert(i) || slot.type != QuestSlotType::ShareLoot) continue;
        // The bonus pays for a running share only; a second call finds none running.
        const bool running = slot.status == QuestSlotStatus::Agree;
        // slot refers to the live entry, so its status had to be copied before this call
        // overwrites it.
        SetStatus(i, QuestSlotStatus::In);
        ClearQuestTime(i);
        if (!running) continue;
        Publish(ExperienceGrantEvent(kShareLootBonus));
        Publish(QuestStatusEvent(GetQuestKey(slot), QuestType::Raiders, QuestEventStatus::Completed));
    }
}

// Puts all raider jobs, service jobs included, back to In and reports the reset. This function
// itself leaves progress and its stored count alone; ClearRaiderQuests zeroes both.
void Quest::ResetRaiderQuests() {
    for (int i = kAdventurerSlots; i < static_cast<int>(slots_.size()); ++i) {
        if (IsInert(i) || slots_[static_cast<std::size_t>(i)].stater != QuestSlotStater::Raiders) continue;
        SetStatus(i, QuestSlotStatus::In);
        ClearQuestTime(i);
    }
    if (GameManager* manager = GameManager::Instance(); manager && manager->HasSection(typeid(GameManagerRaiderController)))
        manager->Raiders().SetRaiderStatus(kRaidersResetStatus);
    AnnounceCount();
}

// Withdraws the raiders' offer as a whole: map lock, raider location, save lock and every job with
// its progress. Each manager section is tested separately, and the slots are cleared even when
// there is no manager.
void Quest::ClearRaiderQuests() {
    if (GameManager* manager = GameManager::Instance()) {
        if (manager->HasSection(typeid(GameManagerMapController))) manager->Map().SetRandomTimeLock(0);
        // The division is done before the narrowing to 32 bits, so the cast receives the smaller
        // value.
        if (manager->HasSection(typeid(GameManagerRaiderController)))
            manager->Raiders().SetRaiderLocationClose(static_cast<std::int32_t>(GameClock::NowStatic() / 1000));
    }
    PrefsStore::SetInt(kLockSaveRaiderKey, 0);
    for (int i = kAdventurerSlots; i < static_cast<int>(slots_.size()); ++i) {
        if (IsInert(i) || slots_[static_cast<std::size_t>(i)].stater != QuestSlotStater::Raiders) continue;
        slots_[static_cast<std::size_t>(i)].progress = 0;
        SetStatus(i, QuestSlotStatus::In);
        ClearQuestTime(i);
        PrefsStore::SetInt(Key("QuestCountFact_", i), 0);
    }
    AnnounceCount();
}

} // namespace game
