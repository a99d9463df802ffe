/*
 * Drives the tutorial bunker as a set of counters moved by events: cutscenes ending, the compass
 * reaching its target, enemies dying and the loot window opening and closing. Start finds the
 * scene's objects and wires their callbacks here; after that the handlers bring up the next hint,
 * barrier, mark, door or compass point and publish tutorial steps. The hint, barrier, hide-mark
 * and compass indices only move forward, so an extra or missing call shifts everything after it.
 * Update counts the kills, and OnDestroy withdraws the bus subscriptions and clears the volumes'
 * callbacks.
 */
#include "screens/hud/tutorial/TutorialScenario.h"

#include <algorithm>
#include <string>

#include "framework/events/EventManager.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/LoadingStageStartedEvent.h"
#include "game/core/events/SkipTutorialCutscene.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemWorld.h"
#include "game/locations/doors/BunkerDoorObject.h"
#include "game/locations/hud/LocationSceneController.h"
#include "game/locations/tutorial/CompassTracking.h"
#include "game/locations/tutorial/CutsceneTrigger.h"
#include "game/locations/tutorial/EndTutorial.h"
#include "game/locations/tutorial/TutorialBubbleTable.h"
#include "game/locations/tutorial/TutorialBus.h"
#include "game/locations/tutorial/TutorialHideMark.h"
#include "game/locations/tutorial/TutorialTextTrigger.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/BoxUI.h"
#include "game/loot/containers/MonsterLootObject.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/runtime/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/MovementJoystick.h"
#include "screens/hud/tutorial/TutorialHighlight.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/WindowEvents.h"

namespace game::hud {
namespace {

platform::WeakRef<TutorialScenario> instance;

// Returns null both for an index outside the list and for an object that is gone. The callers rely
// on this: their counters may run past the end of a list, and the step then has no object to
// switch.
template <typename T>
T* At(const std::vector<platform::WeakRef<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

void SetObjectActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Listeners added on each hint are added once: a second copy would close the
// next hint twice.
template <typename E, typename D>
void AddOnce(E& event, const D& listener) {
    if (!event.Contains(listener)) event.Add(listener);
}

void Publish(TutorialStepId step) { PublishTutorialStep(step); }

}  // namespace

TutorialScenario* TutorialScenario::Instance() { return instance.Get(); }

void TutorialScenario::Awake() {
    // The first scenario to wake keeps the slot while it lives; a second one does not replace it.
    if (!instance.Get()) instance = this;
}

// The last call here shows the first hint, so the highlight, the stick and the compass have to be
// found and wired before it.
void TutorialScenario::Start() {
    // 1. The loot window, the stick, the HUD buttons, the doors, the bags.
    if (InventoryManager* inventory = InventoryManager::Current()) {
        if (BoxUI* window = inventory->lootWindow) {
            lootWindow_ = window;
            window->RunTutorial = true;
            window->TutorialLootingToggled.Add({this, &TutorialScenario::OnLootWindowState});
        }
        inventory->ClearLootCollections();
        inventory->RefreshSkillbar();
    }
    joystick_ = platform::FindObjectOfType<MovementJoystick>(true);
    ListenForHintDone();
    endTrigger_ = platform::FindObjectOfType<EndTutorial>(true);
    for (BunkerDoorObject* door : platform::FindObjectsOfType<BunkerDoorObject>(true)) doors_.emplace_back(door);
    if (framework::EventManager* bus = TutorialBus()) {
        SubscribeWindowOpened();
        bus->Subscribe<TakeAllPressedSignal>(this, &TutorialScenario::OnTakeAllPressed);
        bus->Subscribe<StealthPressedSignal>(this, &TutorialScenario::OnSneakPressed);
        bus->Subscribe<TutorialStepEvent>(this, &TutorialScenario::OnStep);
    }

    // 2. The highlight and the hidden HUD.
    if (TutorialHighlight* highlight = platform::FindObjectOfType<TutorialHighlight>(true)) {
        highlight_ = highlight;
        highlightObject_ = &highlight->GetGameObject();
        highlight->Closed.Add({this, &TutorialScenario::OnHintDone});
        AddOnce(ShowHintRequested, platform::Delegate<void(const HoleValue&, const BubbleValue&, const std::string&)>{
                                       highlight, &TutorialHighlight::ShowHint});
    }
    for (TutorialHideMark* mark : platform::FindObjectsOfType<TutorialHideMark>(true)) {
        // A mini-map mark keeps its state and brings up the next hint through its shown callback.
        // The other marks are switched off here and come back one by one through
        // ActivateNextHideMark.
        if (auto* miniMap = dynamic_cast<MiniMapMark*>(mark)) {
            miniMap->shown = [this] { ShowNextHint(); };
            if (platform::Button* button = miniMap->GetComponentInChildren<platform::Button>(true)) {
                platform::WeakRef<platform::Button> pressed(button);
                button->onClick.AddListener(std::function<void()>([this, pressed] {
                    // OnDestroy does not take this listener off the button, so a press after the
                    // scenario has given up the instance slot must do nothing. The test compares
                    // the pointer without following it.
                    if (instance.Get() != this) return;
                    OnHintDone();
                    // The button answers one press and is then disabled, so it cannot close a
                    // later hint.
                    if (platform::Button* b = pressed.Get()) b->SetEnabled(false);
                }));
            }
        } else {
            mark->SetActive(false);
        }
    }

    // 3. and 4. The cutscene and floor-hint volumes, the skip button.
    for (CutsceneTrigger* trigger : platform::FindObjectsOfType<CutsceneTrigger>(true))
        trigger->callback = [this](int index) { PlayCutscene(index); };
    if (platform::Button* skip = skipButton.Get()) skip->onClick.AddListener({this, &TutorialScenario::SkipCutscene});
    for (TutorialTextTrigger* trigger : platform::FindObjectsOfType<TutorialTextTrigger>(true))
        trigger->callback = [this] { ShowBarrierHint(); };
    for (const auto& waypoint : waypoints)
        if (TutorialStepTrigger* trigger = waypoint.Get()) trigger->SetScenario(this);

    // 5. The compass follows the player; hidden until it has a point. Without
    // a player it stays hidden throughout.
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    compass_ = platform::FindObjectOfType<CompassTracking>(true);
    if (CompassTracking* compass = compass_.Get()) {
        AddOnce(compass->TargetReached, platform::Delegate<void()>{this, &TutorialScenario::OnCompassArrived});
        compass->SetTarget(nullptr);
        if (player) {
            compass->SetPlayerTransform(&player->GetTransform());
            compass->GetTransform().SetPosition(player->GetTransform().Position());
        }
    }

    // 6. The first cutscene and the first hint.
    if (CompassTracking* compass = compass_.Get()) {
        // The first point is checked for arrival at the point radius. AdvanceCompass turns the
        // check off, and the end of the second or third cutscene turns it on again with the enemy
        // radius.
        compass->SetCheckDistanceToTarget(true);
        compass->SetReactDistance(kPointRadius);
    }
    if (GameManager* manager = GameManager::Instance()) manager->Stats().SetHp(100, true);
    // The listener is in place before Play, so the end of the first cutscene cannot be missed.
    WatchCutscene(0);
    Publish(TutorialStepId::CutsceneStart1);
    if (platform::PlayableDirector* first = At(cutscenes, 0)) {
        first->SetTime(kFirstCutsceneFrom);
        first->Play();
    }
    if (CompassTracking* compass = compass_.Get(); compass && !compassPoints.empty())
        compass->SetTarget(compassPoints.front().Get());
    ShowNextHint();
}

void TutorialScenario::OnDestroy() {
    // Only the scenario that owns the slot empties it; another one being destroyed leaves the
    // current instance alone.
    if (instance.Get() == this) instance = nullptr;
    if (BoxUI* window = lootWindow_.Get()) {
        window->RunTutorial = false;
        window->TutorialLootingToggled.Remove({this, &TutorialScenario::OnLootWindowState});
    }
    StopListeningForHintDone();
    if (platform::Button* skip = skipButton.Get()) skip->onClick.RemoveListener({this, &TutorialScenario::SkipCutscene});
    if (CompassTracking* compass = compass_.Get()) compass->TargetReached.RemoveTarget(this);
    for (const auto& ref : cutscenes)
        if (platform::PlayableDirector* cutscene = ref.Get()) cutscene->stopped.RemoveTarget(this);
    if (framework::EventManager* bus = TutorialBus()) {
        bus->Unsubscribe<WindowOpenedEvent>(this, &TutorialScenario::OnWindowOpened);
        bus->Unsubscribe<TakeAllPressedSignal>(this, &TutorialScenario::OnTakeAllPressed);
        bus->Unsubscribe<StealthPressedSignal>(this, &TutorialScenario::OnSneakPressed);
        bus->Unsubscribe<TutorialStepEvent>(this, &TutorialScenario::OnStep);
    }
    // The volumes and marks may outlive the scenario by a frame.
    for (CutsceneTrigger* trigger : platform::FindObjectsOfType<CutsceneTrigger>(true)) trigger->callback = nullptr;
    for (TutorialTextTrigger* trigger : platform::FindObjectsOfType<TutorialTextTrigger>(true)) trigger->callback = nullptr;
    for (MiniMapMark* mark : platform::FindObjectsOfType<MiniMapMark>(true)) mark->shown = nullptr;
}

void TutorialScenario::ListenForHintDone() {
    if (MovementJoystick* stick = joystick_.Get()) {
        // Removing before adding leaves a single copy on the stick, since this runs at start, on
        // each hint and again when the waypoint walk begins.
        stick->RemovePressed({this, &TutorialScenario::OnHintDone});
        stick->AddPressed({this, &TutorialScenario::OnHintDone});
    }
    if (LocationSceneController* hud = LocationSceneController::Instance())
        AddOnce(hud->PlayerActed, platform::Delegate<void()>{this, &TutorialScenario::OnHintDone});
}

void TutorialScenario::StopListeningForHintDone() {
    if (MovementJoystick* stick = joystick_.Get()) stick->RemovePressed({this, &TutorialScenario::OnHintDone});
    if (LocationSceneController* hud = LocationSceneController::Instance())
        hud->PlayerActed.Remove({this, &TutorialScenario::OnHintDone});
}

void TutorialScenario::SubscribeWindowOpened() {
    framework::EventManager* bus = TutorialBus();
    // The flag keeps a second call from subscribing twice; OnWindowOpened clears it when it
    // unsubscribes.
    if (!bus || windowOpenedSubscribed_) return;
    bus->Subscribe<WindowOpenedEvent>(this, &TutorialScenario::OnWindowOpened);
    windowOpenedSubscribed_ = true;
}

// The index is raised between two lookups: the hints list is read with the value before the
// increment and the bubble table with the value after it. From 0, the call shows hints[0] and
// bubble 1, and OnHintDone then hides hints[0] and asks for the end step of 1.
void TutorialScenario::ShowNextHint() {
    SetObjectActive(At(hints, hintIndex_), true);
    ++hintIndex_;
    hintOpen_ = true;
    const TutorialBubble bubble = TutorialBubbleFor(hintIndex_);
    if (bubble.step != TutorialStepId::Undefined) Publish(bubble.step);
    // An empty key means a hint without text, and no translation is looked up. The key is
    // dereferenced unchecked, so a table entry must not leave it null.
    const std::string text = *bubble.key ? platform::LocalizationManager::GetTranslation(bubble.key) : std::string();
    // Shown first: a mask waking now starts with an empty hole.
    SetObjectActive(highlightObject_.Get(), true);
    ShowHintRequested.Invoke(bubble.hole, bubble.bubble, text);
    ListenForHintDone();
}

// A call with no hint open still drops the listeners and hides the hint and the mask, but
// publishes nothing. Before the first hint the index minus one is -1, which At turns into null.
void TutorialScenario::OnHintDone() {
    StopListeningForHintDone();
    SetObjectActive(At(hints, hintIndex_ - 1), false);
    SetObjectActive(highlightObject_.Get(), false);
    // One close per hint: the mask, the stick and a button may all answer.
    if (!hintOpen_) return;
    // Cleared before the publishing below, so a listener that closes the hint again from there
    // does not send the end step twice.
    hintOpen_ = false;
    const TutorialStepId end = TutorialBubbleEndStep(hintIndex_);
    if (end != TutorialStepId::Undefined) Publish(end);
    // Sent once in the scenario's life, with the first hint that is closed.
    if (!screenTouchPublished_) {
        screenTouchPublished_ = true;
        Publish(TutorialStepId::ScreenTouch);
    }
}

void TutorialScenario::WatchCutscene(int index) {
    if (platform::PlayableDirector* cutscene = At(cutscenes, index))
        AddOnce(cutscene->stopped,
                platform::Delegate<void(platform::PlayableDirector&)>{this, &TutorialScenario::OnCutsceneStopped});
}

// This flips the stick instead of setting it, so the calls must come in pairs: PlayCutscene hides
// it and OnCutsceneStopped brings it back. The first cutscene stays out of the pairing, as Start
// plays it directly and its end returns before the flip.
void TutorialScenario::ToggleJoystick() {
    MovementJoystick* stick = joystick_.Get();
    if (!stick) return;
    stick->ResetStick();
    platform::GameObject& object = stick->GetGameObject();
    object.SetActive(!object.ActiveSelf());
}

void TutorialScenario::PlayCutscene(int index) {
    if (platform::PlayableDirector* cutscene = At(cutscenes, index)) cutscene->Play();
    // Hidden, the pointer stands still and checks nothing: no arrival while
    // the cutscene plays.
    if (CompassTracking* compass = compass_.Get()) compass->SetTarget(nullptr);
    // SkipCutscene reads this to know which timeline to stop. Indices count from 0 and the steps
    // from 1, so index 1 publishes CutsceneStart2.
    currentCutscene_ = index;
    ToggleJoystick();
    WatchCutscene(index);
    if (index == 1) Publish(TutorialStepId::CutsceneStart2);
    if (index == 2) Publish(TutorialStepId::CutsceneStart3);
    // Listens for the arrival at the enemy the cutscene leads to; its hint
    // comes there, after the cutscene.
    if (CompassTracking* compass = compass_.Get())
        AddOnce(compass->TargetReached, platform::Delegate<void()>{this, &TutorialScenario::OnCompassArrived});
}

void TutorialScenario::SkipCutscene() {
    platform::PlayableDirector* cutscene = At(cutscenes, currentCutscene_);
    // A press while the current cutscene is not playing is ignored, so its end cannot be forced a
    // second time.
    if (!cutscene || cutscene->State() != platform::PlayState::Playing) return;
    // Taken before Stop, because Stop can run OnCutsceneStopped, which raises currentCutscene_.
    // With the index at 1 the event carries 2, although the index may already be 2 when it is
    // published.
    const int number = currentCutscene_ + 1;
    // Its end: a timeline that stops at its end raises stopped there.
    cutscene->Stop();
    if (framework::EventManager* bus = TutorialBus()) bus->Publish(SkipTutorialCutscene(number));
}

void TutorialScenario::OnCutsceneStopped(platform::PlayableDirector& cutscene) {
    cutscene.stopped.Remove({this, &TutorialScenario::OnCutsceneStopped});
    // The index comes from the timeline that stopped and not from currentCutscene_. A timeline
    // that is not in the list leaves -1 and passes through without effect.
    int index = -1;
    for (std::size_t i = 0; i < cutscenes.size(); ++i)
        if (cutscenes[i].Get() == &cutscene) index = static_cast<int>(i);
    if (index == 0) {
        // The last mark is read with back() further down, which needs a list that is not empty.
        if (hideMarks.empty()) {
            platform::Log::Warning(kNoHideMarks, this);
            return;
        }
        if (framework::EventManager* bus = TutorialBus())
            bus->Publish(LoadingStageStartedEvent(LoadingStage::FirstCutscene));
        Publish(TutorialStepId::CutsceneEnd1);
        if (TutorialHideMark* last = hideMarks.back().Get()) last->SetActive(false);
        return;
    }
    if (index == 1) Publish(TutorialStepId::CutsceneEnd2);
    if (index == 2) {
        Publish(TutorialStepId::CutsceneEnd3);
        // OnWindowOpened unsubscribes after one looting. Subscribing again here lets the next loot
        // window opening after the third cutscene be published as well, as LootingMinimap if a
        // looting came before.
        SubscribeWindowOpened();
    }
    if (index != 1 && index != 2) return;
    EnemyCharacter* first = nullptr;
    for (const auto& enemy : enemies_)
        if ((first = enemy.Get())) break;
    if (!first) {
        platform::Log::Warning(kNoEnemies, this);
        return;
    }
    // The next point, where there is one, takes the arrow over from the enemy.
    if (CompassTracking* compass = compass_.Get()) compass->SetTarget(&first->GetTransform());
    ToggleJoystick();
    // AdvanceCompass switches the distance check off, so the check and its radius have to be set
    // after this call; in the other order no arrival would be noticed.
    AdvanceCompass();
    if (CompassTracking* compass = compass_.Get()) {
        compass->SetCheckDistanceToTarget(true);
        compass->SetReactDistance(kEnemyRadius);
    }
    ++currentCutscene_;
}

void TutorialScenario::ActivateNextHideMark() {
    if (TutorialHideMark* mark = At(hideMarks, nextHideMark_)) mark->SetActive(true);
    // The index moves even when there is no mark at it, so each call uses up one place in the
    // list.
    ++nextHideMark_;
}

// Each arrival uses up one hide mark and one hint, so the two lists have to be laid out in the
// order in which the compass reaches its targets.
void TutorialScenario::OnCompassArrived() {
    ActivateNextHideMark();
    ShowNextHint();
    if (CompassTracking* compass = compass_.Get())
        AddOnce(compass->TargetReached, platform::Delegate<void()>{this, &TutorialScenario::OnCompassArrived});
}

void TutorialScenario::AdvanceCompass() {
    CompassTracking* compass = compass_.Get();
    if (compass) compass->SetCheckDistanceToTarget(false);
    // Counted even without a compass or a further point. With three points, moving from 2 to 3
    // leaves the compass on the target it had, now without the arrival check.
    ++compassPointIndex_;
    if (compass && compassPointIndex_ >= 0 && compassPointIndex_ < static_cast<int>(compassPoints.size()))
        compass->SetTarget(compassPoints[static_cast<std::size_t>(compassPointIndex_)].Get());
}

void TutorialScenario::AddEnemy(EnemyCharacter& enemy) {
    enemies_.emplace_back(&enemy);
    // Arms Update again. An enemy added after the list has run empty, such as the boss, therefore
    // counts as a new group whose end is handled separately.
    enemiesPresent_ = true;
}

void TutorialScenario::Update() {
    // Without this test an empty list would count as a cleared group in every frame and keep
    // opening doors.
    if (!enemiesPresent_) return;
    static constexpr TutorialStepId kKills[] = {TutorialStepId::KilledNPC1, TutorialStepId::KilledNPC2,
                                              TutorialStepId::KilledNPC3, TutorialStepId::KilledBoss};
    // An enemy destroyed without dying leaves the list uncounted.
    std::erase_if(enemies_, [](const platform::WeakRef<EnemyCharacter>& e) { return !e.Get(); });
    // The references that had died were removed just above, so Get() is used here without a check.
    // Erasing yields the next element, which is why the iterator is advanced only past a living
    // enemy.
    for (auto it = enemies_.begin(); it != enemies_.end();) {
        if (it->Get()->Health > 0) {
            ++it;
            continue;
        }
        it = enemies_.erase(it);
        // There are four kill steps, for counts 0 to 3. A fifth kill is still counted but
        // publishes nothing.
        if (killedCount_ < 4) Publish(kKills[killedCount_]);
        ++killedCount_;
    }
    if (!enemies_.empty()) return;
    // Cleared as the group ends, so what follows runs once for each group.
    enemiesPresent_ = false;
    // In the boss stage the last death switches the exit trigger back on, which the emptied locker
    // had switched off. No door number or compass point is used up here.
    if (bossStage_) {
        HideBarrier();
        ShowBarrierHint();
        if (EndTutorial* end = endTrigger_.Get()) end->GetGameObject().SetActive(true);
        bossStage_ = false;
        return;
    }
    ++doorNumber_;
    // At barrier 2 the floor tip is shown and the door stays shut. The number has been raised all
    // the same, and the loot window opens that door when it closes empty.
    if (barrierIndex_ == 2) {
        ShowBarrierHint();
    } else {
        HideBarrier();
        OpenDoor();
    }
    AdvanceCompass();
}

// Hiding moves the index and showing does not. From 1, this switches off barriers[1] and moves to
// 2, so the next ShowBarrierHint switches on barriers[2] and publishes FloorTipEngageCombat.
void TutorialScenario::HideBarrier() {
    SetObjectActive(At(barriers, barrierIndex_), false);
    ++barrierIndex_;
}

// The steps depend on the index alone: they go out even if the list has no object there, and the
// other indices show their barrier without a step.
void TutorialScenario::ShowBarrierHint() {
    SetObjectActive(At(barriers, barrierIndex_), true);
    if (barrierIndex_ == 2) Publish(TutorialStepId::FloorTipEngageCombat);
    if (barrierIndex_ == 4) Publish(TutorialStepId::FloorTipKillEnemyLocker);
    if (barrierIndex_ == 5) Publish(TutorialStepId::FloorTipKillBoss);
}

void TutorialScenario::OpenDoor() {
    // The number is matched against the doors' unique names, so 1 opens "door_1". If no door has
    // the name, nothing happens, and the same number can come again at a later closing.
    const std::string name = "door_" + std::to_string(doorNumber_);
    for (const auto& ref : doors_) {
        BunkerDoorObject* door = ref.Get();
        if (door && door->UniqueName() == name) {
            door->Open();
            return;
        }
    }
}

void TutorialScenario::OnWindowOpened(const WindowOpenedEvent& e) {
    // The loot window's openings are the tutorial's lootings.
    BoxUI* loot = lootWindow_.Get();
    windows::UIWindow* window = loot ? loot->window.Get() : nullptr;
    if (!window || e.WindowId != window->windowName) return;
    // The first looting publishes LootingMelee and any later one LootingMinimap; what the box
    // holds plays no part in the choice.
    Publish(inventoryOpenedBefore_ ? TutorialStepId::LootingMinimap : TutorialStepId::LootingMelee);
    inventoryOpenedBefore_ = true;
    if (framework::EventManager* bus = TutorialBus())
        bus->Unsubscribe<WindowOpenedEvent>(this, &TutorialScenario::OnWindowOpened);
    // Must go together with the unsubscription, or the guard in SubscribeWindowOpened would refuse
    // to listen again.
    windowOpenedSubscribed_ = false;
}

void TutorialScenario::OnTakeAllPressed(const TakeAllPressedSignal&) {
    static constexpr TutorialStepId kPresses[] = {TutorialStepId::TakeAllPressed, TutorialStepId::TakeAllMinimapPressed,
                                                TutorialStepId::TakeAllLockerPressed};
    // The third press unsubscribes, so this catches a press that still arrives afterwards;
    // indexing with 3 would read past the table.
    if (takeAllPresses_ >= 3) {
        platform::Log::Error(kTooManyTakeAll, this);
        return;
    }
    Publish(kPresses[takeAllPresses_++]);
    if (takeAllPresses_ == 3)
        if (framework::EventManager* bus = TutorialBus())
            bus->Unsubscribe<TakeAllPressedSignal>(this, &TutorialScenario::OnTakeAllPressed);
}

void TutorialScenario::OnSneakPressed(const StealthPressedSignal&) {
    Publish(TutorialStepId::SneakButton);
    if (framework::EventManager* bus = TutorialBus())
        bus->Unsubscribe<StealthPressedSignal>(this, &TutorialScenario::OnSneakPressed);
}

// Every milestone of the bunker, the loot window's own included, by its
// number: a played run's log shows how far the player came.
void TutorialScenario::OnStep(const TutorialStepEvent& e) {
    platform::Log::Info("[Tutorial] Step " + std::to_string(e.Step), this);
}

// On opening, the items in the box tell which stage has been reached. On closing, a box with
// nothing left moves the tutorial on, and one with items left waits for another closing.
void TutorialScenario::OnLootWindowState(bool isOpen) {
    BoxUI* window = lootWindow_.Get();
    if (isOpen) {
        if (!window) return;
        for (std::uint32_t i = 0; i < window->CollectionSize(); ++i) {
            InventoryItemBase* item = window->Item(i).item();
            if (!item) continue;
            const std::uint32_t id = item->ID();
            // Once only: the key left in its chest would otherwise skip a
            // barrier and a compass point at every reopening.
            if (id == kKeyItem && !keyFound_) {
                keyFound_ = true;
                // Only the number is set here. The door opens when the window closes with nothing
                // left, so the player has to take the key first.
                doorNumber_ = 1;
                AdvanceCompass();
                HideBarrier();
                return;
            }
            if (id == kLockerItem && !lockerLooted_) {
                lockerLooted_ = true;
                Publish(TutorialStepId::LootingLocker);
                lockerFlag_ = true;
                // The number 4 does double work: it names the door to open and, at an empty
                // closing, it is the condition for waking the boss.
                doorNumber_ = 4;
                return;
            }
            // The flag is also the guard: it is set in this branch and cleared when the window
            // closes empty, so a second such item, or a reopening before everything is taken,
            // starts no second walk.
            if (id == kWalkItem && !revealMarkOnClose_) {
                StartRoutine(WaypointWalk());
                ListenForHintDone();
                // The gland is the walk's token: it leaves with its loot.
                window->SetItem(i, nullptr, true);
                // The slot was emptied first, so the window no longer holds the item when it is
                // destroyed, and the item does not keep the box from counting as empty at closing.
                if (ItemWorld* world = ItemWorld::Current()) world->DestroyLater(item);
                // The looted body's, not whichever body's loot the scene lists
                // first; it goes when the window closes, since taking its box
                // away now would shut the window before the player can take all.
                MonsterLootObject* loot = nullptr;
                if (BoxTrigger* open = window->openBox.Get()) loot = open->GetComponent<MonsterLootObject>();
                if (!loot) loot = platform::FindObjectOfType<MonsterLootObject>(true);
                lootToRemove_ = loot ? &loot->GetGameObject() : nullptr;
                revealMarkOnClose_ = true;
                HideBarrier();
            }
        }
        return;
    }
    if (platform::GameObject* loot = lootToRemove_.Get()) platform::Destroy(*loot);
    lootToRemove_ = nullptr;
    // Without a window this stays false, so the mark and the door below still go ahead, while the
    // boss needs a window that was seen to be empty.
    bool anyLeft = false;
    if (window)
        for (std::uint32_t i = 0; i < window->CollectionSize() && !anyLeft; ++i) anyLeft = window->Item(i).item();
    // Once: a box emptied after the boss's death would otherwise wake the
    // dead boss, hide the exit's floor tip and switch the way out off for good.
    if (doorNumber_ == 4 && window && !anyLeft && !bossStarted_) {
        bossStarted_ = true;
        // Once awake the boss registers itself through its TutorialEnemy, which arms Update again;
        // with bossStage_ set, its death then ends the stage and brings the exit trigger back.
        SetObjectActive(boss.Get(), true);
        if (EndTutorial* end = endTrigger_.Get()) end->GetGameObject().SetActive(false);
        bossStage_ = true;
        HideBarrier();
    }
    if (anyLeft) return;
    if (revealMarkOnClose_) {
        ActivateNextHideMark();
        revealMarkOnClose_ = false;
    }
    // Zero means that no stage has named a door yet. After the locker is emptied, the same closing
    // that wakes the boss also opens "door_4".
    if (doorNumber_ != 0) OpenDoor();
}

// Leads the player through the waypoints in list order, one at a time, waiting frame by frame
// until each has been entered. A zone already interacted with is passed in the same frame, and an
// empty entry is skipped.
platform::Routine TutorialScenario::WaypointWalk() {
    walkRunning_ = true;
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        // This pointer is used only before the first wait. Afterwards the reference is read again
        // in each frame, because the zone may be destroyed while the routine sleeps.
        TutorialStepTrigger* waypoint = waypoints[i].Get();
        if (!waypoint) continue;
        // Aimed at the zone, the pointer shows; a zone gone on the way is passed over.
        if (CompassTracking* compass = compass_.Get()) compass->SetTarget(&waypoint->GetTransform());
        while (waypoints[i].Get() && !waypoints[i].Get()->IsInteracted()) co_await platform::NextFrame();
        if (waypoints[i].Get()) platform::Log::Info("[Tutorial] Waypoint " + std::to_string(i + 1) + " reached", this);
    }
    walkRunning_ = false;
    // With no target the pointer hides again, so it does not stay on the last zone.
    if (CompassTracking* compass = compass_.Get()) compass->SetTarget(nullptr);
}

}  // namespace game::hud
