#pragma once
// The home's tutorial script. It reads the main-plot quests in progress to
// find the current step and sets it up (the walkie to pick up, the van's
// take-all arrow, the status bars, crafting, building, the reanimation tip);
// each main-plot completion and each finished dialogue unlocks HUD features,
// starts the HUD mini-tutorials and reports a funnel step. When no step is
// left it removes itself.
//
// The quest manager announces every completion twice. Both announcements run
// their rule (the second one sees the quests the automatic collection has just
// unlocked), but a funnel step reaches the bus once per run. One walkie is
// placed per run: a later refresh places none while the first one is there.

#include <cstdint>
#include <functional>
#include <set>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {
struct QuestStatusEvent;
struct DialogueFinishedEvent;
struct NextDayGiftWindowClosedEvent;
class BoxUI;
class TutorialManager;
}

namespace game::hud {

class HealthBarMiniTutorialExecutor;
class QuestButtonMiniTutorialExecutor;
class ShopButtonMiniTutorial;
class ReanimatorMiniTutorialExecutor;

// What the script asks of the quests; the quest manager by default, a fake in tests.
class IHomeTutorialQuests {
public:
    virtual ~IHomeTutorialQuests() = default;
    virtual bool InProgress(std::int64_t id) const = 0;
    virtual bool Disabled(std::int64_t id) const = 0;
    virtual bool Completed(std::int64_t id) const = 0;
};

class HomeTutorialMetaController : public platform::Behaviour {
    HF_TYPE_BODY(HomeTutorialMetaController)
public:
    static constexpr const char* kWalkieResource = "Resource/walkie";
    static constexpr int kWalkieFrames = 5;

    std::int64_t WalkieQuestId = 1;
    std::int64_t VanQuestId = 2;
    std::int64_t HealthQuestId = 3;
    std::int64_t InventoryQuestId = 4;
    std::int64_t Finish2QuestId = 5;
    std::int64_t Finish3QuestId = 64;
    std::int64_t CraftQuestId = 6;
    std::int64_t WaitQuestId = 7;
    std::int64_t BuildQuestId = 8;
    std::int64_t DialoguesQuestId = 9;
    std::int64_t ReanimatorQuestId = 10;

    std::int64_t Dialogue1Id = 1;
    std::int64_t Dialogue2Id = 2;
    std::int64_t Dialogue3Id = 3;
    std::int64_t Dialogue4Id = 5;
    std::int64_t Dialogue5Id = 64;
    std::int64_t Dialogue6Id = 6;
    std::int64_t Dialogue7Id = 7;
    std::int64_t Dialogue8Id = 8;
    std::int64_t Dialogue9Id = 14;

    // Each may be absent.
    platform::WeakRef<HealthBarMiniTutorialExecutor> healthBarTip;
    platform::WeakRef<QuestButtonMiniTutorialExecutor> questButtonTip;
    platform::WeakRef<ShopButtonMiniTutorial> shopButtonTip;
    platform::WeakRef<ReanimatorMiniTutorialExecutor> reanimatorTip;

    // Tests hand in their own quest states; null goes back to the quest manager.
    void UseQuests(const IHomeTutorialQuests* quests) { quests_ = quests; }

    void RefreshStep();
    void OnQuestStatus(const QuestStatusEvent& e);
    void OnDialogueComplete(std::int64_t dialogueId);
    void OnGiftWindowClosed(const NextDayGiftWindowClosedEvent& e);

    bool IsListeningDialogues() const { return listeningDialogues_; }
    platform::GameObject* Walkie() const { return walkie_.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine Begin();
    platform::Routine InteractAfterFrames();
    void UnlockHomeFeatures();
    void ListenDialogues();
    void StopListeningDialogues();
    void OnDialogueFinished(const DialogueFinishedEvent& e);
    void PlaceWalkie();
    void WatchLootWindow();
    void OnLootWindowClosed();
    void StopWatchingLootWindow();
    void StartGiftStep();
    void Publish(std::int32_t step);
    std::function<void()> RefreshLater();
    bool InProgress(std::int64_t id) const;
    bool Disabled(std::int64_t id) const;
    bool Completed(std::int64_t id) const;

    const IHomeTutorialQuests* quests_ = nullptr;
    bool subscribed_ = false;
    bool listeningDialogues_ = false;
    bool listeningGift_ = false;
    platform::WeakRef<BoxUI> lootWindow_;
    platform::WeakRef<platform::GameObject> walkie_;
    std::set<std::int32_t> published_;
};
HF_TYPE(HomeTutorialMetaController, "Survival.Tutorial.HomeTutorialMetaController", HF_BASES(platform::Behaviour),
        .module = "Screens")
HF_RECORD(HomeTutorialMetaController, WalkieQuestId, VanQuestId, HealthQuestId, InventoryQuestId, Finish2QuestId,
          Finish3QuestId, CraftQuestId, WaitQuestId, BuildQuestId, DialoguesQuestId, ReanimatorQuestId, Dialogue1Id,
          Dialogue2Id, Dialogue3Id, Dialogue4Id, Dialogue5Id, Dialogue6Id, Dialogue7Id, Dialogue8Id, Dialogue9Id,
          healthBarTip, questButtonTip, shopButtonTip, reanimatorTip)

}  // namespace game::hud
