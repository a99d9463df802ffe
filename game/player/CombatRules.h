#pragma once
// The arithmetic of a fight, apart from the scene: the damage of a blow, the reach of a hit, and what
// armour and resistance leave of a hit taken.

#include <cstdint>

#include "game/items/DamageInfo.h"

namespace game::combat {

// A melee hit lands up to this much beyond the weapon's range.
inline constexpr float kHitTolerance = 0.1f;
// The target is shown on the HUD within this distance.
inline constexpr float kTargetShownDistance = 7.5f;
// Bare hands.
inline constexpr float kFistRange = 1.1f;
inline constexpr float kFistAttackSpeed = 0.9f;
inline constexpr std::int32_t kFistDamage = 6;
// The area weapon hits every enemy this near its target, at most kAreaColliders of them.
inline constexpr std::uint32_t kAreaWeaponId = 419;
inline constexpr float kAreaRadius = 5.0f;
inline constexpr int kAreaColliders = 50;
// The flamethrower has no animation type and keeps its own stats.
inline constexpr std::uint32_t kFlamethrowerId = 262;
inline constexpr std::uint32_t kGasMaskId = 173;
// Line-of-sight rays start this high above the character.
inline constexpr float kEyeHeight = 1.5f;

// Pistols (6) and rifles (8) shoot.
bool IsRangedType(std::int32_t firstType);
// Whether a blow at this distance reaches.
bool InReach(float attackRange, float distance);
// Damage × the melee multiplier (melee only), doubled for a sneak attack that
// nobody spotted, rounded half to even.
std::int32_t BlowDamage(std::int32_t damage, float meleeMultiplier, bool ranged, bool sneakAttack,
                        std::int32_t huntingCount);
// What armour leaves of a hit: 1 without armour, down to 0.2 from about 55 on.
float ArmourFactor(std::int32_t armour);
// Water, radiation and gas skip armour.
bool BypassesArmour(DamageType type);
// The damage that reaches health: armour (unless bypassed), then resistance,
// each rounded half to even.
std::int32_t DamageTaken(std::int32_t damage, DamageType type, std::int32_t armour, float resistance);

} // namespace game::combat
