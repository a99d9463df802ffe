#pragma once
// Turns the game's time of day into a stage of the day, tells the game when
// the stage changes and lights the location for it: the sun travels an arc
// around its pivot and fades out at dusk, a night light fades in and peaks at
// midnight, the ambient colour blends through four colours, and the player's
// flashlight comes on from dusk to dawn. The time itself is the game
// manager's time of day; the controller keeps none.
//
// One per location, on the scene object named "DayNightCycle"; a second one
// removes its object. Start times out of day order log an error and disable
// the controller.
#include <functional>
#include <vector>

#include "game/locations/daynight/DayStage.h"
#include "game/locations/daynight/DayStageTimes.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class DayNightController : public platform::Behaviour {
    HF_TYPE_BODY(DayNightController)
public:
    static constexpr const char* kObjectName = "DayNightCycle";
    static constexpr const char* kBadStagesError = "Day stages have not been correctly setup, disabling script.";
    static constexpr const char* kNoTimeError = "DayNightController Error  CurrentTimeOfDay == null";
    static constexpr float kShadowDelaySeconds = 3.0f;

    // Scene settings.
    TimeOfDayRecord StartTime;  // shown to designers, not read
    TimeOfDayRecord dawnTime{4, 48}, dayTime{6, 0}, duskTime{16, 48}, nightTime{18, 0};
    // 1: the middle of dusk; 2: the end of the day's blend; 3: the start of the day; 4: night.
    platform::Color ambientColor1, ambientColor2, ambientColor3, ambientColor4;
    platform::WeakRef<platform::Transform> sunPivot;
    float sunDistance = 20;
    platform::WeakRef<platform::Light> sunLight;
    float sunIntensity = 2.4f;
    platform::WeakRef<platform::Light> nightLight;
    platform::WeakRef<platform::GameObject> skyObject;

    static DayNightController* Instance();
    DayStage Stage() const { return stage_; }
    const DayStageTimes& Times() const { return times_; }
    float SunAngle() const { return sunAngle_; }
    float SunFactor() const { return levels_.sunFactor; }
    float NightLightLevel() const { return nightLightLevel_; }

    // The game manager's time of day; false without a time controller.
    static bool CurrentTimeOfDay(float& t);

    // Class-wide stage changes. A handler is held for its owner only: once the
    // owner is destroyed it is skipped and dropped, so a listener that forgets
    // to unsubscribe is never reached.
    using DayNightStageChangedHandler = std::function<void(DayStage)>;
    static void AddStageChanged(const platform::Object& owner, DayNightStageChangedHandler handler);
    static void RemoveStageChanged(const platform::Object& owner);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void RaiseStageChanged(DayStage stage);
    platform::Routine EnableShadows();
    void ApplyLights(float t);
    void PlaceSun(float t);
    void SwitchFlashlight() const;

    DayStageTimes times_;
    DayStage stage_ = DayStage::Dawn;
    DayStageTimes::Levels levels_{1, 0};
    float sunAngle_ = 0;
    float nightLightLevel_ = 0;
    float nightLightIntensity_ = 0;
};
HF_TYPE(DayNightController, "Survival.Locations.DayNightController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DayNightController, StartTime, dawnTime, dayTime, duskTime, nightTime,
                  ambientColor1, ambientColor2, ambientColor3, ambientColor4, sunPivot, sunDistance, sunLight,
                  sunIntensity, nightLight, skyObject)

} // namespace game
