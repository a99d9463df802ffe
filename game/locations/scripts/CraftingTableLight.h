#pragma once
// A bench's lamps: while the bench among the parents works, each lamp waits
// `waitTime`, brightens to `highIntensity` over `fadeTime`, dims to
// `lowIntensity` over `fadeTime`, and again, lit in `workingColor`. When the
// bench stops, every lamp goes to `idleIntensity` in `idleColor`; the lamps
// pulse again when the bench starts its next work.
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Light.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class AdditionalBench;

class CraftingTableLight : public platform::Behaviour {
    HF_TYPE_BODY(CraftingTableLight)
public:
    std::vector<platform::WeakRef<platform::Light>> lights;
    float waitTime = 0.5f;
    float fadeTime = 1.0f;
    float highIntensity = 2.0f;
    float lowIntensity = 0.5f;
    platform::Color workingColor{1, 0.6f, 0.2f, 1};
    float idleIntensity = 0.0f;
    platform::Color idleColor{1, 1, 1, 1};

    // Whether the lamps are pulsing now.
    bool Pulsing() const { return running_ > 0; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool BenchWorking() const;
    void StartPulsing();
    void ShowIdle();
    platform::Routine Pulse(platform::WeakRef<platform::Light> light);
    platform::Routine Fade(platform::WeakRef<platform::Light> light, float target);

    platform::WeakRef<AdditionalBench> bench_;
    bool started_ = false;
    int running_ = 0;
};
HF_TYPE(CraftingTableLight, "Survival.Locations.CraftingTableLight", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(CraftingTableLight, lights, waitTime, fadeTime, highIntensity, lowIntensity, workingColor, idleIntensity,
          idleColor)

} // namespace game
