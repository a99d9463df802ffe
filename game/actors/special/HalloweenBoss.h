#pragma once
// The pumpkin-headed Halloween boss: it counts hits, not damage (each hit
// takes 1 health, or 100 in a developer run whose player carries 355 as its
// type id), and it dies once per game. Its death pays as a creature's does
// (experience, the fight result, the quest slots' kill, "EnemyDied"), keeps
// "HalloweenBossDead" at 1 and mails six gifts with a word on the HUD. No
// ragdoll, no kill or cleared event. Its death is a save point.
//
// A boss started after its death is already dead: it takes no hit and pays
// nothing, and removes itself after 1 s. A death in a game that already
// holds the key mails nothing again.

#include <cstdint>

#include "game/actors/character/EnemyCharacter.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class HalloweenBoss : public EnemyCharacter {
    HF_TYPE_BODY(HalloweenBoss)
public:
    static constexpr std::int32_t kDeveloperTypeId = 355;
    static constexpr std::int32_t kDeveloperHit = 100;
    static constexpr const char* kDeadKey = "HalloweenBossDead";
    static constexpr const char* kGiftMessageKey = "Celebrate/Helloween/GiftOnMail";
    static constexpr float kRemoveDelaySeconds = 1.0f;
    struct Gift {
        std::int32_t item;
        std::int32_t count;
    };
    static constexpr Gift kGifts[] = {{153, 1}, {134, 1}, {71, 2}, {275, 1}, {276, 1}, {277, 1}};

    // True once this game's boss has died.
    static bool DeadThisGame();
    // The health one hit takes.
    static std::int32_t HitValue();

    std::int32_t TakeDamage(const DamageInfo& damage) override;
    void Die() override;
    bool IsGone() const { return gone_; }

protected:
    void Awake() override;
    void OnStarted() override;

private:
    void MailGifts();

    bool gone_ = false;
};
HF_TYPE(HalloweenBoss, "Survival.Characters.HalloweenBoss", HF_BASES(EnemyCharacter), .module = "Game")

HF_RECORD_DERIVED(HalloweenBoss, EnemyCharacter)
} // namespace game
