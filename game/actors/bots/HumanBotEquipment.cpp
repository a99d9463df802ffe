// How a bot dresses: its model, the four armour pieces and the weapon, each
// drawn from its option list (or taken at the index a saved bot kept), worn
// to the option's durability, and copied into the corpse container.

#include "game/actors/bots/HumanBot.h"

#include <cmath>

#include "framework/utility/TransformUtils.h"
#include "game/actors/bots/BotBodyModel.h"
#include "game/actors/bots/HumanBotAI.h"
#include "game/actors/character/RagdollDie.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/stats/StatDecorator.h"
#include "game/items/stats/StatDefinition.h"
#include "game/player/IPlayerCorpseBox.h"
#include "game/player/IWeaponHitFeedback.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/math/Mathf.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {
const int kAttackSpeedHash = platform::Animator::StringToHash("AttackSpeed");
const int kWeaponHash = platform::Animator::StringToHash("Weapon");
const int kRightWeaponHash = platform::Animator::StringToHash("RightWeapon");
// Upper end of the chance roll: an option with Chance 100 passes on every roll.
constexpr float kMaxRoll = 100.0f;

// Gives the "Category/Name" form that the stat fields of HumanBot use, such as "Combat/Armor". A
// stat without a definition gives an empty name.
std::string StatName(const StatDecorator& stat) {
    return stat.StatDefinition ? stat.StatDefinition->Category + "/" + stat.StatDefinition->StatName : std::string();
}

// Keeps what is seen and heard (transforms, renderers, sounds, effects) and
// the weapon feedback: the pickup, colliders and the rest of what made the
// template a usable object go, so a held piece neither blocks the bot's aim
// nor can be picked up.
bool KeptOnModel(platform::Component& component) {
    // The casts accept derived classes too, so every kind of renderer stays.
    return dynamic_cast<platform::Transform*>(&component) || dynamic_cast<IWeaponHitFeedback*>(&component) ||
           dynamic_cast<platform::Renderer*>(&component) || dynamic_cast<platform::MeshFilter*>(&component) ||
           dynamic_cast<platform::AudioSource*>(&component) || dynamic_cast<platform::ParticleSystem*>(&component);
}

void StripToModel(platform::GameObject& object) {
    // Going through the transforms reaches each object of the piece once, the inactive children
    // included.
    for (platform::Transform* each : object.GetComponentsInChildren<platform::Transform>(true))
        for (platform::Component* component : each->GetGameObject().Components())
            if (!KeptOnModel(*component)) platform::Destroy(*component);
    framework::TransformUtils::SetLayerRecursively(object, 0);
}
} // namespace

// Splits at the dashes and drops empty parts, so "5-" reads like "5" and gives (5, 0). Three
// parts, as in "5-3-1", give (-1, 0).
std::pair<std::int32_t, std::int32_t> HumanBot::WeaponKinds(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dash = text.find('-', start);
        const std::string part = text.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
        if (!part.empty()) parts.push_back(part);
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    // The whole part must be a number: for "5a" stoi stops after one character of two, and the
    // part is refused. Text that is no number, or one too large, throws and is refused as well.
    auto number = [](const std::string& s, std::int32_t& out) {
        try {
            std::size_t used = 0;
            out = std::stoi(s, &used);
            return used == s.size();
        } catch (const std::exception&) {
            return false;
        }
    };
    std::int32_t first = -1, second = 0;
    if (parts.size() == 1 && number(parts[0], first)) return {first, 0};
    if (parts.size() == 2 && number(parts[0], first) && number(parts[1], second)) return {first, second};
    // Written out because first may already hold a parsed value: "5-x" has put 5 there before its
    // second part fails.
    return {-1, 0};
}

// Chance is a gate for each option and not a weight. With Chances 60, 30 and 80 and rolls of 45,
// 50 and 10, options 0 and 2 pass, and each then has an even chance of being taken.
const BotEquipmentOption* HumanBot::ChooseOption(std::vector<BotEquipmentOption>& options, std::int32_t& index) {
    if (options.empty()) return nullptr;
    // A stored index skips the rolls, so a bot that already has one gets the same option again. An
    // index past the end of the list gives null and is not drawn anew.
    if (index >= 0) return index < static_cast<std::int32_t>(options.size()) ? &options[index] : nullptr;
    std::vector<std::int32_t> kept;
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i].index = static_cast<std::int32_t>(i);
        if (platform::Random::Range(0.0f, kMaxRoll) <= options[i].Chance) kept.push_back(static_cast<std::int32_t>(i));
    }
    if (kept.empty()) return nullptr;
    // The index is a recorded field of the bot, so the choice is kept with it. When nothing passes
    // it stays at -1, and a later call would roll again.
    index = kept[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(kept.size())))];
    return &options[static_cast<std::size_t>(index)];
}

// For 70 percent, a spread of 5 and a maximum of 50, base is 15 and the draw lies in -5..4, so the
// wear is 10 to 19. At 100 percent base is 0 and the clamp turns negative draws into no wear.
std::int32_t HumanBot::WearFor(const BotEquipmentOption& option, std::int32_t maxDurability) {
    const std::int32_t base = platform::Mathf::RoundToInt(
        (1.0f - static_cast<float>(option.durabilityPercent) / 100.0f) * static_cast<float>(maxDurability));
    // A negative spread counts as none, and a spread of 0 skips the draw, whose two ends would be
    // equal.
    const std::int32_t spread = std::max(option.durabilitySpread, 0);
    const std::int32_t r = spread > 0 ? platform::Random::Range(-spread, spread) : 0;
    return std::max(0, base + r);
}

// Items come in the order they were made; those destroyed since are left out.
std::vector<InventoryItemBase*> HumanBot::EquipmentItems() const {
    std::vector<InventoryItemBase*> items;
    for (const auto& item : equipment_)
        if (InventoryItemBase* live = item.Get()) items.push_back(live);
    return items;
}

// The order matters: the AI must be known before the weapon kinds are passed to it, the corpse box
// before the equipment is copied into it, and the body model before the weapon looks for its hand
// point.
void HumanBot::OnStarted() {
    EnemyCharacter::OnStarted();
    if (!botAI_) botAI_ = GetComponent<HumanBotAI>();
    // The loot box of the corpse (loot comes later in the game's layers: it is
    // reached through the box interface the player's corpse uses too).
    if (platform::GameObject* loot = lootObject.Get())
        for (platform::Component* component : loot->Components())
            if (auto* box = dynamic_cast<IPlayerCorpseBox*>(component)) {
                // corpse_ is a plain pointer and cannot tell when the box is gone. The weak
                // reference to the box's object is stored with it, and CorpseContainer checks that
                // before giving the pointer out.
                corpse_ = box;
                corpseObject_ = &box->BoxObject();
                break;
            }
    ChooseAppearance();
    LoadEquipment();
}

// With no models, an index past the list or an empty entry the bot gets no body model, and
// HandPoint falls back to the bot itself.
void HumanBot::ChooseAppearance() {
    if (appearanceModels.empty()) return;
    if (appearanceIndex < 0) appearanceIndex = platform::Random::Range(0, static_cast<int>(appearanceModels.size()));
    if (appearanceIndex >= static_cast<std::int32_t>(appearanceModels.size())) return;
    const platform::Prefab* model = appearanceModels[static_cast<std::size_t>(appearanceIndex)];
    if (!model) return;
    platform::GameObject* made = platform::Instantiate(*model, GetTransform().Position(), GetTransform().Rotation(),
                                                       &GetTransform());
    if (!made) return;
    appearance_ = made;
    body_ = made->GetComponent<BotBodyModel>();
    // The model joined the hierarchy after the animator was set up; without the Rebind its bones
    // would not be animated.
    if (platform::Animator* animator = GetAnimator()) animator->Rebind();
    // The ragdoll takes over the parts of the chosen model; a model without any leaves the
    // ragdoll's own in place.
    if (RagdollDie* body = ragdoll.Get(); body && body_ && body_->ragdollParts) body->ragdollParts = body_->ragdollParts;
}

// Never null: without a body model or a hand point on it, the bot's own transform serves.
platform::Transform* HumanBot::HandPoint() {
    if (BotBodyModel* body = body_.Get(); body && body->handPoint) return body->handPoint.Get();
    return &GetTransform();
}

// Null means the slot stays empty, whether the option has no item, there is no controller, or
// making the item threw. The exception stops here, so one bad option does not keep the bot from
// dressing the other slots.
InventoryItemBase* HumanBot::MakeItem(const BotEquipmentOption& option) {
    ItemController* items = ItemController::Controller();
    if (!items || !option.HasItem()) return nullptr;
    try {
        InventoryItemBase& item = items->InstantiateItemView(option.itemId);
        // The durability a new item comes with is taken as its maximum. The wear is then applied
        // as a negative change: with a maximum of 50, 70 percent and no spread it is -15.
        const std::int32_t max = item.DurabilityStatValue();
        // Items without a durability stat are left as they come.
        if (max >= 1) item.ChangeDurability(-WearFor(option, max));
        // Listed only once the wear is applied, so an item that threw on the way is not counted as
        // worn.
        equipment_.push_back(&item);
        return &item;
    } catch (const std::exception& e) {
        platform::Log::Warning("Bot: " + GetGameObject().Name() + " cannot wear item " +
                                   std::to_string(option.itemId) + ": " + e.what(),
                               this);
        return nullptr;
    }
}

// The copy hangs on the hand point with no offset or turn of its own, so it follows the hand.
platform::GameObject* HumanBot::HoldInHand(const platform::Prefab* model, const std::string& name) {
    if (!model) return nullptr;
    platform::GameObject* made = platform::Instantiate(*model, HandPoint());
    if (!made) return nullptr;
    made->SetName(name);
    made->GetTransform().SetLocalPosition(platform::Vector3());
    made->GetTransform().SetLocalRotation(platform::Quaternion::Identity());
    StripToModel(*made);
    return made;
}

// Returns the ID of the worn item, or 0 for an empty slot. An empty list is a slot the bot does
// not use and gives no warning; a list where nothing passed does.
std::uint32_t HumanBot::EquipFromOptions(std::vector<BotEquipmentOption>& options, std::int32_t& index,
                                         const char* list) {
    if (options.empty()) return 0;
    const BotEquipmentOption* option = ChooseOption(options, index);
    if (!option) {
        platform::Log::Warning("Bot: " + GetGameObject().Name() + " found no " + list +
                                   " option passing its chance: the slot stays empty",
                               this);
        return 0;
    }
    InventoryItemBase* item = MakeItem(*option);
    if (!item) return 0;
    // The visible piece is optional: without a template the item still counts for armour, the ID
    // and the corpse.
    if (option->itemTemplate)
        if (platform::GameObject* piece = platform::Instantiate(*option->itemTemplate, &GetTransform())) {
            piece->GetTransform().SetLocalPosition(platform::Vector3());
            StripToModel(*piece);
            pieces_.push_back(piece);
        }
    // Armour adds up over the slots and on top of what the bot already has: pieces of 10 and 15
    // raise it by 25. Dressing twice would count it twice.
    for (const StatDecorator& stat : item->ItemStats())
        if (StatName(stat) == armourStat) Armor += stat.intValue();
    return item->ID();
}

// The weapon is equipped last, which is why EquipmentItems lists it last. The corpse is filled
// only after that, from the items that were really made.
void HumanBot::LoadEquipment() {
    headItemId = EquipFromOptions(headOptions, headIndex, "head");
    bodyItemId = EquipFromOptions(bodyOptions, bodyIndex, "body");
    legsItemId = EquipFromOptions(legsOptions, legsIndex, "legs");
    bootsItemId = EquipFromOptions(bootsOptions, bootsIndex, "boots");
    EquipWeapon();
    std::string worn;
    ItemController* catalogue = ItemController::Controller();
    for (InventoryItemBase* item : EquipmentItems()) {
        // The corpse gets fresh items: the wear of the bot's own copies stays with them.
        if (IPlayerCorpseBox* corpse = CorpseContainer(); corpse && catalogue)
            corpse->Add(catalogue->InstantiateItemView(item->ID()));
        worn += " " + std::to_string(item->ID());
    }
    platform::Log::Info("Bot: " + GetGameObject().Name() + " dressed (model " + std::to_string(appearanceIndex) +
                            ", head " + std::to_string(headIndex) + ", body " + std::to_string(bodyIndex) +
                            ", legs " + std::to_string(legsIndex) + ", boots " + std::to_string(bootsIndex) +
                            ", weapon " + std::to_string(weaponIndex) + "): items" + worn + ", armour " +
                            std::to_string(Armor) + ", range " + std::to_string(attackRange),
                        this);
}

void HumanBot::EquipWeapon() {
    // With no weapon options at all the starting values of the fields stay, which are the unarmed
    // ones, and the animator is not touched.
    if (weaponOptions.empty()) return;
    const BotEquipmentOption* option = ChooseOption(weaponOptions, weaponIndex);
    if (!option)
        platform::Log::Warning("Bot: " + GetGameObject().Name() +
                                   " found no weapon option passing its chance: it fights unarmed",
                               this);
    InventoryItemBase* item = option ? MakeItem(*option) : nullptr;
    if (!item) {
        ApplyUnarmed();
        return;
    }
    weaponItemId = item->ID();
    // A weapon without a template leaves the hand empty, but its stats are still read.
    weaponObject_ = HoldInHand(option->itemTemplate, "Weapon");
    ReadWeaponStats(*item);
}

// Kinds -1 and 0 are also the values the AI starts with, so only the animator is told here.
void HumanBot::ApplyUnarmed() {
    weaponItemId = 0;
    attackRange = kUnarmedRange;
    damage = kUnarmedDamage;
    attackSpeedValue = kUnarmedAttackSpeed;
    if (platform::Animator* animator = GetAnimator()) {
        // Parameters are checked first, as here, wherever this code sets one, so an animator
        // controller without them can be used too.
        if (HasAnimatorParameter(kAttackSpeedHash)) animator->SetFloat(kAttackSpeedHash, attackSpeedValue);
        if (HasAnimatorParameter(kWeaponHash)) animator->SetInteger(kWeaponHash, -1);
        if (HasAnimatorParameter(kRightWeaponHash)) animator->SetInteger(kRightWeaponHash, 0);
    }
}

// A stat the item lacks leaves its field as it was, at first the unarmed value. The attack speed
// is divided before it is stored: 1.2 on the item becomes 0.8, the unarmed speed.
void HumanBot::ReadWeaponStats(const InventoryItemBase& item) {
    std::string kinds;
    for (const StatDecorator& stat : item.ItemStats()) {
        const std::string name = StatName(stat);
        if (name == weaponTypeStat) kinds = stat.stringValue();
        else if (name == rangeStat) attackRange = stat.floatValue();
        else if (name == damageStat) damage = stat.intValue();
        else if (name == attackSpeedStat) attackSpeedValue = stat.floatValue() / kAttackSpeedDivisor;
    }
    if (platform::Animator* animator = GetAnimator(); animator && HasAnimatorParameter(kAttackSpeedHash))
        animator->SetFloat(kAttackSpeedHash, attackSpeedValue);
    // An item without a weapon type leaves the text empty, which gives the unarmed kinds -1 and 0.
    const auto [kind, right] = WeaponKinds(kinds);
    WriteWeaponKinds(kind, right);
}

// The kinds go to two places that must agree: the animator, and the AI, which looks up its attack
// triggers by them.
void HumanBot::WriteWeaponKinds(std::int32_t kind, std::int32_t rightKind) {
    if (platform::Animator* animator = GetAnimator()) {
        if (HasAnimatorParameter(kWeaponHash)) animator->SetInteger(kWeaponHash, kind);
        if (HasAnimatorParameter(kRightWeaponHash)) animator->SetInteger(kRightWeaponHash, rightKind);
    }
    if (HumanBotAI* ai = botAI_.Get()) ai->SetWeaponKinds(kind, rightKind);
}

} // namespace game
