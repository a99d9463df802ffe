/*
 * Holds the raider's health, what it has in hand and the effect of its wrecking blows, while
 * RaiderBotAI decides when to attack or wreck. OnStarted fetches the AI and makes the hidden tool,
 * which ShowTool and ShowWeapon then swap with the weapon. Hit takes the AI's first target, puts
 * it to the shared RaiderWreckRules and tells the AI to drop it once it is ruined.
 */
#include "game/actors/bots/RaiderBot.h"

#include "game/actors/bots/RaiderBotAI.h"
#include "game/actors/bots/RaiderWreckRules.h"
#include "game/actors/effects/EnemyAudioController.h"
#include "game/player/hud/FloatingTextController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

// One set for the whole game, built at the first call with its functions empty. Callers test each
// function before use, since calling an empty std::function throws.
RaiderWreckRules& RaiderWreckRules::Current() {
    static RaiderWreckRules rules;
    return rules;
}

void RaiderBot::OnStarted() {
    // About half of the raiders come without a heal.
    healUsed_ = platform::Mathf::RoundToInt(platform::Random::Value()) != 0;
    raiderAI_ = GetComponent<RaiderBotAI>();
    HumanBot::OnStarted();
    if (platform::GameObject* tool = HoldInHand(meleeToolTemplate, "Tool")) {
        tool->SetActive(false);
        tool_ = tool;
    }
    // Scales the field in place, so it must run once per raider: a range of 10 becomes 6, and a
    // second run would make it 3.6.
    attackRange *= kRaiderRangeFactor;
}

void RaiderBot::ShowTool() {
    if (platform::GameObject* weapon = WeaponObject()) weapon->SetActive(false);
    if (platform::GameObject* tool = tool_.Get()) tool->SetActive(true);
}

void RaiderBot::ShowWeapon() {
    if (platform::GameObject* tool = tool_.Get()) tool->SetActive(false);
    if (platform::GameObject* weapon = WeaponObject()) weapon->SetActive(true);
}

std::int32_t RaiderBot::TakeDamage(const DamageInfo& damageInfo) {
    // A raider already dead takes nothing and returns 0, so later hits cannot reach Die again.
    if (HasDied() || IsRestoredCorpse()) return 0;
    DamageInfo info = damageInfo;
    const std::int32_t taken = TakeHit(info);
    Health -= taken;
    // Must come before the heal test, which relies on HasDied() to refuse a raider whose health is
    // now also under kHealBelow.
    if (Health < 1) Die();  // the AI's death runs first, within the bot's
    if (EnemyAudioController* audio = GetComponent<EnemyAudioController>()) audio->PlayHurtSound();
    // Only a living raider heals.
    if (!HasDied() && Health <= kHealBelow && !healUsed_) {
        // With 40 health left and a draw of -5, the heal is 45 and the raider stands at 85.
        const std::int32_t heal = kHealAmount + platform::Random::Range(-kHealSpread, kHealSpread);
        Health += heal;
        healUsed_ = true;
        FloatingTextController::Show("+" + std::to_string(heal), GetTransform(), false, false);
        platform::Log::Info("Bot: " + GetGameObject().Name() + " healed " + std::to_string(heal), this);
    }
    ShowDamage(taken);
    return taken;
}

void RaiderBot::Hit() {
    RaiderBotAI* ai = raiderAI_.Get();
    if (HasDied() || !ai) return;
    const auto targets = ai->Targets();
    if (targets.empty()) return;
    RaiderWreckRules& rules = RaiderWreckRules::Current();
    platform::GameObject& target = *targets.front();
    // A building ruined since the last swing is dropped without a blow; the next target waits for
    // the next swing. A rule that is not set is skipped.
    if (rules.standing && !rules.standing(target)) {
        ai->DropFirstTarget();
        return;
    }
    if (rules.strike && !rules.strike(target, kWreckDamage)) ai->DropFirstTarget();
}

} // namespace game
