#pragma once
// The companion's quest chain of a scene: an ordered list of quests the scene
// designer fills. Game systems report what the player does (kills, items,
// felled trees, mined stones, visits, trades, building, mail); the chain
// counts these for its agreed quests and marks a quest done when its target
// is reached. The key action of the first agreed quest turns on hints, map
// events or a small ambush. On wake the stored progress under "MiaQuests" is
// applied over the designer's list; the chain itself writes none.
//
// One per scene: Instance() is the live chain or null; every caller checks.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/locations/quests/MiaQuestTypes.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class ArchitectureCore;
}

namespace game {

struct ItemEventRecord;

// What the home base holds when the building window closes.
struct BuiltFacts {
    int floors = 0;
    int constructions = 0;
    // Whether a placed building item is linked to one of the item ids.
    std::function<bool(const std::vector<std::uint32_t>&)> hasBuiltAny;
};

class MiaQuests : public platform::Behaviour {
    HF_TYPE_BODY(MiaQuests)
public:
    static constexpr const char* kOnKey = "MiaQuestsOn";
    static constexpr const char* kProgressKey = "MiaQuests";
    static constexpr const char* kEndIndexKey = "MiaQuestsEndIndex";
    static constexpr const char* kWalkerMarker = "SpawnZombiesMiaQuest";
    static constexpr const char* kWalkerTemplate = "Enemy/Zombie_new";
    static constexpr const char* kPickupHintMessage = "EventShowMessage/PickUp_Tutorial";
    static constexpr std::array<std::uint32_t, 3> radioItemIds{218, 283, 374};

    // Scene settings; questsOn is replaced on wake by the stored "MiaQuestsOn".
    bool questsOn = true;
    std::int32_t currentQuestIndex = -1;
    std::vector<MiaQuest> quests;
    // The walkers' enemy template, by resource path.
    std::string walkerTemplate = kWalkerTemplate;

    ~MiaQuests() override;

    static MiaQuests* Instance();

    int CountAgreed() const;
    // Position of the first quest with the status, else -1.
    int FindIndexByStatus(MiaQuestStatus status) const;

    void OnEnemyKilled(const std::string& enemyName);
    void OnItemAdded(std::uint32_t itemId, std::int32_t countAdd);
    void RecountCollectQuests();
    void AddProgress(MiaQuestType type);
    void AddProgressOnly(MiaQuestType type);
    void OnLocationVisited();
    void CheckBuildQuests(const BuiltFacts& built);
    void CheckMail();
    void CountLootedContainer();
    void ApplyKeyAction();
    void UndoKeyAction();
    void CompleteCurrent();
    // Each quest now in the finished state `done` moves on to its next step
    // 0.5 s later: Success to NextQuest, CompletedBefore to Completed. A quest
    // that something else moved meanwhile is left as it is. Any other state is
    // logged and schedules nothing.
    static constexpr float kNextStepDelaySeconds = 0.5f;
    void ScheduleNextIfDone(MiaQuestStatus done);
    bool HasAnyItem(const std::vector<std::uint32_t>& itemIds) const;
    void ResetEndIndex();
    // Accepted and ignored: no quest counts these reports.
    void ReportQuestEvent(const std::string& /*addParam*/, MiaQuestType /*type*/) {}

    // Applies a stored progress text over the list. A text or a value that
    // does not read is logged with the key and the element; what was applied
    // before it stays. Answers whether the whole text applied.
    bool LoadProgress(std::string_view text);

    // The cell of the marker's 5 x 5 grid farthest from the player among
    // those the test finds free; none free: the origin at the marker's height.
    static platform::Vector3 FarthestFreeCell(const platform::Vector3& marker, const platform::Vector3& player,
                                              const std::function<bool(const platform::Vector3&)>& isFree);
    // Three walkers by the marker, away from the player.
    void SpawnWalkers();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The quest's place is the current location and difficulty; kill and loot
    // quests also count with no scene named.
    bool LocationMatches(const MiaQuest& quest, bool emptyMatches) const;
    int CountLiveEnemyCreatures() const;
    void SetHintMarkers(MiaQuestKeyAction action, bool shown);
    // Items granted on the location: the collect quests recount.
    void OnItemsGranted(const ItemEventRecord& record);
    void Release();
    platform::Routine MoveOnAfterDelay(std::int32_t questIndex, MiaQuestStatus done, MiaQuestStatus next);

    // The core whose bus carries the grants, while subscribed.
    platform::WeakRef<framework::ArchitectureCore> core_;

    static platform::WeakRef<MiaQuests> instance_;
};
HF_TYPE(MiaQuests, "Survival.Quests.MiaQuests", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MiaQuests, questsOn, currentQuestIndex, quests, walkerTemplate)

} // namespace game
