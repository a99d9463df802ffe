/*
 * Keeps an enemy's armour, health and death in step with the location's registry, which it joins
 * in Start and leaves on death or destruction.
 */
#include "game/locations/root/EnemyCharacter.h"

#include "game/locations/root/LocationSettings.h"

namespace game {

void EnemyCharacter::Start() {
    LocationSettings* location = LocationSettings::Instance();
    if (!location) return;
    Armor += location->EnemyArmorBonus;
    location->RegisterEnemy(*this);
}

void EnemyCharacter::Die() {
    if (state_ == CharacterState::Dead) return;
    // Set before the announcement, so listeners already see the enemy as dead and a nested Die
    // returns at once.
    state_ = CharacterState::Dead;
    RaiseDied();
    if (LocationSettings* location = LocationSettings::Instance()) location->UnregisterEnemy(*this);
}

std::int32_t EnemyCharacter::TakeDamage(const DamageInfo& damage) {
    if (IsDead()) return 0;
    Health -= damage.damage;
    if (Health <= 0) Die();
    // Returns the full damage sent, not the health lost: 15 against 10 health leaves -5 and
    // returns 15.
    return damage.damage;
}

void EnemyCharacter::OnDestroy() {
    // A registered enemy that goes without dying leaves the registry too.
    if (LocationSettings* location = LocationSettings::Instance()) location->UnregisterEnemy(*this);
}

} // namespace game
