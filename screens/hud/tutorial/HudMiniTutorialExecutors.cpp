/*
 * Publishes requests for the HUD's one-time tips and leaves showing them to the bus's subscribers.
 * The shared base decides at start whether to stay; StartTip then builds a request from its
 * settings, with the subclass filling in steps before and recording the outcome afterwards. The
 * reanimation tip does not use that base: bus events drive it, and its flags carry a request from
 * the player's death to the moment the tip starts. Callbacks hold weak references because they run
 * later, when the executor may be gone.
 */
#include "screens/hud/tutorial/HudMiniTutorialExecutors.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/CombatEvents.h"
#include "game/core/state/TutorialManager.h"
#include "game/progression/nextday/NextDayEvents.h"
#include "game/progression/nextday/NextDayManager.h"
#include "game/progression/quests/QuestManager.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/RectTransform.h"
#include "screens/hud/nextday/NextDayViews.h"
#include "screens/hud/tutorial/OpenWindowMiniTutorialExecutor.h"
#include "ui/windows/WindowEvents.h"

namespace game::hud {
namespace {
TutorialManager* Tutorial() {
    GameCore* core = GameCore::Instance();
    return core ? core->GetTutorialManager() : nullptr;
}
framework::EventManager* Bus() {
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}
}  // namespace

void HudMiniTutorialExecutor::Start() {
    // IsNeeded also answers false when the tutorial manager can't be found, so an executor that
    // starts without one removes itself too.
    if (!IsNeeded()) platform::Destroy(*this);
}

void HudMiniTutorialExecutor::StartTip(Callback done) {
    // WriteSteps works on a copy, so the Args set in the scene keep their own step ids.
    TutorialBubbleArgs args = Args;
    WriteSteps(args);
    platform::WeakRef<HudMiniTutorialExecutor> self(this);
    auto completed = [self, done] {
        // The tip is recorded before `done` runs, so the caller already sees it as completed. If
        // the executor has died, nothing is recorded but `done` still runs.
        if (HudMiniTutorialExecutor* executor = self.Get()) executor->AfterTap();
        if (done) done();
    };
    ShowMiniTutorialEvent request({GetGameObject().GetComponent<platform::RectTransform>()}, {args}, completed, false,
                                  kDelay);
    // Without a bus the request is lost, and neither AfterTap nor `done` is called.
    if (framework::EventManager* bus = Bus()) bus->Publish(request);
}

bool HealthBarMiniTutorialExecutor::IsNeeded() const {
    TutorialManager* tutorial = Tutorial();
    return tutorial && !tutorial->IsHealthBarMiniTutorialCompleted();
}
void HealthBarMiniTutorialExecutor::WriteSteps(TutorialBubbleArgs& args) const {
    args.StartStep = TutorialStepId::TipStatusBarsStart;
    args.EndStep = TutorialStepId::TipStatusBarsEnd;
}
void HealthBarMiniTutorialExecutor::AfterTap() {
    if (TutorialManager* tutorial = Tutorial()) tutorial->CompleteHealthBarMiniTutorial();
}

bool QuestButtonMiniTutorialExecutor::IsNeeded() const {
    TutorialManager* tutorial = Tutorial();
    GameCore* core = GameCore::Instance();
    QuestManager* quests = core ? core->FindManager<QuestManager>() : nullptr;
    // Quests are looked at only when this is called, which for the base class is at start: a quest
    // that becomes active later does not bring back an executor already removed.
    return tutorial && !tutorial->IsQuestButtonTutorialCompleted() && quests && quests->HasActiveQuests();
}
void QuestButtonMiniTutorialExecutor::WriteSteps(TutorialBubbleArgs& args) const {
    args.StartStep = TutorialStepId::TipQuestIconStart;
    args.EndStep = TutorialStepId::TipQuestIconEnd;
}
void QuestButtonMiniTutorialExecutor::AfterTap() {
    if (TutorialManager* tutorial = Tutorial()) tutorial->CompleteQuestButtonTutorial();
}

bool ShopButtonMiniTutorial::IsNeeded() const {
    TutorialManager* tutorial = Tutorial();
    NextDayManager* nextDay = FindNextDayManager();
    return tutorial && nextDay && nextDay->State().IsActive && !tutorial->IsShopButtonMiniTutorialCompleted();
}
void ShopButtonMiniTutorial::AfterTap() {
    // With the default Step of 2 this publishes NextDayEventTutorial(2). WriteSteps is not
    // overridden here, so the bubble reports whatever steps its Args were given.
    if (framework::EventManager* bus = Bus()) bus->Publish(NextDayEventTutorial(Step));
    if (TutorialManager* tutorial = Tutorial()) tutorial->CompleteShopButtonMiniTutorial();
}

void ReanimatorMiniTutorialExecutor::Start() {
    // A missing manager counts as done. The return matters: without it the executor would go on to
    // subscribe after asking for its own destruction.
    if (TutorialManager* tutorial = Tutorial(); !tutorial || tutorial->IsReanimatorTutorialCompleted()) {
        platform::Destroy(*this);
        return;
    }
    framework::EventManager* bus = Bus();
    if (!bus) return;
    bus->Subscribe<LocationSceneStartedEvent>(this, &ReanimatorMiniTutorialExecutor::OnVisit);
    bus->Subscribe<PlayerHealthZeroEvent>(this, &ReanimatorMiniTutorialExecutor::OnPlayerDied);
    bus->Subscribe<WindowEvent>(this, &ReanimatorMiniTutorialExecutor::OnWindowClosed);
    bus->Subscribe<WindowMiniTutorialAbortedEvent>(this, &ReanimatorMiniTutorialExecutor::OnWindowTutorialAborted);
    // Set only once all four subscriptions are made; OnDestroy relies on it to know whether there
    // is anything to undo.
    subscribed_ = true;
}

void ReanimatorMiniTutorialExecutor::OnDestroy() {
    // Each Unsubscribe mirrors one Subscribe in Start, so a handler added there needs its partner
    // here. If the bus is already gone, only the flag is cleared.
    if (framework::EventManager* bus = Bus(); bus && subscribed_) {
        bus->Unsubscribe<LocationSceneStartedEvent>(this, &ReanimatorMiniTutorialExecutor::OnVisit);
        bus->Unsubscribe<PlayerHealthZeroEvent>(this, &ReanimatorMiniTutorialExecutor::OnPlayerDied);
        bus->Unsubscribe<WindowEvent>(this, &ReanimatorMiniTutorialExecutor::OnWindowClosed);
        bus->Unsubscribe<WindowMiniTutorialAbortedEvent>(this,
                                                         &ReanimatorMiniTutorialExecutor::OnWindowTutorialAborted);
    }
    subscribed_ = false;
}

void ReanimatorMiniTutorialExecutor::OnVisit(const LocationSceneStartedEvent&) {
    if (TutorialManager* tutorial = Tutorial(); tutorial && tutorial->IsHomeTutorialCompleted()) ShowReanimatorTip();
}

// The runner takes a request a frame later at the earliest, so right after the
// death the tip has not started: it stays pending until a window closes.
void ReanimatorMiniTutorialExecutor::OnPlayerDied(const PlayerHealthZeroEvent&) {
    ShowReanimatorTip();
    // Once a tip has started, started_ stays true and later deaths no longer set pending_.
    if (!started_) pending_ = true;
}

void ReanimatorMiniTutorialExecutor::OnWindowClosed(const WindowEvent&) { ShowIfPending(); }
void ReanimatorMiniTutorialExecutor::OnWindowTutorialAborted(const WindowMiniTutorialAbortedEvent&) { ShowIfPending(); }

void ReanimatorMiniTutorialExecutor::ShowIfPending() {
    // pending_ is not cleared here but by the started callback, so a request dropped before it
    // starts leaves the tip armed for the next window event.
    if (pending_) ShowReanimatorTip();
}

void ReanimatorMiniTutorialExecutor::ShowReanimatorTip() {
    TutorialManager* tutorial = Tutorial();
    if (!tutorial || tutorial->IsReanimatorTutorialCompleted()) return;
    // The scene object appears as soon as the tip is asked for, not when the highlight starts.
    if (platform::GameObject* shown = ShownObject.Get()) shown->SetActive(true);
    platform::WeakRef<ReanimatorMiniTutorialExecutor> self(this);
    auto started = [self] {
        if (ReanimatorMiniTutorialExecutor* executor = self.Get()) {
            executor->started_ = true;
            executor->pending_ = false;
        }
    };
    // A finished tip removes the whole component, which in turn drops its four subscriptions
    // through OnDestroy.
    auto completed = [self] {
        if (ReanimatorMiniTutorialExecutor* executor = self.Get()) platform::Destroy(*executor);
    };
    ShowMiniTutorialEvent request({Target}, {Args}, started, completed, nullptr, false, 0.1f);
    if (framework::EventManager* bus = Bus()) bus->Publish(request);
}

}  // namespace game::hud
