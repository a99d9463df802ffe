#pragma once
// The tutorial bunker's script, the single scene component of the first
// game's location: it plays the opening cutscenes (the skip button ends
// them), shows the five hint bubbles (move, interact, fight, sneak,
// mini-map), points the compass along its points, watches the tutorial
// enemies, answers the loot window (the key opens the first door, the
// locker starts the boss, the mutant gland the guided walk), opens the doors
// "door_1" onward and reveals the hidden HUD one piece at a time. Every
// milestone is a TutorialStepEvent on the bus; nothing is saved here (the
// end trigger records the bunker as done).
//
// Counters only grow; an index past the end of the hints, barriers, hide
// marks, points or cutscenes is a fault of the scene and does nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/events/GameEvents.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/locations/tutorial/HighlightValues.h"
#include "game/locations/tutorial/TutorialHideMark.h"
#include "game/locations/tutorial/TutorialStepTrigger.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace game {
class BoxUI;
class BunkerDoorObject;
class CompassTracking;
class EndTutorial;
class EnemyCharacter;
struct WindowOpenedEvent;
struct TakeAllPressedSignal;
struct StealthPressedSignal;
}  // namespace game

namespace game::hud {

class MovementJoystick;
class TutorialHighlight;

class TutorialScenario : public platform::Behaviour, public ITutorialStepScenario {
    HF_TYPE_BODY(TutorialScenario)
public:
    static constexpr std::uint32_t kKeyItem = 164;
    static constexpr std::uint32_t kLockerItem = 140;
    static constexpr std::uint32_t kWalkItem = 376;
    static constexpr double kFirstCutsceneFrom = 3.5;
    static constexpr float kPointRadius = 2.5f;
    static constexpr float kEnemyRadius = 4.0f;
    static constexpr const char* kNoHideMarks = "[Tutorial] The scenario has no hide marks: the first cutscene's end changes nothing";
    static constexpr const char* kNoEnemies =
        "[Tutorial] No tutorial enemy is on the scene after the cutscene (the game may have quit during it)";
    static constexpr const char* kTooManyTakeAll = "[Tutorial] Take all was pressed more than the tutorial's three times";

    static TutorialScenario* Instance();

    // Scene settings.
    platform::WeakRef<platform::GameObject> boss;
    // The compass's points before the walk: objects of the scene, at the
    // pointer's height so that its reach is measured across the floor.
    std::vector<platform::WeakRef<platform::Transform>> compassPoints;
    platform::WeakRef<platform::Button> skipButton;
    std::vector<platform::WeakRef<platform::PlayableDirector>> cutscenes;
    std::vector<platform::WeakRef<TutorialHideMark>> hideMarks;
    std::vector<platform::WeakRef<platform::GameObject>> barriers;
    std::vector<platform::WeakRef<platform::GameObject>> hints;
    std::vector<platform::WeakRef<TutorialStepTrigger>> waypoints;

    // The highlight shows each bubble through this.
    platform::Event<const HoleValue&, const BubbleValue&, const std::string&> ShowHintRequested{
        platform::EventErrorPolicy::LogAndContinue};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Called by each tutorial enemy as it appears.
    void AddEnemy(EnemyCharacter& enemy);

    void ShowNextHint();
    void OnHintDone();
    void PlayCutscene(int index);
    void SkipCutscene();
    void OnCompassArrived();
    void AdvanceCompass();
    void HideBarrier();
    void ShowBarrierHint();
    void OpenDoor();
    void OnLootWindowState(bool isOpen);

    // The guided walk runs; the locker step is done (read by the waypoints).
    bool AdditionalTutorialStarted() const override { return walkRunning_; }
    bool TutorialStepCupboard() const override { return lockerFlag_; }

    int HintIndex() const { return hintIndex_; }
    int BarrierIndex() const { return barrierIndex_; }
    int DoorNumber() const { return doorNumber_; }
    int CompassPointIndex() const { return compassPointIndex_; }
    int CurrentCutscene() const { return currentCutscene_; }
    int NextHideMark() const { return nextHideMark_; }
    int KilledCount() const { return killedCount_; }
    std::size_t EnemyCount() const { return enemies_.size(); }
    bool BossStage() const { return bossStage_; }
    CompassTracking* Compass() const { return compass_.Get(); }

private:
    void OnCutsceneStopped(platform::PlayableDirector& cutscene);
    void OnWindowOpened(const WindowOpenedEvent& e);
    void OnTakeAllPressed(const TakeAllPressedSignal& e);
    void OnSneakPressed(const StealthPressedSignal& e);
    void OnStep(const TutorialStepEvent& e);
    void WatchCutscene(int index);
    void ToggleJoystick();
    void ListenForHintDone();
    void StopListeningForHintDone();
    void ActivateNextHideMark();
    void SubscribeWindowOpened();
    platform::Routine WaypointWalk();

    platform::WeakRef<BoxUI> lootWindow_;
    platform::WeakRef<MovementJoystick> joystick_;
    platform::WeakRef<EndTutorial> endTrigger_;
    platform::WeakRef<CompassTracking> compass_;
    platform::WeakRef<TutorialHighlight> highlight_;
    platform::WeakRef<platform::GameObject> highlightObject_;
    std::vector<platform::WeakRef<BunkerDoorObject>> doors_;
    std::vector<platform::WeakRef<EnemyCharacter>> enemies_;
    platform::WeakRef<platform::GameObject> lootToRemove_;
    int doorNumber_ = 0;
    int killedCount_ = 0;
    bool enemiesPresent_ = false;
    bool bossStage_ = false;
    bool bossStarted_ = false;  // the boss stage comes once, not at every later looting
    int compassPointIndex_ = 0;
    int currentCutscene_ = 0;
    int nextHideMark_ = 0;
    bool revealMarkOnClose_ = false;
    int barrierIndex_ = 0;
    int hintIndex_ = 0;
    bool hintOpen_ = false;
    bool screenTouchPublished_ = false;
    bool lockerLooted_ = false;
    bool keyFound_ = false;
    bool inventoryOpenedBefore_ = false;
    bool windowOpenedSubscribed_ = false;
    int takeAllPresses_ = 0;
    bool walkRunning_ = false;
    bool lockerFlag_ = false;
};
HF_TYPE(TutorialScenario, "Survival.Tutorial.TutorialScenario", HF_BASES(platform::Behaviour), .module = "Screens")
HF_RECORD(TutorialScenario, boss, compassPoints, skipButton, cutscenes, hideMarks, barriers, hints, waypoints)

}  // namespace game::hud
