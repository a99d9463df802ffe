/*
 * Leads the player through the home tutorial by following the main quests. RefreshStep looks for
 * the quest now in progress and sets up what it needs; finished quests, finished dialogues, closed
 * windows and tapped tips report a numbered step through Publish and mostly lead back to
 * RefreshStep. Progress is read from the quests each time, so a restarted scene picks up where
 * they stand. The bus, loot window and gift subscriptions each have a flag or reference that keeps
 * them single and lets OnDestroy undo them. When no step is left, the component destroys itself.
 */
#include "screens/hud/tutorial/home/HomeTutorialMetaController.h"

#include <string>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/state/TutorialManager.h"
#include "game/items/InventoryManager.h"
#include "game/locations/root/LocationSettings.h"
#include "game/loot/BoxUI.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/cutscenes/TutorialUIElement.h"
#include "game/progression/nextday/NextDayEvents.h"
#include "game/progression/nextday/NextDayManager.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/QuestManager.h"
#include "platform/assets/Resources.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "screens/hud/tutorial/HudMiniTutorialExecutors.h"

namespace game::hud {
namespace {

// Funnel steps of the home tutorial.
enum : std::int32_t {
    // These numbers go out in TutorialStepEvent, so changing one changes what listeners receive.
    // The gaps, such as 45 to 48 and 62 to 70, are not sent from here.
    kMiaDialogueFinished1 = 44,
    kTakeAllVan = 49,
    kTakeAllVanFinish = 50,
    kMiaDialogueFinished2 = 51,
    kQuestFinished1 = 54,
    kMiaDialogueFinished3 = 55,
    kMiaGiftStart = 56,
    kMiaGiftEnd = 57,
    kQuestFinished2 = 58,
    kMiaDialogueFinished4 = 59,
    kQuestFinished3 = 60,
    kMiaDialogueFinished5 = 61,
    kQuestFinished4 = 71,
    kMiaDialogueFinished6 = 72,
    kMiaDialogueFinished7 = 73,
    kMiaDialogueFinished8 = 74,
    kMiaDialogueFinished9 = 75,
};

GameCore* Core() { return GameCore::Instance(); }
// Looked up at each use and null without a core, so callers check it, also during teardown.
framework::EventManager* Bus() {
    GameCore* core = Core();
    return core ? core->Bus() : nullptr;
}
TutorialManager* Tutorial() {
    GameCore* core = Core();
    return core ? core->GetTutorialManager() : nullptr;
}
QuestManager* Quests() {
    GameCore* core = Core();
    return core ? core->FindManager<QuestManager>() : nullptr;
}

}  // namespace

// The three quest questions go to quests_ when it is set, otherwise to the core's QuestManager.
// With neither, all three answer false, which RefreshStep reads as no step left.
bool HomeTutorialMetaController::InProgress(std::int64_t id) const {
    if (quests_) return quests_->InProgress(id);
    const QuestManager* quests = Quests();
    return quests && quests->IsQuestInProgress(id);
}
bool HomeTutorialMetaController::Disabled(std::int64_t id) const {
    if (quests_) return quests_->Disabled(id);
    const QuestManager* quests = Quests();
    return quests && quests->IsQuestDisabled(id);
}
bool HomeTutorialMetaController::Completed(std::int64_t id) const {
    if (quests_) return quests_->Completed(id);
    const QuestManager* quests = Quests();
    return quests && quests->IsQuestCompleted(id);
}

void HomeTutorialMetaController::Start() {
    StartRoutine(Begin());
    UnlockHomeFeatures();
}

// Waits for the end of the frame before it first asks about the quests. The subscriptions come
// before RefreshStep, because that call may already start a step or destroy the component.
platform::Routine HomeTutorialMetaController::Begin() {
    co_await platform::EndOfFrame();
    // The routine stops with the component, so it is still here.
    if (framework::EventManager* bus = Bus()) {
        bus->Subscribe<QuestStatusEvent>(this, &HomeTutorialMetaController::OnQuestStatus);
        subscribed_ = true;
    }
    ListenDialogues();
    RefreshStep();
}

// Undoes just what was set up: the component may go before Begin has subscribed, or with the gift
// or loot window still being watched. The flags are cleared even when the bus is already gone.
void HomeTutorialMetaController::OnDestroy() {
    if (framework::EventManager* bus = Bus()) {
        if (subscribed_) bus->Unsubscribe<QuestStatusEvent>(this, &HomeTutorialMetaController::OnQuestStatus);
        if (listeningGift_)
            bus->Unsubscribe<NextDayGiftWindowClosedEvent>(this, &HomeTutorialMetaController::OnGiftWindowClosed);
    }
    subscribed_ = false;
    listeningGift_ = false;
    StopListeningDialogues();
    StopWatchingLootWindow();
}

// Safe to repeat: the flag keeps a second call from subscribing twice, which matters since Begin
// and two quest completions all call it. Without a bus the flag stays false, so a later call can
// try again.
void HomeTutorialMetaController::ListenDialogues() {
    if (listeningDialogues_) return;
    framework::EventManager* bus = Bus();
    if (!bus) return;
    bus->Subscribe<DialogueFinishedEvent>(this, &HomeTutorialMetaController::OnDialogueFinished);
    listeningDialogues_ = true;
}

void HomeTutorialMetaController::StopListeningDialogues() {
    if (!listeningDialogues_) return;
    if (framework::EventManager* bus = Bus())
        bus->Unsubscribe<DialogueFinishedEvent>(this, &HomeTutorialMetaController::OnDialogueFinished);
    listeningDialogues_ = false;
}

void HomeTutorialMetaController::OnDialogueFinished(const DialogueFinishedEvent& e) { OnDialogueComplete(e.DialogueId); }

// Runs at Start, when the health quest completes and again at each refresh after that, so these
// calls must stand repetition. Craft and build get false here and true from RefreshStep once their
// own quest is in progress. One Save at the end covers the whole group.
void HomeTutorialMetaController::UnlockHomeFeatures() {
    TutorialManager* tutorial = Tutorial();
    if (!tutorial) return;
    tutorial->EnableExitFromHome();
    tutorial->EnableCraft(false);
    tutorial->EnableInventory(false);
    tutorial->EnableBuild(false);
    tutorial->EnableMail(false);
    tutorial->EnableShop(false);
    tutorial->EnableItemDrop();
    tutorial->Save();
}

// Guards only the report, not the caller: if the first dialogue is announced twice, step 44 goes
// out once, but the rest of OnDialogueComplete runs both times.
void HomeTutorialMetaController::Publish(std::int32_t step) {
    // The second announcement of a completion reports nothing again.
    if (!published_.insert(step).second) return;
    // A played run's log shows how far the home tutorial came.
    platform::Log::Info("[HomeTutorial] Step " + std::to_string(step), this);
    if (framework::EventManager* bus = Bus()) bus->Publish(TutorialStepEvent(step));
}

std::function<void()> HomeTutorialMetaController::RefreshLater() {
    // The tip's tap may come after this script is gone.
    return [self = platform::WeakRef<HomeTutorialMetaController>(this)] {
        if (HomeTutorialMetaController* script = self.Get()) script->RefreshStep();
    };
}

// The checks follow the order of the quests and the first match ends the call, so their order is
// the tutorial's order. It is called again after many events, so each branch has to bear being
// repeated while its quest is still in progress.
void HomeTutorialMetaController::RefreshStep() {
    if (platform::IsDestroyed(this)) return;
    TutorialManager* tutorial = Tutorial();
    if (InProgress(WalkieQuestId)) {
        PlaceWalkie();
        return;
    }
    if (InProgress(VanQuestId)) {
        if (TutorialUIElement* arrows = TutorialUIElement::Current()) arrows->ShowTakeAll();
        WatchLootWindow();
        return;
    }
    if (InProgress(HealthQuestId)) {
        // Health is enabled before the tip starts. The tip's callback comes back to this method,
        // and with health enabled it skips this block and goes on to mark the zombies.
        if (tutorial && !tutorial->IsHealthEnabled()) {
            tutorial->EnableHealth();
            if (HealthBarMiniTutorialExecutor* tip = healthBarTip.Get()) {
                tip->StartTip(RefreshLater());
                return;
            }
        }
        if (tutorial) tutorial->MarkHomeZombiesSpawned();
        return;
    }
    // No return here: a completed health quest unlocks the features and the search goes on. It
    // stands above the craft and build steps so that their call with true comes after the false in
    // UnlockHomeFeatures.
    if (Completed(HealthQuestId)) UnlockHomeFeatures();
    if (InProgress(InventoryQuestId) || InProgress(Finish2QuestId)) return;
    // A quest that is still disabled means wait. Without this check, and the same ones for build
    // and reanimator, the search would run past a step that has not begun and could reach the
    // Destroy at the end.
    if (Disabled(CraftQuestId)) return;
    if (InProgress(CraftQuestId)) {
        if (tutorial) tutorial->EnableCraft(true);
        return;
    }
    if (InProgress(WaitQuestId)) return;
    if (Disabled(BuildQuestId)) return;
    if (InProgress(BuildQuestId)) {
        if (tutorial) tutorial->EnableBuild(true);
        return;
    }
    if (InProgress(DialoguesQuestId)) return;
    if (Disabled(ReanimatorQuestId)) return;
    if (InProgress(ReanimatorQuestId)) {
        if (ReanimatorMiniTutorialExecutor* tip = reanimatorTip.Get()) tip->ShowReanimatorTip();
        return;
    }
    // Reached when no quest above is in progress and neither craft, build nor reanimator is
    // disabled. OnDestroy then drops the subscriptions.
    platform::Log::Info("[HomeTutorial] No step left; the home tutorial script removes itself");
    platform::Destroy(*this);
}

void HomeTutorialMetaController::PlaceWalkie() {
    // Each copy would be one more pickup.
    if (walkie_.Get()) return;
    const auto* prefab = platform::Resources::Load<platform::Prefab>(kWalkieResource);
    if (!prefab) {
        platform::Log::Warning(std::string("[HomeTutorial] Missing resource \"") + kWalkieResource + "\"");
        return;
    }
    // Falls back to the origin without a spawn point. The walkie lies one unit along x from it: a
    // spawn at (4, 0, 7) places it at (5, 0, 7).
    platform::Vector3 at{};
    if (LocationSettings* settings = LocationSettings::Instance())
        if (platform::Transform* spawn = settings->PlayerSpawnPoint.Get()) at = spawn->Position();
    at = at + platform::Vector3{1.0f, 0.0f, 0.0f};
    walkie_ = platform::Instantiate(*prefab, at, platform::Quaternion::Identity());
    StartRoutine(InteractAfterFrames());
}

// Makes the player interact by itself once kWalkieFrames frames have ended, giving the new walkie
// time to settle in the scene. The player is looked up after the wait, since it may have changed
// meanwhile.
platform::Routine HomeTutorialMetaController::InteractAfterFrames() {
    for (int i = 0; i < kWalkieFrames; ++i) co_await platform::EndOfFrame();
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->Interact();
}

// A live lootWindow_ means the handler is already added, so repeated refreshes during the van
// quest don't add it twice. If the inventory or window is missing, the next refresh tries again.
void HomeTutorialMetaController::WatchLootWindow() {
    if (lootWindow_.Get()) return;
    InventoryManager* inventory = InventoryManager::Current();
    BoxUI* box = inventory ? inventory->lootWindow : nullptr;
    if (!box) return;
    box->AddOnClosed({this, &HomeTutorialMetaController::OnLootWindowClosed});
    lootWindow_ = box;
}

void HomeTutorialMetaController::StopWatchingLootWindow() {
    if (BoxUI* box = lootWindow_.Get()) box->RemoveOnClosed({this, &HomeTutorialMetaController::OnLootWindowClosed});
    lootWindow_ = nullptr;
}

// Stops watching first, so one closing is enough for step 49. A refresh may start the watch again
// while the van quest runs, but Publish drops the repeat.
void HomeTutorialMetaController::OnLootWindowClosed() {
    StopWatchingLootWindow();
    Publish(kTakeAllVan);
}

void HomeTutorialMetaController::OnQuestStatus(const QuestStatusEvent& e) {
    // Other statuses and side quests must not move the tutorial on; only completed main plot
    // quests pass.
    if (!e.IsValid() || e.Status != QuestEventStatus::Completed || e.Kind != QuestType::MainPlot) return;
    const std::int64_t id = e.LongId();
    TutorialManager* tutorial = Tutorial();
    if (id == WalkieQuestId) {
        if (tutorial) {
            tutorial->EnableExperience();
            tutorial->EnableQuests();
        }
        RefreshStep();
    } else if (id == VanQuestId) {
        // No refresh here: the second dialogue's end publishes 51 and makes it.
        Publish(kTakeAllVanFinish);
        if (TutorialUIElement* arrows = TutorialUIElement::Current()) {
            arrows->HideAll();
            arrows->SetState(1);
        }
    } else if (id == HealthQuestId) {
        // Ends a walkie interaction that is still waiting. The bus subscriptions are not routines
        // and stay. Dialogues are listened to again because the second one switched that off; the
        // third, step 55, needs it.
        StopAllRoutines();
        UnlockHomeFeatures();
        Publish(kQuestFinished1);
        ListenDialogues();
    } else if (id == InventoryQuestId) {
        if (tutorial) {
            tutorial->EnableInventory(true);
            tutorial->EnableResourceHints();
        }
        RefreshStep();
    } else if (id == Finish2QuestId) {
        Publish(kQuestFinished2);
        RefreshStep();
    } else if (id == Finish3QuestId) {
        Publish(kQuestFinished3);
        RefreshStep();
    } else if (id == CraftQuestId) {
        Publish(kQuestFinished4);
        RefreshStep();
    } else if (id == DialoguesQuestId) {
        // Nothing to refresh yet: the ninth dialogue's end does that.
        ListenDialogues();
    } else {
        RefreshStep();
    }
}

void HomeTutorialMetaController::OnDialogueComplete(std::int64_t dialogueId) {
    if (dialogueId == Dialogue1Id) {
        Publish(kMiaDialogueFinished1);
        QuestButtonMiniTutorialExecutor* tip = questButtonTip.Get();
        TutorialManager* tutorial = Tutorial();
        // Without a tip, or with its tutorial already completed, no tap would come to continue, so
        // the refresh happens at once. Otherwise it waits for the tip's callback.
        if (!tip || (tutorial && tutorial->IsQuestButtonTutorialCompleted()))
            RefreshStep();
        else
            tip->StartTip(RefreshLater());
    } else if (dialogueId == Dialogue2Id) {
        Publish(kMiaDialogueFinished2);
        StopListeningDialogues();
        RefreshStep();
    } else if (dialogueId == Dialogue3Id) {
        Publish(kMiaDialogueFinished3);
        StartGiftStep();
    } else if (dialogueId == Dialogue4Id) {
        Publish(kMiaDialogueFinished4);
    } else if (dialogueId == Dialogue5Id) {
        Publish(kMiaDialogueFinished5);
    } else if (dialogueId == Dialogue6Id) {
        Publish(kMiaDialogueFinished6);
    } else if (dialogueId == Dialogue7Id) {
        Publish(kMiaDialogueFinished7);
    } else if (dialogueId == Dialogue8Id) {
        Publish(kMiaDialogueFinished8);
    } else if (dialogueId == Dialogue9Id) {
        Publish(kMiaDialogueFinished9);
        StopListeningDialogues();
        RefreshStep();
    }
}

// Tells the next-day manager first, then reports step 56 and waits for the gift window to close.
// The flag keeps a repeated third dialogue from subscribing twice.
void HomeTutorialMetaController::StartGiftStep() {
    if (GameCore* core = Core())
        if (NextDayManager* nextDay = core->GetNextDayManager()) nextDay->NotifyWindowOpened();
    Publish(kMiaGiftStart);
    if (listeningGift_) return;
    if (framework::EventManager* bus = Bus()) {
        bus->Subscribe<NextDayGiftWindowClosedEvent>(this, &HomeTutorialMetaController::OnGiftWindowClosed);
        listeningGift_ = true;
    }
}

// Takes one closing, then unsubscribes. The tutorial goes on after the shop tip's callback, or
// directly when there is no tip.
void HomeTutorialMetaController::OnGiftWindowClosed(const NextDayGiftWindowClosedEvent&) {
    Publish(kMiaGiftEnd);
    if (listeningGift_) {
        if (framework::EventManager* bus = Bus())
            bus->Unsubscribe<NextDayGiftWindowClosedEvent>(this, &HomeTutorialMetaController::OnGiftWindowClosed);
        listeningGift_ = false;
    }
    if (ShopButtonMiniTutorial* tip = shopButtonTip.Get())
        tip->StartTip(RefreshLater());
    else
        RefreshStep();
}

}  // namespace game::hud
