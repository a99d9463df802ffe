#pragma once
// Warns a player who comes near a wall without a tool that breaks it: a
// sphere trigger of `radius` around the wall; on the player's entry, when the
// wall still stands and none of its tools is at hand, the message
// "Raiders/Message_NeeddedAxeorPickaxe" shows and the class-wide
// OnMessageShow is raised. Without a wall it does nothing.

#include <vector>

#include "game/locations/interactables/InteractableTypes.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class AnothersWallObject;

class TriggerMessage : public platform::Behaviour {
    HF_TYPE_BODY(TriggerMessage)
public:
    static constexpr const char* kMessageKey = "Raiders/Message_NeeddedAxeorPickaxe";

    // Scene settings.
    float radius = 1.5f;
    platform::WeakRef<AnothersWallObject> wall;

    static platform::Event<>& OnMessageShow();

    // What the player's entry does (the trigger's handler).
    void PlayerEntered();

protected:
    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    std::vector<ToolKind> requiredTools_;
    bool armed_ = false;
};
HF_TYPE(TriggerMessage, "Survival.Raiders.TriggerMessage", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TriggerMessage, radius, wall)

// Counts the missing-tool warnings under "NumberMessagesPickaxe": each
// instance counts at most one in its life.
class MessageFlag : public platform::Behaviour {
    HF_TYPE_BODY(MessageFlag)
public:
    static constexpr const char* kKey = "NumberMessagesPickaxe";
    bool Counted() const { return counted_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMessage();
    platform::Connection shown_;
    bool counted_ = false;
};
HF_TYPE(MessageFlag, "Survival.Raiders.MessageFlag", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MessageFlag)

} // namespace game
