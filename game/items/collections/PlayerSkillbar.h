#pragma once
// The skill bar in a scene: its name, keys and clearWhenEmpty are scene
// fields. With an InventoryRoot in the scene the root keeps the bar like the
// player's other collections (saved under its name, registered as loot when
// asked); without one the component owns it. The bar is made when the
// component wakes and started with it.
//
// Scene fields: "collectionName" ("Skillbar"), "keys" ([{"action": {"asset":
// "Gameplay", "action": "PlayerInput/FastUsage"}}, ...]; a key with no action
// leaves its slot unbound), "clearWhenEmpty" (false), "useReferences" (true:
// slots point at items held elsewhere; false: the bar holds its items, as the
// player's pocket does), "registerAsLoot" (false), "priority" (50), and its
// saver's "loadOnStart" (true), "waitFrames" (0), "loadOnSceneLoaded",
// "saveOnFocusLost" and "loadOnFocusGained" (false).

#include <cstdint>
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
    // Null before Awake, and when a bar of that name is already kept.
    SkillbarUI* Collection() const { return collection_; }

    std::string collectionName = "Skillbar";
    std::vector<SkillbarSlot> keys;
    bool clearWhenEmpty = false;
    bool useReferences = true;
    bool registerAsLoot = false;
    std::int32_t priority = 50;
    bool loadOnStart = true;
    std::int32_t waitFrames = 0;
    bool loadOnSceneLoaded = false;
    bool saveOnFocusLost = false;
    bool loadOnFocusGained = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    SkillbarUI* collection_ = nullptr;
    // Set only when no InventoryRoot keeps the bar.
    std::unique_ptr<SkillbarUI> owned_;
};

HF_TYPE(PlayerSkillbar, "game.PlayerSkillbar", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PlayerSkillbar, collectionName, keys, clearWhenEmpty, useReferences, registerAsLoot, priority, loadOnStart,
          waitFrames, loadOnSceneLoaded, saveOnFocusLost, loadOnFocusGained)

}  // namespace game
