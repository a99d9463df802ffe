#include "game/actors/ai/ZombieAlertRegistry.h"

#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/player/BaseCharacterController.h"
#include "platform/runtime/Log.h"

namespace game {

platform::WeakRef<ZombieAlertRegistry> ZombieAlertRegistry::instance_;

ZombieAlertRegistry::~ZombieAlertRegistry() {
    if (instance_.Get() == this) instance_.Reset();
}

void ZombieAlertRegistry::OnCreated() { instance_ = this; }

void ZombieAlertRegistry::Register(MeleeEnemyAI& ai) { entries_.emplace_back(&ai); }

void ZombieAlertRegistry::AlertNearby(const platform::Transform& alerting) {
    const platform::Vector3 origin = alerting.Position();
    try {
        // By index: a spotting handler may register further AIs.
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            MeleeEnemyAI* ai = entries_[i].Get();
            if (!ai) continue;
            const BaseCharacterController* character = ai->Character();
            const float toPlayer = character ? character->DistanceToPlayer() : BaseCharacterController::kUnreachable;
            const float d = platform::Vector3::Distance(ai->GetTransform().Position(), origin);
            if (toPlayer < static_cast<float>(PlayerDistanceLimit) && d <= static_cast<float>(AlertRadius))
                ai->SpotPlayer();
        }
    } catch (const std::exception& error) {
        platform::Log::Exception(error, this);
    }
    Prune();
}

void ZombieAlertRegistry::Prune() {
    std::erase_if(entries_, [](const platform::WeakRef<MeleeEnemyAI>& entry) {
        const MeleeEnemyAI* ai = entry.Get();
        return !ai || ai->State() == CharacterState::Dead;
    });
}

} // namespace game
