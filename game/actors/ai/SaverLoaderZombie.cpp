#include "game/actors/ai/SaverLoaderZombie.h"

#include <exception>
#include <optional>

#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/player/BaseCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {

// The three keys of a position under one prefix, when all three read.
std::optional<platform::Vector3> PositionOf(const SavedPairs& pairs, const std::string& prefix) {
    const auto x = pairs.Float(prefix + "x");
    const auto y = pairs.Float(prefix + "y");
    const auto z = pairs.Float(prefix + "z");
    if (!x || !y || !z) return std::nullopt;
    return platform::Vector3(*x, *y, *z);
}

} // namespace

std::string SaverLoaderZombie::GetSaveData() {
    SavedPairs pairs;
    if (const BaseCharacterController* character = GetComponent<BaseCharacterController>()) {
        pairs.SetInt("HP", character->Health);
        const char* prefix = SaveCurrentPosition ? "CurrPosstion_" : "StartPosstion_";
        const platform::Vector3 at =
            SaveCurrentPosition ? GetTransform().Position() : character->StartPosition;
        pairs.SetFloat(std::string(prefix) + "x", at.x);
        pairs.SetFloat(std::string(prefix) + "y", at.y);
        pairs.SetFloat(std::string(prefix) + "z", at.z);
        pairs.SetInt("TakenDamageFromHit", character->TakenDamageFromHit);
    }
    if (const MeleeEnemyAI* ai = GetComponent<MeleeEnemyAI>()) pairs.SetFloat("SearchRange", ai->searchRange);
    return ToJson(pairs);
}

void SaverLoaderZombie::LoadData(const std::string& jsonData) {
    if (IsNothing(jsonData)) return;
    SavedPairs pairs;
    try {
        pairs = FromJson(jsonData);
    } catch (const std::exception& error) {
        platform::Log::Error(GetGameObject().Name() + ": the creature's saved state does not read (" + error.what() +
                                 "); nothing restored",
                             this);
        return;
    }
    // A key that is there but does not read is named and left as it was.
    auto unread = [&](const char* key) {
        platform::Log::Error(GetGameObject().Name() + ": the saved \"" + key + "\" \"" + *pairs.Find(key) +
                                 "\" does not read; kept as it was",
                             this);
    };
    if (!pairs.Empty())
        if (BaseCharacterController* character = GetComponent<BaseCharacterController>()) {
            if (pairs.Has("HP")) {
                if (const auto hp = pairs.Int("HP"))
                    character->SetHealth(static_cast<std::int32_t>(*hp));
                else
                    unread("HP");
            }
            const char* prefix = pairs.Has("StartPosstion_x") ? "StartPosstion_"
                                 : pairs.Has("CurrPosstion_x")  ? "CurrPosstion_"
                                                                : nullptr;
            if (prefix) {
                if (const auto at = PositionOf(pairs, prefix))
                    character->StartPosition = *at;
                else
                    unread((std::string(prefix) + "x").c_str());
            }
            if (pairs.Has("TakenDamageFromHit")) {
                if (const auto taken = pairs.Int("TakenDamageFromHit"))
                    character->TakenDamageFromHit = static_cast<std::int32_t>(*taken);
                else
                    unread("TakenDamageFromHit");
            }
        }
    if (!pairs.Empty())
        if (MeleeEnemyAI* ai = GetComponent<MeleeEnemyAI>(); ai && pairs.Has("SearchRange")) {
            if (const auto range = pairs.Float("SearchRange"))
                ai->searchRange = *range;
            else
                unread("SearchRange");
        }
    // Even a record without pairs: the creature does not stand as it was placed.
    GetTransform().Rotate(platform::Vector3(0, 1, 0), platform::Random::Range(0.0f, 360.0f));
}

} // namespace game
