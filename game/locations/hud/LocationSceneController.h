#pragma once
// The location HUD's one scene component: binds the attack, interaction and
// pocket buttons to the player character and keeps the pictures next to them
// current (target icon and durability, weapon icon, durability, repair and
// ammunition, the pocket item with its count, ammunition and durability). On
// its first frame it posts the hunger and thirst hints, the arrival message of
// the timed event locations and LocationEnteredEvent.
//
// Attack and interaction act every frame while held (the pointer down on them,
// reported by a HudHoldButton on the same object); the attack is released by
// the pointer coming up or by the building window opening. The pocket button
// uses the item of the first quick slot (PocketUse).
// Their clicks are reported on the bus by the ButtonHUDEventTrigger on each
// button, not from here.
//
// One per scene: a second controller destroys its own object and binds
// nothing, so the first keeps Instance and its buttons act once.
//
// Every reference is optional; a missing one skips its use.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/audio/AudioSource.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "game/player/IAmmunitionController.h"

namespace game {

class HudHoldButton;
class InventoryItemBase;
class InventoryPlayer;
class PlayerMainCharacterController;
enum class EquipmentSlotKind : std::int32_t;

class LocationSceneController : public platform::Behaviour {
    HF_TYPE_BODY(LocationSceneController)
public:
    static constexpr float kHintThreshold = 20;

    static LocationSceneController* Instance() { return instance_.Get(); }

    platform::WeakRef<platform::Button> AttackButton;
    platform::WeakRef<platform::Button> InteractionButton;
    platform::WeakRef<platform::Button> PocketButton;
    platform::WeakRef<platform::Button> MailButton;
    platform::WeakRef<platform::Image> InteractionIcon;
    platform::Sprite* DefaultInteractionSprite = nullptr;
    // The use key's letter, written on the default key icon (the icon is a blank key cap).
    platform::WeakRef<platform::Text> InteractionKey;
    platform::WeakRef<platform::Image> TargetDurabilityBar;
    platform::WeakRef<platform::Image> WeaponIcon;
    platform::WeakRef<platform::Image> WeaponPlaceholder;
    platform::WeakRef<platform::Image> WeaponDurabilityBar;
    platform::WeakRef<platform::Image> WeaponRepairBar;
    platform::WeakRef<platform::GameObject> WeaponAmmoPanel;
    platform::WeakRef<platform::Text> WeaponAmmoCount;
    platform::WeakRef<platform::GameObject> NoWeaponAmmoMarker;
    platform::WeakRef<platform::GameObject> PocketAmmoPanel;
    platform::WeakRef<platform::Text> PocketAmmoCount;
    platform::WeakRef<platform::Image> PocketIcon;
    platform::WeakRef<platform::Text> PocketCountText;
    platform::WeakRef<platform::Image> PocketDurabilityBar;
    platform::WeakRef<platform::GameObject> PocketDurabilityFrame;
    platform::WeakRef<platform::Image> PocketRepairBar;
    // Read by the noise controller and the terminal puzzle; nothing here.
    platform::WeakRef<platform::GameObject> NoiseIndicator;
    platform::WeakRef<platform::Text> TerminalText;

    // Raised by the first sneak toggle, attack presses until then, and every
    // interaction release; the tutorial listens.
    platform::Event<> PlayerActed;

    void SetInteractionIcon(const platform::Sprite* sprite);
    void SetWeaponIcon(const platform::Sprite* sprite);
    void ShowTargetDurability(std::optional<float> fraction);
    void ShowPocketItem(const InventoryItemBase* item, std::uint32_t count);

    void AttackPressed();
    void AttackReleased();
    void InteractionPressed();
    void InteractionReleased();
    void UsePocketItem();
    // The building window opened: the attack lets go.
    void ReleaseAttack() { AttackReleased(); }

    bool AttackHeld() const;
    bool InteractionHeld() const;
    bool Bound() const { return bound_; }

    // The background music's source taken at start (null without music).
    platform::AudioSource* MusicSource() const { return musicSource_.Get(); }
    // Sets the music source's volume, when there is one (the way back from
    // death mutes it while its screen shows).
    void SetMusicVolume(float volume);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Hold { Attack, Interaction };
    void Bind(PlayerMainCharacterController& player);
    void BindButtons();
    void BindPocketAmmunition(const std::shared_ptr<IAmmunitionController>& controller);
    void BindWeaponAmmunition(const std::shared_ptr<IAmmunitionController>& controller);
    void OnSneak();
    void OnDurability(EquipmentSlotKind slot, std::optional<float> durability, std::optional<float> repair);
    void ShowWeaponBars(std::optional<float> durability, std::optional<float> repair);
    void RefreshPocket();
    void FollowTarget();
    void HungerChanged(float value);
    void ThirstChanged(float value);
    void AttackHold();
    void InteractionHold();
    void AddHold(Hold hold);
    void RemoveHold(Hold hold);
    static bool MovementBlocked(const PlayerMainCharacterController& player);

    static platform::WeakRef<LocationSceneController> instance_;
    bool bound_ = false;
    platform::WeakRef<platform::AudioSource> musicSource_;
    bool playerBound_ = false;
    bool actedOnce_ = false;
    std::vector<Hold> holds_;
    std::vector<platform::Connection> connections_;
    std::vector<platform::Connection> pocketConnections_;
    std::shared_ptr<IAmmunitionController> pocketAmmo_, weaponAmmo_;
    IAmmunitionController::ListenerId pocketCountId_ = 0, weaponCountId_ = 0, weaponAmmoId_ = 0;
    platform::WeakRef<platform::GameObject> lastTarget_;
    bool targetShown_ = false;
};
HF_TYPE(LocationSceneController, "Survival.Locations.LocationSceneController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(LocationSceneController, AttackButton, InteractionButton, PocketButton, MailButton, InteractionIcon,
          DefaultInteractionSprite, TargetDurabilityBar, WeaponIcon, WeaponPlaceholder, WeaponDurabilityBar,
          WeaponRepairBar, WeaponAmmoPanel, WeaponAmmoCount, NoWeaponAmmoMarker, PocketAmmoPanel, PocketAmmoCount,
          PocketIcon, PocketCountText, PocketDurabilityBar, PocketDurabilityFrame, PocketRepairBar, NoiseIndicator,
          TerminalText, InteractionKey)

} // namespace game
