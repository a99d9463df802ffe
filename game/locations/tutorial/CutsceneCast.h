#pragma once
// The actors a cutscene of the tutorial bunker brings on: placed switched off,
// they are switched on for good as its director starts playing (a tutorial enemy
// among them joins the scenario as it starts).

#include <vector>

#include "platform/animation/PlayableDirector.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class CutsceneCast : public platform::Behaviour {
    HF_TYPE_BODY(CutsceneCast)
public:
    // Scene settings.
    platform::WeakRef<platform::PlayableDirector> director;
    std::vector<platform::WeakRef<platform::GameObject>> actors;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayed(platform::PlayableDirector& played);
};
HF_TYPE(CutsceneCast, "Survival.Tutorial.CutsceneCast", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CutsceneCast, director, actors)

} // namespace game
