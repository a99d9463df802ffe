#pragma once
// The NPC quest slots: the adventurer's twenty delivery slots and the raiders'
// jobs after them. Every field of every slot lives in the preferences under a
// key of its index, so the slot list is rebuilt from the tables and the keys
// at every scene start. One per scene; NPCs, boxes, crafting, enemy deaths,
// the raider and radio dialogs and the quest screens reach it.
//
// A slot whose item or blueprint the catalogues do not know stays in its
// place but is inert: never offered, matched or saved, so no other slot's keys
// receive its data.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/actors/character/IQuestSlots.h"
#include "game/locations/loader/IQuestSlotReset.h"
#include "game/progression/quests/slots/QuestSlotTables.h"
#include "game/progression/quests/slots/QuestTask.h"
#include "game/progression/raiders/RaiderQuests.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ItemCollectionBase;
class InventoryItemBase;

class Quest : public platform::Behaviour, public IQuestSlots, public IQuestSlotReset, public IRaiderQuestSlots {
    HF_TYPE_BODY(Quest)
public:
    static constexpr int kAdventurerSlots = 20;
    static constexpr int kQuestDays = 7;
    static constexpr double kNextQuestDelayDays = 0.5;
    static constexpr int kShareLootBonus = 400;
    static constexpr const char* kActiveKey = "QuestActive";
    static constexpr const char* kNextKey = "QuestNext";
    static constexpr const char* kLimitKey = "QuestLimit";
    static constexpr const char* kNumberAllKey = "numberAllQuest";
    static constexpr const char* kPreviousIndexKey = "QuestPreviousIndex";
    static constexpr const char* kCurrentIndexKey = "QuestCurrentIndex";
    static constexpr const char* kLockSaveRaiderKey = "ActiveLockSaveRaider";
    static constexpr const char* kWindowKey = "QuestWindow";
    static constexpr const char* kKillAllLog = "Quest killall CountEnemyLive ";

    ~Quest() override;
    // The scene's quest slots, or null.
    static Quest* Instance();

    // The key of a field of slot i ("QuestStatus_" + i and so on).
    static std::string Key(const char* prefix, int index) { return prefix + std::to_string(index); }

    const std::vector<QuestTask>& Slots() const { return slots_; }
    const QuestTask* Slot(int index) const;
    bool IsInert(int index) const;
    int QuestCurrentIndex() const { return currentIndex_; }
    // Kept under "QuestCurrentIndex"; -1: none.
    void SetQuestCurrentIndex(int index);
    int FinishedQuestIndex() const { return finishedIndex_; }
    const std::string& CurrentScene() const { return scene_; }
    Difficulty CurrentDifficulty() const { return difficulty_; }
    // Scene and difficulty the slots count as current (tests, tools).
    void SetCurrentPlace(std::string scene, Difficulty difficulty);

    // The boxes of the scene get their running slots' items on the next frame.
    bool IsPlacingPending() const { return placePending_; }

    platform::Event<> QuestCountChanged;
    platform::Event<> QuestShowed;

    // --- the adventurer's slots
    bool IsWanted(std::uint32_t itemId) const override { return IsQuestItemHere(itemId); }
    bool IsQuestItemHere(std::uint32_t itemId) const;
    void ShowFirstQuestPopup(std::function<void()> agree);
    QuestTask* GetFirstSlot();
    void SetFirstSlot(QuestTask slot);
    void SaveFirstSlot();
    void ShowQuestPopup();
    void AcceptAdventurerQuest();
    void CheckInventoryForQuestItem(int index);
    std::int32_t FindFinishedQuest();
    void CollectFinishedQuest();
    void ResetActiveQuestIfDone() override;
    bool HasActiveQuest() const;
    int CountActiveQuests() const;
    int CountUnshownActiveQuests() const;
    void MarkSlotShown(int index);
    void ShowDialog(const std::string& key);
    void StartQuest(int index);
    void ExpireSlot(int index);
    // Time left of a slot's limit; none without one (or when it cannot be read).
    std::optional<platform::TimeSpan> TimeLeft(int index) const;
    // Items arriving in the player's first collection.
    void OnItemsAdded(const std::vector<InventoryItemBase*>& items);
    // Puts every running slot's item of this scene into one of its boxes.
    void PlaceQuestItems();

    // --- the raiders' slots
    static std::string GetQuestKey(const QuestTask& slot);
    void SetupQuests() override;
    void StartRaiderQuestsOfGroup(QuestSlotGroup group, int countQuests);
    struct IndexChance {
        int index = 0;
        float probabilityWeight = 0;
    };
    // An index of the array, drawn by weight; none for an empty array.
    static std::optional<int> PickWeighted(const std::vector<IndexChance>& chances, float draw);
    void OnEnemyKilled(const std::string& enemyName) override;
    void OnItemCollected(std::uint32_t itemId);
    void CompleteTakeItemQuest(int index, bool flagDialogueWithRaider);
    void CompleteRaiderDialogue(int index, bool flagDialogueWithRaider);
    void CountAdventurerQuestForRaiders();
    void CheckRaidersDone(bool flagDialogueWithRaider);
    void RestartShareLootQuests() override;
    void ClearRaiderShareLoot() override;
    void ResetRaiderQuests();
    void ClearRaiderQuests();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::RandomSource draws_{QuestSlotTables::kDrawSeed};
    void BuildTables();
    void CreateSlots();
    void LoadSlots();
    void MarkInert();
    void ApplyDynamicRule(int index);
    void SaveSlot(int index);
    void SaveAllSlots();
    void SaveStatus(int index);
    void SetStatus(int index, QuestSlotStatus status);
    void ClearQuestTime(int index);
    void ClearNext();
    // The table's texts of an adventurer slot (message, place).
    static QuestTask DefaultTexts(int index);
    static void SaveText(const std::string& key, const std::string& value, const std::string& tableValue);
    void UnlockFollowUps();
    void AnnounceCount();
    std::optional<int> PickAdventurerQuest();
    void CompleteRaiderSlot(int index, bool flagDialogueWithRaider);
    void AddRaiderProgress(int index);
    int CountLiveEnemies() const;
    bool IsHere(const QuestTask& slot) const;
    void Release();

    std::vector<QuestTask> slots_;
    std::vector<bool> inert_;
    int currentIndex_ = -1;
    int finishedIndex_ = -1;
    std::string scene_;
    Difficulty difficulty_ = Difficulty::None;
    bool placePending_ = false;
    bool ready_ = false;
    platform::Connection itemsAdded_;
};
HF_TYPE(Quest, "Survival.Quests.Quest", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
