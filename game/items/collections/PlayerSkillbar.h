#pragma once
// The skill bar in a scene: its name, keys and clearWhenEmpty are scene
// fields; it owns its SkillbarUI, made when it wakes and started with it.
//
// Scene fields: "collectionName" ("Skillbar"), "keys" ([{"action": {"asset":
// "Gameplay", "action": "PlayerInput/FastUsage"}}, ...]), "clearWhenEmpty" (false).

#include <memory>
#include <string>
#include <vector>

#include "game/items/collections/SkillbarUI.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PlayerSkillbar : public platform::Behaviour {
    HF_TYPE_BODY(PlayerSkillbar)
public:
    // Null before Awake.
    SkillbarUI* Collection() const { return collection_.get(); }

    std::string collectionName = "Skillbar";
    std::vector<SkillbarSlot> keys;
    bool clearWhenEmpty = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { collection_.reset(); }

private:
    std::unique_ptr<SkillbarUI> collection_;
};

HF_TYPE(PlayerSkillbar, "game.PlayerSkillbar", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PlayerSkillbar, collectionName, keys, clearWhenEmpty)

}  // namespace game
