/*
 * Finds or creates the streak's single controller through the engine's slot for this type. The
 * streak itself stays in the preferences, so a replacement controller reads the same number.
 */
#include "game/progression/dailyreward/legacy/LegacyDailyRewardController.h"

#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace game {

LegacyDailyRewardController* LegacyDailyRewardController::Existing() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<LegacyDailyRewardController>() : nullptr;
}

LegacyDailyRewardController& LegacyDailyRewardController::Instance() {
    if (LegacyDailyRewardController* existing = Existing()) return *existing;
    platform::GameObject* holder = nullptr;
    if (GameManager* manager = GameManager::Instance()) {
        holder = &manager->GetGameObject();
    } else {
        holder = &platform::GameObject::Create(kHolderName);
        // An object made here has no manager to keep it, so it must be marked to survive scene
        // changes.
        platform::DontDestroyOnLoad(*holder);
    }
    auto& made = holder->AddComponent<LegacyDailyRewardController>();
    // Existing() looks only in this slot, so the new component is stored for later calls to find.
    platform::Engine::Current().SetInstance<LegacyDailyRewardController>(&made);
    return made;
}

std::int32_t LegacyDailyRewardController::StraightDays() const {
    return PrefsStore::GetInt(kStraightDaysKey);
}

void LegacyDailyRewardController::SetStraightDays(std::int32_t days) {
    PrefsStore::SetInt(kStraightDaysKey, days);
}

// Clears the slot only when it holds this object, so destroying another copy leaves the current
// one registered.
void LegacyDailyRewardController::OnDestroy() {
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<LegacyDailyRewardController>() == this)
            engine->SetInstance<LegacyDailyRewardController>(nullptr);
}

}  // namespace game
