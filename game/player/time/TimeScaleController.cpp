#include "game/player/time/TimeScaleController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace game {

TimeScaleController::~TimeScaleController() { OnDestroy(); }

// The engine's slot holds the instance, so every engine starts without one.
TimeScaleController* TimeScaleController::Instance() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<TimeScaleController>() : nullptr;
}

void TimeScaleController::Awake() {
    platform::Engine::Current().SetInstance<TimeScaleController>(this);
    SetNormal();
}

void TimeScaleController::OnDestroy() {
    if (platform::Engine* engine = platform::Engine::CurrentOrNull(); engine && Instance() == this)
        engine->SetInstance<TimeScaleController>(nullptr);
}

void TimeScaleController::Apply(float scale) { platform::Time::SetTimeScale(scale); }

void TimeScaleController::SetNormal() const { Apply(config.NormalTimeScale); }
void TimeScaleController::SetSlow() const { Apply(config.SlowTimeScale); }
void TimeScaleController::SetSlowest() const { Apply(config.SlowestTimeScale); }
void TimeScaleController::Pause() const { Apply(0.0f); }

const TimeScaleConfig& TimeScaleController::Current() {
    static const TimeScaleConfig defaults;
    const TimeScaleController* instance = Instance();
    return instance ? instance->config : defaults;
}

void TimeScaleController::Normal() { Apply(Current().NormalTimeScale); }
void TimeScaleController::Paused() { Apply(0.0f); }

void TimeScaleController::SlowForWindow() {
    Apply(Current().SlowestTimeScale);
    platform::Time::SetFixedDeltaTime(platform::Time::timeScale() * kFixedStepAtNormal);
}

void TimeScaleController::NormalAfterWindow() {
    Apply(Current().NormalTimeScale);
    platform::Time::SetFixedDeltaTime(platform::Time::timeScale() * kFixedStepAtNormal);
}

} // namespace game
