#pragma once
// The one place that sets how fast game time runs: normal, slowed for a
// dialogue or a reward window, slowest, or paused. It wakes on the boot
// scene's game-core object and sets time to normal. Callers reach it through
// Instance(); the static forms below fall back to the default values while no
// instance exists (a location tested on its own), so time is never left
// stopped for want of one.
//
// A window that slows time also scales the fixed physics step with it
// (0.03 s at normal speed): SlowForWindow and NormalAfterWindow do both.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct TimeScaleConfig {
    float SlowestTimeScale = 0.05f;
    float SlowTimeScale = 0.33f;
    float NormalTimeScale = 1.0f;
};
HF_RECORD(TimeScaleConfig, SlowestTimeScale, SlowTimeScale, NormalTimeScale)

class TimeScaleController : public platform::Behaviour {
    HF_TYPE_BODY(TimeScaleController)
public:
    static constexpr float kFixedStepAtNormal = 0.03f;

    TimeScaleConfig config;

    ~TimeScaleController() override;
    static TimeScaleController* Instance();

    void SetNormal() const;
    void SetSlow() const;
    void SetSlowest() const;
    void Pause() const;

    // The instance's values, or the defaults without one.
    static const TimeScaleConfig& Current();
    static void Normal();
    static void Paused();
    // A dialogue or reward window opening and closing: the scale, then the
    // fixed step as scale x 0.03.
    static void SlowForWindow();
    static void NormalAfterWindow();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Apply(float scale);
};
HF_TYPE(TimeScaleController, "Scripts.TimeScale.TimeScaleController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TimeScaleController, config)

} // namespace game
