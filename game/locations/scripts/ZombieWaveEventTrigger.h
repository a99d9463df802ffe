#pragma once
// A one-time trigger for the player: entering runs the enter actions set in
// the scene, leaving the exit actions. Once a list that holds scene-set
// actions has run, its key (save key + "_Enter" or "_Exit") is 1 in the
// engine's own preferences and the list never runs again; a list without
// scene-set actions runs on every pass. Reset forgets all three keys.
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/SceneEvent.h"

namespace game {

class ZombieWaveEventTrigger : public platform::Behaviour {
    HF_TYPE_BODY(ZombieWaveEventTrigger)
public:
    static constexpr const char* kPlayerTag = "Player";

    std::string saveKey = "DefaultTriggerSaveKey";
    platform::SceneEvent<> enterActions;
    platform::SceneEvent<> exitActions;

    void PlayerEntered();
    void PlayerLeft();
    void Reset();

protected:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    static void RunOnce(platform::SceneEvent<>& actions, const std::string& key);
};
HF_TYPE(ZombieWaveEventTrigger, "Survival.Locations.ZombieWaveEventTrigger", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ZombieWaveEventTrigger, saveKey, enterActions, exitActions)

} // namespace game
