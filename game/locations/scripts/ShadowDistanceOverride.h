#pragma once
// Widens the shadows for one scene: on its first frame it remembers the
// quality shadow distance and sets its own; when it goes it puts the
// remembered one back (the default level's 50 when it never started).

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ShadowDistanceOverride : public platform::Behaviour {
    HF_TYPE_BODY(ShadowDistanceOverride)
public:
    // Scene setting.
    float shadowDistance = 600;

    float Remembered() const { return remembered_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float remembered_ = 50;
};
HF_TYPE(ShadowDistanceOverride, "Survival.Locations.ShadowDistanceOverride", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ShadowDistanceOverride, shadowDistance)

} // namespace game
