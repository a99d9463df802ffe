/*
 * Carries a slam through its stages: StartAttack raises the warning and fires the animation,
 * SlamPerformed deals the damage and swaps the warning for the impact, and SpecialCompleted clears
 * the impact. The in-progress flag links the stages, and StopAttack lowers it to cancel what is
 * left. Separately, the trigger callbacks keep a list of player characters in the volume, which
 * CharactersInside hands out; the slam's own damage goes by distance and does not use that list.
 */
#include "game/actors/special/SlamAttack.h"

#include <algorithm>

#include "game/actors/character/EnemyCharacter.h"
#include "game/actors/effects/EnemyAudioController.h"
#include "game/items/DamageInfo.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace game {

const char* SlamAttack::TriggerFor(std::int32_t index) {
    switch (index) {
        case 1:
            return "SpecialAttack1Trigger";
        case 2:
            return "SpecialAttack2Trigger";
        default:
            return nullptr;
    }
}

void SlamAttack::Awake() {
    SpecialAttack::Awake();
    animator_ = GetComponent<platform::Animator>();
}

bool SlamAttack::IsReady() const {
    // A creature with no whole path to the player reads the float maximum here.
    const EnemyCharacter* enemy = Enemy();
    // The cooldown must be strictly exceeded, while a player at exactly triggerDistance is near
    // enough. The float maximum fails the distance test, so an unreachable player never sets off a
    // slam.
    return enemy && cooldown < TimeSinceCompletion() && enemy->DistanceToPlayer() <= triggerDistance;
}

void SlamAttack::StartAttack() {
    // Raised before the trigger fires, because SlamPerformed ignores an impact while the flag is
    // down.
    SetInProgress(true);
    if (platform::GameObject* warning = warningObject.Get()) {
        warning->SetActive(true);
        if (warningSprite.Get()) {
            // Two fades at once would both write the same sprite's alpha every frame, so the old
            // one ends first.
            if (fade_.IsRunning()) StopRoutine(fade_);
            fade_ = StartRoutine(Fade(0, 1, kWarningFadeSeconds));
        }
    }
    if (const char* trigger = TriggerFor(animationIndex))
        if (platform::Animator* animator = animator_.Get()) animator->SetTrigger(trigger);
}

// Changes only the alpha and keeps the colour read at the start. From 0 to 1 over 1 s with frames
// of 0.25 s it writes 0.25, 0.5, 0.75 and 1: the frame's time is added before the division, so the
// last pass reaches the target, and the clamp stops a long frame from overshooting. A duration of
// zero skips the loop, so nothing is divided by it and the alpha stays as it was.
platform::Routine SlamAttack::Fade(float from, float to, float duration) {
    platform::SpriteRenderer* sprite = warningSprite.Get();
    if (!sprite) co_return;
    const platform::Color start = sprite->color;
    float elapsed = 0;
    while (elapsed < duration) {
        const float dt = platform::Time::deltaTime();
        const float alpha = from + (to - from) * std::clamp((elapsed + dt) / duration, 0.0f, 1.0f);
        elapsed += dt;
        // The sprite may go with its object between frames.
        sprite = warningSprite.Get();
        if (!sprite) co_return;
        sprite->color = platform::Color{start.r, start.g, start.b, alpha};
        co_await platform::NextFrame();
    }
}

void SlamAttack::SlamPerformed() {
    if (!InProgress()) return;  // stopped before the impact
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) {
        const float distance =
            platform::Vector3::Distance(GetTransform().Position(), player->GetTransform().Position());
        // Measured at the impact, not at the start, so a player who leaves during the warning
        // escapes. Standing at exactly damageRadius is already outside.
        if (distance < damageRadius) player->TakeDamage(DamageInfo{damage, DamageType::Hit, kDamageSource});
    }
    if (platform::ParticleSystem* particles = slamParticles.Get()) particles->Play();
    if (platform::GameObject* impact = impactObject.Get()) impact->SetActive(true);
    if (platform::GameObject* warning = warningObject.Get()) warning->SetActive(false);
    if (EnemyAudioController* audio = GetComponent<EnemyAudioController>()) audio->PlayAttackSound();
}

void SlamAttack::SpecialCompleted() {
    SetInProgress(false);
    SpecialAttack::SpecialCompleted();
    // The impact object stays visible from SlamPerformed until this event.
    if (platform::GameObject* impact = impactObject.Get()) impact->SetActive(false);
}

void SlamAttack::StopAttack() {
    // No completion: the cooldown keeps running from the last completed slam.
    SetInProgress(false);
    // A fade left running would go on writing the sprite's alpha after the attack was called off.
    if (fade_.IsRunning()) StopRoutine(fade_);
    if (platform::GameObject* impact = impactObject.Get()) impact->SetActive(false);
    if (platform::GameObject* warning = warningObject.Get()) warning->SetActive(false);
}

namespace {
// The player's character a collider belongs to: the player's colliders sit on
// children of its tagged object (the trigger sensor), not on the object itself.
PlayerMainCharacterController* PlayerOf(platform::Collider& other) {
    // Climbs from the collider's own transform towards the root. The first tagged object decides:
    // if it has no player controller, the result is null and the climb does not go on.
    for (platform::Transform* at = &other.GetTransform(); at; at = at->Parent())
        if (at->GetGameObject().CompareTag("Player"))
            return at->GetGameObject().GetComponent<PlayerMainCharacterController>();
    return nullptr;
}
}  // namespace

void SlamAttack::OnTriggerEnter(platform::Collider& other) {
    PlayerMainCharacterController* character = PlayerOf(other);
    if (!character) return;
    // The player may enter with several colliders, each raising this event; the list holds the
    // character once.
    for (const auto& held : inside_)
        if (held.Get() == character) return;
    inside_.emplace_back(character);
}

void SlamAttack::OnTriggerExit(platform::Collider& other) {
    const PlayerMainCharacterController* character = PlayerOf(other);
    // Also sweeps out entries whose character no longer exists. When the collider is not the
    // player's, character is null and only those expired entries go.
    std::erase_if(inside_, [&](const auto& held) { return !held.Get() || held.Get() == character; });
}

std::vector<BaseCharacterController*> SlamAttack::CharactersInside() const {
    std::vector<BaseCharacterController*> characters;
    // Expired entries are skipped, so the caller gets no null pointers. The list holds raw
    // pointers and does not keep the characters alive.
    for (const auto& held : inside_)
        if (BaseCharacterController* character = held.Get()) characters.push_back(character);
    return characters;
}

}  // namespace game
