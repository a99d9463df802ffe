#pragma once
// A raider bot's frame: it counts as having spotted the player from its start,
// shoots when the player is in reach with a clear line, walks the path to the
// player, and when that path ends short (a wall in the way) wrecks the first
// ruinable building it touches. Once the player has died it stops where it is.

#include <vector>

#include "game/actors/bots/HumanBotAI.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class RaiderBot;

class RaiderBotAI : public HumanBotAI {
    HF_TYPE_BODY(RaiderBotAI)
public:
    static constexpr float kRaiderChaseStop = 0.2f;

    RaiderBot* Raider() const { return raider_.Get(); }
    // The buildings in its way, first in first wrecked.
    std::vector<platform::GameObject*> Targets() const;
    void DropFirstTarget();
    void WreckBuilding();
    void Attack() override;
    void Die() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    void UpdateBehaviour() override;
    void OnDestroy() override;

private:
    platform::WeakRef<RaiderBot> raider_;
    std::vector<platform::WeakRef<platform::GameObject>> targets_;
};
HF_TYPE(RaiderBotAI, "Survival.Bots.RaiderBotAI", HF_BASES(HumanBotAI), .module = "Game")
HF_RECORD_DERIVED(RaiderBotAI, HumanBotAI)

} // namespace game
