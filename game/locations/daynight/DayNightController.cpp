/*
 * Reads the time of day each frame, derives the stage from it and lets both drive the lights, the
 * sun's place and the flashlight. Update raises the stage event before the lights change, so a
 * handler sees the new stage with the previous light levels. The formulas live in DayStageTimes;
 * the last stage and levels are kept here because those formulas can fall back on them. Listeners
 * sit in one static list, so subscriptions do not depend on a controller being present.
 */
#include "game/locations/daynight/DayNightController.h"

#include <algorithm>
#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

struct StageListener {
    platform::WeakRef<const platform::Object> owner;
    DayNightController::DayNightStageChangedHandler handler;
};

std::vector<StageListener>& Listeners() {
    static std::vector<StageListener> listeners;
    return listeners;
}

} // namespace

DayNightController* DayNightController::Instance() {
    return platform::Engine::Current().Instance<DayNightController>();
}

bool DayNightController::CurrentTimeOfDay(float& t) {
    GameManager* manager = GameManager::Instance();
    GameManagerTimeController* time = manager ? manager->TimeController() : nullptr;
    if (!time) return false;
    t = time->CurrentTimeOfDay();
    return true;
}

void DayNightController::AddStageChanged(const platform::Object& owner, DayNightStageChangedHandler handler) {
    Listeners().push_back({&owner, std::move(handler)});
}

void DayNightController::RemoveStageChanged(const platform::Object& owner) {
    // Drops all handlers the owner added, not just one.
    std::erase_if(Listeners(), [&owner](const StageListener& listener) { return listener.owner.Address() == &owner; });
}

void DayNightController::RaiseStageChanged(DayStage stage) {
    std::erase_if(Listeners(), [](const StageListener& listener) { return listener.owner.Expired(); });
    // A copy: a handler may subscribe or unsubscribe while the event runs.
    const std::vector<StageListener> listeners = Listeners();
    // The owner is checked again because an earlier handler in this pass may have destroyed it. A
    // listener removed during the pass is still in the copy and gets this stage; one added during
    // it waits for the next change.
    for (const StageListener& listener : listeners)
        if (!listener.owner.Expired() && listener.handler) listener.handler(stage);
}

void DayNightController::Awake() {
    // Read before ApplyLights starts to overwrite the light's intensity; it is the full level that
    // the night factor scales.
    if (const platform::Light* night = nightLight.Get()) nightLightIntensity_ = night->intensity;
    if (platform::GameObject* sky = skyObject.Get()) sky->SetActive(true);
    times_ = DayStageTimes::From(dawnTime, dayTime, duskTime, nightTime);
    if (!times_.Ordered()) {
        platform::Log::Error(kBadStagesError, this);
        SetEnabled(false);
    }
    if (Instance() && Instance() != this) {
        platform::Destroy(GetGameObject());
        return;
    }
    platform::Engine::Current().SetInstance<DayNightController>(this);
}

void DayNightController::Start() { StartRoutine(EnableShadows()); }

platform::Routine DayNightController::EnableShadows() {
    co_await platform::WaitRealtime(kShadowDelaySeconds);
    platform::Light* sun = sunLight.Get();
    if (!sun) co_return;
    const float strength = sun->shadowStrength;
    sun->shadowStrength = 0;
    sun->shadows = platform::LightShadows::Hard;
    float elapsed = 0;
    // The light is fetched again after each wait, since it may be gone by then. The strength grows
    // over one second of game time: a target of 0.8 stands at 0.4 after half a second. At a factor
    // of 1 it equals the target and the loop ends.
    while ((sun = sunLight.Get()) && sun->shadowStrength < strength) {
        elapsed += platform::Time::deltaTime();
        sun->shadowStrength = strength * std::clamp(elapsed, 0.0f, 1.0f);
        co_await platform::NextFrame();
    }
}

void DayNightController::Update() {
    float t = 0;
    if (!CurrentTimeOfDay(t)) {
        platform::Log::Error(kNoTimeError, this);
        return;
    }
    // stage_ begins as Dawn, so a location opened at dawn raises no event on its first frame,
    // while one opened at another stage does.
    const DayStage reached = times_.StageAt(t, stage_);
    if (reached != stage_) {
        stage_ = reached;
        platform::Log::Info(std::string("Day stage: ") + std::string(platform::EnumNames<DayStage>::Name(stage_).value_or("?")), this);
        RaiseStageChanged(stage_);
    }
    ApplyLights(t);
    PlaceSun(t);
    SwitchFlashlight();
}

void DayNightController::ApplyLights(float t) {
    levels_ = times_.LevelsAt(t, stage_, levels_);
    // By day the level keeps its last value, or 0 if no other stage has come yet.
    if (stage_ != DayStage::Day) nightLightLevel_ = nightLightIntensity_ * levels_.nightFactor;
    platform::Light* sun = sunLight.Get();
    platform::Light* night = nightLight.Get();
    if (sun) sun->intensity = levels_.sunFactor * sunIntensity;
    if (night) night->intensity = nightLightLevel_;
    if (platform::RenderSettings* settings = platform::RenderSettings::Active())
        settings->ambientLight =
            times_.AmbientAt(t, stage_, {ambientColor1, ambientColor2, ambientColor3, ambientColor4});
    if (night) {
        // With both lights present exactly one is enabled. Without a night light the sun's enabled
        // state is left alone.
        night->SetEnabled(stage_ == DayStage::Night);
        if (sun) sun->SetEnabled(!night->Enabled());
    }
}

void DayNightController::PlaceSun(float t) {
    // A full day is half a turn: 0.25 gives 45 degrees and noon 90. The angle is updated even when
    // the sun or pivot is missing.
    sunAngle_ = t * 180.0f;
    platform::Light* sun = sunLight.Get();
    platform::Transform* pivot = sunPivot.Get();
    if (!sun || !pivot) return;
    // The lowered point is both the centre of the arc and the spot the sun looks at, so the light
    // stays sunDistance from its target.
    const platform::Vector3 lowered = pivot->Position() - platform::Vector3(0, 0.5f, 0);
    const platform::Vector3 offset = platform::Quaternion::Euler(15, 0, sunAngle_) * platform::Vector3(sunDistance, 0, 0);
    platform::Transform& transform = sun->GetTransform();
    transform.SetPosition(lowered + offset);
    transform.LookAt(lowered);
}

void DayNightController::SwitchFlashlight() const {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    switch (stage_) {
    case DayStage::Dawn:
    case DayStage::Dusk: player->SetFlashlight(true, true, nightLightLevel_); break;
    case DayStage::Night: player->SetFlashlight(true, true, 1); break;
    case DayStage::Day: player->SetFlashlight(true, false, 1); break;
    }
}

void DayNightController::OnDestroy() {
    // A removed duplicate was not registered, so it must not clear the controller that is.
    if (Instance() == this) platform::Engine::Current().SetInstance<DayNightController>(nullptr);
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        player->SetFlashlight(true, false, 1);
}

} // namespace game
