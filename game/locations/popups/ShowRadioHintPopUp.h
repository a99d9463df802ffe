#pragma once
// The radio hint: the first time the player walks in carrying the radio
// (item 85) in their bag, its popup opens. Once per saved game.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Collider;
class GameObject;
} // namespace platform

namespace game {

class InventoryPlayer;

class ShowRadioHintPopUp : public platform::Behaviour {
    HF_TYPE_BODY(ShowRadioHintPopUp)
public:
    static constexpr const char* kShownKey = "RadioHintPopUpFirstSHow";
    static constexpr std::uint32_t kRadioItem = 85;

    platform::WeakRef<platform::GameObject> popup;

    void OnTriggerEnter(platform::Collider& other) override;

protected:
    void Start() override;

private:
    bool CarriesRadio() const;

    platform::WeakRef<InventoryPlayer> inventory_;
    bool shown_ = false;
};
HF_TYPE(ShowRadioHintPopUp, "Survival.Locations.ShowRadioHintPopUp", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ShowRadioHintPopUp, popup)

} // namespace game
