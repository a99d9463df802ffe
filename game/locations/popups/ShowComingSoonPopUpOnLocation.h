#pragma once
// A "coming soon" sign: when the player walks in, its popup opens.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Collider;
class GameObject;
} // namespace platform

namespace game {

class ShowComingSoonPopUpOnLocation : public platform::Behaviour {
    HF_TYPE_BODY(ShowComingSoonPopUpOnLocation)
public:
    platform::WeakRef<platform::GameObject> popup;

    void OnTriggerEnter(platform::Collider& other) override;
};
HF_TYPE(ShowComingSoonPopUpOnLocation, "Survival.Locations.ShowComingSoonPopUpOnLocation", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ShowComingSoonPopUpOnLocation, popup)

} // namespace game
