/*
 * Feeds the location HUD from two directions: events push weapon durability, ammunition, pocket
 * contents, hunger and thirst into the widgets, while Update polls the player's selected target
 * and repeats the held actions. Awake claims the single instance and binds the buttons and, when
 * one exists, the player; Start binds a player that came later, subscribes to the remaining events
 * and paints the first state, because the events report changes alone. The flag bound_ ties the
 * life cycle together: Start, Update and most of OnDestroy do nothing unless Awake got through.
 * Widgets and services are looked up again at each use and tested for null.
 */
#include "game/locations/hud/LocationSceneController.h"

#include <algorithm>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/state/TutorialManager.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryPlayer.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/locations/quests/MiaQuests.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/locations/hud/HudHoldButton.h"
#include "game/locations/hud/ILocationMailbox.h"
#include "game/locations/hud/LocationHudEvents.h"
#include "game/locations/hud/PocketUse.h"
#include "game/locations/interactables/IInteractable.h"
#include "game/player/CharacterState.h"
#include "game/player/ILocationInteraction.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/audio/BackgroundMusicManager.h"

namespace game {
namespace {

// Null while there is no GameManager, for instance during teardown, so callers test the result
// before publishing.
framework::EventManager* Bus() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Bus() : nullptr;
}

TutorialManager* Tutorial() {
    GameCore* core = GameCore::Instance();
    return core ? core->GetTutorialManager() : nullptr;
}

void SetActive(const platform::WeakRef<platform::GameObject>& object, bool active) {
    if (platform::GameObject* go = object.Get()) go->SetActive(active);
}

void Fill(const platform::WeakRef<platform::Image>& image, float value) {
    if (platform::Image* bar = image.Get()) bar->SetFillAmount(value);
}

void SetText(const platform::WeakRef<platform::Text>& text, const std::string& value) {
    if (platform::Text* label = text.Get()) label->SetText(value);
}

// A number on a counter: below 1 its parent image turns transparent and the
// text empty, otherwise white with the number.
void ShowCounter(const platform::WeakRef<platform::Text>& counter, std::int64_t value) {
    platform::Text* text = counter.Get();
    if (!text) return;
    platform::Transform* parent = text->GetTransform().Parent();
    platform::Image* badge = parent ? parent->GetGameObject().GetComponent<platform::Image>() : nullptr;
    if (value < 1) {
        if (badge) badge->SetColor({1, 1, 1, 0});
        text->SetText("");
    } else {
        if (badge) badge->SetColor({1, 1, 1, 1});
        text->SetText(std::to_string(value));
    }
}

// An empty translation counts as missing and gives the fallback, so the player never gets a blank
// message as long as the fallback has text.
std::string Localized(const char* key, const char* fallback) {
    std::string text = platform::LocalizationManager::GetTranslation(key);
    return text.empty() ? fallback : text;
}

// Exact, case-sensitive scene names. A further timed event location has to be added here, or Start
// posts no arrival message for it.
bool IsTimedEventLocation(const std::string& scene) {
    return scene == "HumanitarianAid" || scene == "CarAccident" || scene == "PlaneCrash";
}

} // namespace

// Weak, so Instance() turns null once the controller is destroyed instead of leaving a dangling
// pointer.
platform::WeakRef<LocationSceneController> LocationSceneController::instance_;

// Without a GameManager this returns before taking instance_ or setting bound_, which leaves the
// whole component inert. A duplicate also leaves with bound_ false, so its Start, Update and
// OnDestroy cannot touch the bindings of the first controller.
void LocationSceneController::Awake() {
    if (!GameManager::Instance()) return;
    if (instance_.Get() && instance_.Get() != this) {
        // The first controller keeps the buttons; binding them here as well
        // would run every action twice, the second time on a dying object.
        platform::Destroy(GetGameObject());
        return;
    }
    instance_ = this;
    bound_ = true;
    BindButtons();
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) Bind(*player);
}

// Attack and interaction need both edges of a press, so they go through HudHoldButton; the pocket
// button acts once per click and uses onClick. A button object without a HudHoldButton is skipped
// and its action stays unreachable from the HUD.
void LocationSceneController::BindButtons() {
    // The attack, interaction and pocket clicks are reported by the
    // ButtonHUDEventTrigger on each button, under the button object's name.
    auto holding = [this](platform::WeakRef<platform::Button>& button, void (LocationSceneController::*press)(),
                          void (LocationSceneController::*release)()) {
        platform::Button* b = button.Get();
        HudHoldButton* hold = b ? b->GetGameObject().GetComponent<HudHoldButton>() : nullptr;
        if (!hold) return;
        hold->Pressed.Add({this, press});
        hold->Released.Add({this, release});
    };
    holding(AttackButton, &LocationSceneController::AttackPressed, &LocationSceneController::AttackReleased);
    holding(InteractionButton, &LocationSceneController::InteractionPressed,
            &LocationSceneController::InteractionReleased);
    if (platform::Button* pocket = PocketButton.Get())
        pocket->onClick.AddListener(platform::SceneEvent<>::Listener(this, &LocationSceneController::UsePocketItem));
}

// Called from Awake or from Start, whichever first finds a player; playerBound_ stops the second
// call, which would subscribe everything twice. The current controllers are bound by hand here,
// and the two connections then rebind whenever the player reports another pocket or weapon
// controller.
void LocationSceneController::Bind(PlayerMainCharacterController& player) {
    playerBound_ = true;
    player.OnSneak.Add({this, &LocationSceneController::OnSneak});
    player.ClearInvulnerability();
    std::shared_ptr<IAmmunitionController> pocket = player.GetSkillbarAmmunition();
    std::shared_ptr<IAmmunitionController> weapon = player.GetWeaponAmmunition();
    // The forced update comes before binding, since the bind functions read Count() and HasAmmo()
    // once to paint the panel and afterwards rely on change callbacks.
    if (pocket) pocket->ForceUpdate();
    if (weapon) weapon->ForceUpdate();
    BindPocketAmmunition(pocket);
    BindWeaponAmmunition(weapon);
    connections_.push_back(player.OnUpdatePocketAmmunition.Connect(
        [this](const std::shared_ptr<IAmmunitionController>& c) { BindPocketAmmunition(c); }));
    connections_.push_back(player.OnUpdateAmmunition.Connect(
        [this](const std::shared_ptr<IAmmunitionController>& c) { BindWeaponAmmunition(c); }));
}

// Moves the subscription from the old controller to the new one. The old listener goes first,
// while pocketAmmo_ still points at the controller that issued pocketCountId_; the id means
// nothing to another controller. Passing null unsubscribes and hides the panel, which is how
// OnDestroy uses it.
void LocationSceneController::BindPocketAmmunition(const std::shared_ptr<IAmmunitionController>& controller) {
    if (pocketAmmo_) pocketAmmo_->RemoveOnChangeCount(pocketCountId_);
    pocketAmmo_.reset();
    platform::GameObject* panel = PocketAmmoPanel.Get();
    if (!panel) return;
    if (!controller) {
        panel->SetActive(false);
        return;
    }
    ShowCounter(PocketAmmoCount, controller->Count());
    panel->SetActive(controller->HasAmmo());
    pocketAmmo_ = controller;
    // The controller is shared and can outlive this HUD, so the callback holds a weak reference
    // and does nothing once the HUD is gone.
    pocketCountId_ = controller->AddOnChangeCount([ref = platform::WeakRef<LocationSceneController>(this)](std::int64_t n) {
        if (LocationSceneController* self = ref.Get()) ShowCounter(self->PocketAmmoCount, n);
    });
}

// Same handover as for the pocket, with two listener ids to give back. Without a panel it still
// drops the old controller but takes no new one, so weaponAmmo_ is set exactly while its listeners
// are registered.
void LocationSceneController::BindWeaponAmmunition(const std::shared_ptr<IAmmunitionController>& controller) {
    if (weaponAmmo_) {
        weaponAmmo_->RemoveOnChangeCount(weaponCountId_);
        weaponAmmo_->RemoveOnChangeAmmo(weaponAmmoId_);
    }
    weaponAmmo_.reset();
    platform::GameObject* panel = WeaponAmmoPanel.Get();
    if (!panel) return;
    if (!controller) {
        panel->SetActive(false);
        SetActive(NoWeaponAmmoMarker, true);
        return;
    }
    weaponAmmo_ = controller;
    const platform::WeakRef<LocationSceneController> ref(this);
    weaponCountId_ = controller->AddOnChangeCount([ref](std::int64_t n) {
        if (LocationSceneController* self = ref.Get()) ShowCounter(self->WeaponAmmoCount, n);
    });
    weaponAmmoId_ = controller->AddOnChangeAmmo([](std::uint32_t) {});
    panel->SetActive(controller->HasAmmo());
    SetActive(NoWeaponAmmoMarker, false);
    ShowCounter(WeaponAmmoCount, controller->Count());
}

// Has no effect before Start has fetched the source, or after that source is destroyed.
void LocationSceneController::SetMusicVolume(float volume) {
    if (platform::AudioSource* source = musicSource_.Get()) source->volume = volume;
}

// Each part connects to its event and also reads the present value once, so the HUD is right
// before the first change arrives.
void LocationSceneController::Start() {
    if (!bound_) return;
    // The music manager has routed its source to the music group already.
    musicSource_ = audio::BackgroundMusicManager::CurrentMusicSource();
    GameManager* manager = GameManager::Instance();
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    // A player made after this controller woke is bound on the first frame.
    if (player && !playerBound_) Bind(*player);
    InventoryPlayer* inventory = player ? player->GetComponent<InventoryPlayer>() : nullptr;
    if (inventory && manager) {
        GameManagerStatsController& stats = manager->Stats();
        // These lambdas capture a bare this, unlike the ammunition callbacks. The connections
        // therefore must not outlive the controller, and OnDestroy clears them.
        connections_.push_back(stats.OnHungerChanged.Connect([this](float v) { HungerChanged(v); }));
        connections_.push_back(stats.OnThirstChanged.Connect([this](float v) { ThirstChanged(v); }));
        // Run by hand so that a player who arrives already at or below kHintThreshold gets the
        // hint at once, without waiting for the next change.
        HungerChanged(stats.Food());
        ThirstChanged(stats.Water());
    }
    if (platform::Button* mail = MailButton.Get()) {
        // The mailbox is looked up at click time, so one that appears after Start still opens.
        // Whether the button shows at all is decided once, below, and no tutorial manager means
        // hidden.
        mail->onClick.AddListener(std::function<void()>([] {
            if (ILocationMailbox* mailbox = ILocationMailbox::Current()) mailbox->OpenMailbox();
        }));
        TutorialManager* tutorial = Tutorial();
        mail->GetGameObject().SetActive(tutorial && tutorial->IsMailEnabled());
    }
    if (IsTimedEventLocation(platform::SceneManager::GetActiveScene().name))
        if (framework::EventManager* bus = Bus())
            bus->Publish(MessageEvent(platform::LocalizationManager::GetTranslation("EventShowMessage/Message_SeeWhatHere")));
    if (player) {
        connections_.push_back(player->OnEquipmentDurabilityChanged.Connect(
            [this](EquipmentSlotKind slot, std::optional<float> durability, std::optional<float> repair) {
                OnDurability(slot, durability, repair);
            }));
        const InventoryManager* items = InventoryManager::Current();
        const auto* weapon =
            items ? static_cast<InventoryItemBase*>(items->GetEquippedItem(EquipmentSlotKind::Weapon)) : nullptr;
        // A dynamic_cast of null gives null, so an empty slot and an item that is not equippable
        // both take the else branch with empty bars. Inside the first branch weapon cannot be
        // null.
        if (dynamic_cast<const EquippableInventoryItem*>(weapon))
            ShowWeaponBars(weapon->DurabilityPercentage(), static_cast<float>(weapon->CurrentRepair));
        else
            ShowWeaponBars(std::nullopt, std::nullopt);
        SetWeaponIcon(weapon ? weapon->ItemIcon() : nullptr);
    }
    if (ItemCollectionBase* pocket = inventory ? inventory->skillbarCollection() : nullptr) {
        // The handlers ignore what the events carry and read the collection afresh, so one
        // function serves adding, removing and setting alike.
        pocketConnections_.push_back(pocket->OnAddedItem.Connect([this](auto&&...) { RefreshPocket(); }));
        pocketConnections_.push_back(pocket->OnRemovedItem.Connect([this](auto&&...) { RefreshPocket(); }));
        pocketConnections_.push_back(pocket->OnSetItem.Connect([this](auto&&...) { RefreshPocket(); }));
    }
    RefreshPocket();
    // FollowTarget returns early while there is no target and none was shown, so the empty state
    // has to be painted here.
    SetInteractionIcon(nullptr);
    ShowTargetDurability(std::nullopt);
    if (MiaQuests* quests = MiaQuests::Instance()) quests->OnLocationVisited();
    // Comes last, when the bars, icons and pocket have been filled, so whoever handles the event
    // finds the HUD in its starting state.
    if (manager)
        if (framework::EventManager* bus = Bus()) bus->Publish(LocationEnteredEvent(manager->Map().LocationName()));
}

// Undoes Awake and Start. The instance is given up just when it is this controller, so a duplicate
// being destroyed leaves the first one registered.
void LocationSceneController::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
    if (!bound_) return;
    connections_.clear();
    pocketConnections_.clear();
    // Removal matches on the same object and method pair that Bind added, so the two must be
    // changed together.
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        player->OnSneak.Remove({this, &LocationSceneController::OnSneak});
    // Hold handlers are removed for this target alone, but RemoveAllListeners clears onClick for
    // everyone, including listeners added by other code. The HudHoldButton is optional here
    // because the same lambda serves the pocket and mail buttons.
    auto unbind = [this](platform::WeakRef<platform::Button>& button) {
        platform::Button* b = button.Get();
        if (HudHoldButton* hold = b ? b->GetGameObject().GetComponent<HudHoldButton>() : nullptr) {
            hold->Pressed.RemoveTarget(this);
            hold->Released.RemoveTarget(this);
        }
        if (b) b->onClick.RemoveAllListeners();
    };
    unbind(AttackButton);
    unbind(InteractionButton);
    unbind(PocketButton);
    unbind(MailButton);
    BindPocketAmmunition(nullptr);
    if (weaponAmmo_) {
        weaponAmmo_->RemoveOnChangeCount(weaponCountId_);
        weaponAmmo_->RemoveOnChangeAmmo(weaponAmmoId_);
        weaponAmmo_.reset();
    }
    holds_.clear();
    bound_ = false;
}

// Arriving is the one state that blocks. A player without a movement controller counts as free to
// act.
bool LocationSceneController::MovementBlocked(const PlayerMainCharacterController& player) {
    const PlayerMovementController* movement = player.Movement();
    return movement && movement->State() == CharacterState::Arriving;
}

// The target is followed before the blocked test, so icon and durability stay current while the
// character is still arriving; the held actions alone are suspended. They stay in holds_ and
// resume when the state changes, without a new press.
void LocationSceneController::Update() {
    if (!bound_) return;
    FollowTarget();
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (player && MovementBlocked(*player)) return;
    // A hold may add or remove others: run over this frame's copy.
    const std::vector<Hold> holds = holds_;
    for (Hold hold : holds) {
        if (hold == Hold::Attack)
            AttackHold();
        else
            InteractionHold();
    }
}

// Keeps each hold in the list at most once; a repeated press would otherwise act twice per frame
// and survive one release in AttackHeld.
void LocationSceneController::AddHold(Hold hold) {
    if (std::find(holds_.begin(), holds_.end(), hold) == holds_.end()) holds_.push_back(hold);
}

void LocationSceneController::RemoveHold(Hold hold) { holds_.erase(std::remove(holds_.begin(), holds_.end(), hold), holds_.end()); }

bool LocationSceneController::AttackHeld() const {
    return std::find(holds_.begin(), holds_.end(), Hold::Attack) != holds_.end();
}

bool LocationSceneController::InteractionHeld() const {
    return std::find(holds_.begin(), holds_.end(), Hold::Interaction) != holds_.end();
}

// The press itself does not strike: it records the hold, and the next Update that is not blocked
// makes the first TryAttack.
void LocationSceneController::AttackPressed() {
    TutorialManager* tutorial = Tutorial();
    if (tutorial && !tutorial->IsBunkerTutorialCompleted())
        if (framework::EventManager* bus = Bus()) bus->Publish(AttackPressedSignal());
    if (PlayerActed.Count() > 0 && !actedOnce_) PlayerActed();
    AddHold(Hold::Attack);
}

void LocationSceneController::AttackHold() {
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        player->TryAttack(true, true, true);
}

// Reached both from the button and from ReleaseAttack. The test makes the second of the two a
// no-op, so the player gets a single TryAttack with false per hold.
void LocationSceneController::AttackReleased() {
    if (!AttackHeld()) return;
    RemoveHold(Hold::Attack);
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        player->TryAttack(false, true, true);
}

// Unlike an attack, an interaction acts at once, so even a tap that ends before the next Update
// reaches Interact. FollowTarget switches the button off when the target is lost, and a press on
// it then starts no hold.
void LocationSceneController::InteractionPressed() {
    platform::Button* button = InteractionButton.Get();
    if (!button || !button->IsInteractable()) return;
    InteractionHold();
    AddHold(Hold::Interaction);
}

void LocationSceneController::InteractionHold() {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    // Update has tested this already, but InteractionPressed calls straight in. A press during
    // arrival thus does nothing yet, though its hold is recorded and acts later.
    if (!player || MovementBlocked(*player)) return;
    player->Interact();
    player->SetInteractionFlag(true);
}

void LocationSceneController::InteractionReleased() {
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        player->SetInteractionFlag(false);
    if (PlayerActed.Count() > 0) PlayerActed();
    RemoveHold(Hold::Interaction);
}

void LocationSceneController::OnSneak() {
    // The flag is set just when someone was listening. A sneak before the tutorial subscribes is
    // not used up, and the next one still counts.
    if (PlayerActed.Count() > 0 && !actedOnce_) {
        PlayerActed();
        actedOnce_ = true;
    }
}

// The bars use the values carried by the event, while the icon is read again from the equipped
// slot, so an emptied slot brings the placeholder back.
void LocationSceneController::OnDurability(EquipmentSlotKind slot, std::optional<float> durability,
                                           std::optional<float> repair) {
    if (slot != EquipmentSlotKind::Weapon) return;
    ShowWeaponBars(durability, repair);
    const InventoryManager* items = InventoryManager::Current();
    const auto* weapon =
        items ? static_cast<InventoryItemBase*>(items->GetEquippedItem(EquipmentSlotKind::Weapon)) : nullptr;
    SetWeaponIcon(weapon ? weapon->ItemIcon() : nullptr);
}

// The two values have different scales: durability is already a fraction, repair is a percentage.
// Durability 0.8 with repair 40 fills the bars to 0.8 and 0.4; a missing value empties its bar.
void LocationSceneController::ShowWeaponBars(std::optional<float> durability, std::optional<float> repair) {
    Fill(WeaponDurabilityBar, durability.value_or(0.0f));
    Fill(WeaponRepairBar, repair.value_or(0.0f) / 100.0f);
}

// Null means no target and gives the default sprite at 0.75 alpha, while a target without an icon
// of its own passes the default sprite explicitly and gets it at full alpha. The key letter
// follows the sprite, so it shows in both cases and hides over a custom icon.
void LocationSceneController::SetInteractionIcon(const platform::Sprite* sprite) {
    platform::Image* icon = InteractionIcon.Get();
    if (!icon) return;
    if (sprite) {
        icon->SetEnabled(true);
        icon->sprite = const_cast<platform::Sprite*>(sprite);
        icon->SetAlpha(1.0f);
    } else {
        icon->sprite = DefaultInteractionSprite;
        icon->SetAlpha(0.75f);
    }
    if (platform::Text* key = InteractionKey.Get()) key->SetEnabled(icon->sprite == DefaultInteractionSprite);
}

// Icon and placeholder are opposites: exactly one of them is enabled when both exist.
void LocationSceneController::SetWeaponIcon(const platform::Sprite* sprite) {
    if (platform::Image* icon = WeaponIcon.Get()) {
        icon->SetEnabled(sprite != nullptr);
        icon->sprite = const_cast<platform::Sprite*>(sprite);
        icon->SetColor(sprite ? platform::Color{1, 1, 1, 1} : platform::Color{0, 0, 0, 0});
    }
    if (platform::Image* placeholder = WeaponPlaceholder.Get()) placeholder->SetEnabled(sprite == nullptr);
}

void LocationSceneController::ShowTargetDurability(std::optional<float> fraction) {
    platform::Image* bar = TargetDurabilityBar.Get();
    if (!bar) return;
    bar->SetEnabled(fraction.has_value());
    bar->SetFillAmount(fraction.value_or(0.0f));
}

void LocationSceneController::FollowTarget() {
    // The character's selected object: its icon, or the default one when it
    // has none; losing it empties the icon and the bar and switches the
    // interaction button off.
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    platform::GameObject* target = player ? player->InteractionTarget() : nullptr;
    // The tool's durability falls with each strike: read every frame.
    if (ILocationInteraction* interaction = target ? ILocationInteraction::Current() : nullptr)
        ShowTargetDurability(interaction->ToolDurability(*target));
    // The pointer comparison is not enough. When the shown object is destroyed, lastTarget_ reads
    // null and so may the new target, which looks like no change; targetShown_ is still true then,
    // and the mismatch lets the clearing branch run.
    if (target == lastTarget_.Get() && targetShown_ == (target != nullptr)) return;
    lastTarget_ = target;
    targetShown_ = target != nullptr;
    if (target) {
        IInteractable* interactable = target->GetComponent<IInteractable>();
        platform::Sprite* icon = interactable ? interactable->Icon() : nullptr;
        SetInteractionIcon(icon ? icon : DefaultInteractionSprite);
        if (platform::Button* button = InteractionButton.Get()) button->SetInteractable(true);
    } else {
        SetInteractionIcon(nullptr);
        ShowTargetDurability(std::nullopt);
        if (platform::Button* button = InteractionButton.Get()) button->SetInteractable(false);
    }
}

void LocationSceneController::RefreshPocket() {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    InventoryPlayer* inventory = player ? player->GetComponent<InventoryPlayer>() : nullptr;
    const InventoryItemBase* item = PocketUse::FirstItem(inventory);
    ShowPocketItem(item, item ? item->CurrentStackSize() : 0);
}

void LocationSceneController::ShowPocketItem(const InventoryItemBase* item, std::uint32_t count) {
    platform::Image* icon = PocketIcon.Get();
    platform::Text* countText = PocketCountText.Get();
    platform::Transform* badgeAt = countText ? countText->GetTransform().Parent() : nullptr;
    platform::Image* badge = badgeAt ? badgeAt->GetGameObject().GetComponent<platform::Image>() : nullptr;
    platform::Button* button = PocketButton.Get();
    // Every pocket widget is reset, not just the button, so nothing of the previous item remains
    // when the next one appears.
    if (!item) {
        if (button) button->GetGameObject().SetActive(false);
        if (icon) icon->SetEnabled(false);
        if (badge) badge->SetEnabled(false);
        SetText(PocketCountText, "");
        Fill(PocketDurabilityBar, 0);
        Fill(PocketRepairBar, 0);
        SetActive(PocketDurabilityFrame, false);
        return;
    }
    if (button) button->GetGameObject().SetActive(true);
    if (icon) {
        const platform::Sprite* sprite = item->ItemIcon();
        icon->sprite = const_cast<platform::Sprite*>(sprite);
        icon->SetEnabled(sprite != nullptr);
    }
    if (dynamic_cast<const EquippableInventoryItem*>(item)) {
        SetActive(PocketDurabilityFrame, true);
        Fill(PocketDurabilityBar, item->DurabilityPercentage());
        Fill(PocketRepairBar, static_cast<float>(item->CurrentRepair) / 100.0f);
    } else {
        SetActive(PocketDurabilityFrame, false);
        Fill(PocketDurabilityBar, 0);
        Fill(PocketRepairBar, 0);
    }
    // A single item shows no number: count 1 hides the badge, count 2 writes "2". The ammunition
    // counters differ, as ShowCounter writes a 1.
    if (count < 2) {
        if (badge) badge->SetEnabled(false);
        SetText(PocketCountText, "");
        SetActive(NoWeaponAmmoMarker, false);
    } else {
        if (badge) badge->SetEnabled(true);
        SetText(PocketCountText, std::to_string(count));
        SetActive(NoWeaponAmmoMarker, true);
    }
}

// Using the item may change or empty the stack, so the player's own pocket state is refreshed
// first and the HUD is redrawn from the inventory afterwards.
void LocationSceneController::UsePocketItem() {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player || player->IsDead()) return;
    if (InventoryPlayer* inventory = player->GetComponent<InventoryPlayer>()) PocketUse::Use(*inventory);
    player->RefreshPocketItem();
    RefreshPocket();
}

// Keeps no memory of earlier hints: every change that ends at or below the threshold publishes
// again. With the threshold at 20, a value of 20 posts and 20.5 does not. Nothing is posted until
// the health bar tutorial is done.
void LocationSceneController::HungerChanged(float value) {
    TutorialManager* tutorial = Tutorial();
    if (!tutorial || !tutorial->IsHealthBarMiniTutorialCompleted() || value > kHintThreshold) return;
    if (framework::EventManager* bus = Bus())
        bus->Publish(StatusMessageEvent(InnerVoiceState::Hungry, Localized("UI_In_Game/Hungry_Label", "Can arrange snack ? ")));
}

// Follows the same rules as HungerChanged, with its own voice state and text.
void LocationSceneController::ThirstChanged(float value) {
    TutorialManager* tutorial = Tutorial();
    if (!tutorial || !tutorial->IsHealthBarMiniTutorialCompleted() || value > kHintThreshold) return;
    if (framework::EventManager* bus = Bus())
        bus->Publish(StatusMessageEvent(InnerVoiceState::Thirsty, Localized("UI_In_Game/Thirsty_Label", "Maybe a little water?")));
}

} // namespace game
