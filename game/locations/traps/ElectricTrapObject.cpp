#include "game/locations/traps/ElectricTrapObject.h"

#include <exception>

#include "game/core/prefs/PrefsX.h"
#include "game/locations/traps/TrapObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "ui/audio/AudioSettingsBehaviour.h"
#include "ui/general/TriggerBase.h"

namespace game {

platform::Sprite* ElectricTrapObject::Icon() { return TrapObject::CraftIcon(); }

void ElectricTrapObject::Awake() {
    // The class-wide sprite is named, not read: it may outlive the assets of
    // an earlier game in the same process.
    if (TrapObject::CraftIcon()) platform::Log::Info(std::string("[Traps] icon ") + TrapObject::kIconName, this);
    GetGameObject().SetTag(TrapObject::kArmedTag);
    interactionType = InteractionKind::Interacting;
    if (uniqueName.empty()) {
        platform::Log::Error(GetGameObject().Name() + kEmptyNameText, this);
        disarmed_ = false;
    } else {
        disarmed_ = PrefsX::GetBool(uniqueName);
        platform::Log::Info("[Traps] " + uniqueName + " disarmed " + (disarmed_ ? "true" : "false"), this);
    }
    if (disarmed_)
        Disarm();
    else
        Arm();
    trigger_ = GetComponent<general::TriggerBase>();
    if (trigger_.Get() && !disarmed_) usableByTrigger_ = true;
    sound_ = GetComponent<platform::AudioSource>();
    if (platform::AudioSource* sound = sound_.Get()) {
        try {
            audio::AudioSettingsBehaviour::Instance().RouteToSoundGroup(sound);
        } catch (const std::exception& error) {
            platform::Log::Exception(error, this);
        }
    }
}

void ElectricTrapObject::Arm() {
    if (platform::GameObject* part = partA.Get()) part->SetActive(true);
    if (platform::GameObject* part = partB.Get()) part->SetActive(true);
}

void ElectricTrapObject::Disarm() {
    if (platform::GameObject* part = partA.Get()) part->SetActive(false);
    if (platform::GameObject* part = partB.Get()) part->SetActive(false);
    GetGameObject().SetTag("Untagged");
    // "Untagged" objects stay selectable: a spent trap box must not take its
    // items a second time.
    usable = false;
    usableByTrigger_ = false;
    disarmed_ = true;
    // An unnamed trap would share its entry with every other unnamed one.
    if (!uniqueName.empty()) PrefsX::SetBool(uniqueName, true);
}

void ElectricTrapObject::Interact() {
    InteractableObject::Interact();
    if (!usableByTrigger_) return;
    TrapObject::UseThroughTrigger(*this, trigger_.Get());
    NotifyInteracted();
}

} // namespace game
