#pragma once
// A volume on an object of the tutorial bunker (a weapon, armour, medicine, a
// repair spot, a door panel, the exit room) that remembers across games, under
// keys made from the object's name, whether the object was used, whether its
// message was shown and whether its task was done, and switches the object's
// particle highlight off once it is used.
//
// Keys: "interaction_", "showMessage_" and "taskDone_" + the object's name.
// A loot box under it left unnamed in the scene is saved under that name; the
// zone must come before the box on its object to name it first.
// A machete already taken is hidden on the next start; walking out of the
// exit room carrying the nail bat (item 66) tells once how to board a window.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class ParticleSystem;
}

namespace game {

class TutorialInteractionZone : public platform::Behaviour {
    HF_TYPE_BODY(TutorialInteractionZone)
public:
    static constexpr const char* kExitRoom = "ColliderTriggerExitRoom";
    static constexpr const char* kMachete = "Machete";
    static constexpr std::uint32_t kNailBatId = 66;
    static constexpr const char* kBoardMessageKey = "Item_Desc2/Item_70";
    static constexpr float kRadius = 1.0f;

    static TutorialInteractionZone* Instance();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // Forgets what this object's keys remember.
    void ResetKeys();

    const std::string& ElementName() const { return name_; }
    bool InteractionDone() const { return interactionDone_; }
    bool MessageShown() const { return messageShown_; }
    bool TaskDone() const { return taskDone_; }
    bool PlayerInside() const { return playerInside_; }

private:
    void OnBoxEmptied();

    std::string name_;
    platform::WeakRef<platform::ParticleSystem> effect_;
    platform::Connection emptied_;
    bool interactionDone_ = false;
    bool messageShown_ = false;
    bool playerInside_ = false;
    bool taskDone_ = false;
};
HF_TYPE(TutorialInteractionZone, "Survival.Tutorial.TutorialInteractionZone", HF_BASES(platform::Behaviour),
        .module = "Game")

} // namespace game
