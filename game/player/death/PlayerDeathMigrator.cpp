#include "game/player/death/PlayerDeathMigrator.h"

#include "framework/controllers/ControllersManager.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/player/death/PlayerDeathController.h"
#include "platform/runtime/Log.h"
#include "services/time/TimeService.h"

namespace game {

PlayerDeathMigrator::~PlayerDeathMigrator() { timeReady_.Disconnect(); }

void PlayerDeathMigrator::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager())
        death_ = controllers->Get<PlayerDeathController>();
}

void PlayerDeathMigrator::Initialize() {
    if (GameManagerTimeController::HasTrustedTime()) {
        Migrate();
        return;
    }
    timeReady_ = services::TimeService::AddOnInitialized([this] { Migrate(); });
}

void PlayerDeathMigrator::Unsubscribe() { timeReady_.Disconnect(); }

void PlayerDeathMigrator::OnDestroy() { timeReady_.Disconnect(); }

void PlayerDeathMigrator::Migrate() {
    timeReady_.Disconnect();
    PlayerDeathMigratorModel* model = GetModel();
    if (!model || model->Data().IsConnectedOldSave) return;
    const bool oldSave =
        PrefsStore::HasKey(kDieCountsKey) || PrefsStore::HasKey(kDieKey) || PrefsStore::HasKey(kDateLiveKey);
    PlayerDeathController* death = death_.Get();
    if (oldSave && !death) {
        // Left unmarked, so a later start with the controller hands them over.
        platform::Log::Error("[PlayerDeathMigrator] No death controller: the older death counters stay where they are",
                             this);
        return;
    }
    if (!oldSave) {
        MarkDone(*model);
        return;
    }
    const std::int32_t deaths = PrefsStore::GetInt(kDieCountsKey, 0);
    const bool dying = PrefsX::GetBool(kDieKey, false);
    std::int32_t lastRespawn = GameManagerTimeController::CurrentDateSeconds();
    if (PrefsStore::HasKey(kDateLiveKey)) {
        // Unreadable text is logged by the reader and leaves the respawn at now.
        const platform::DateTime date =
            GameManagerTimeController::LoadDate(kDateLiveKey, GameManagerTimeController::CurrentDateTime());
        lastRespawn = GameManagerTimeController::SecondsSinceEpoch(date);
    }
    platform::Log::Info("[PlayerDeathMigrator] Older death counters taken over: " + std::to_string(deaths) +
                            " respawns, dying " + (dying ? "yes" : "no") + ", last respawn " +
                            std::to_string(lastRespawn),
                        this);
    // The counters are written before the mark: a kill in between repeats the
    // same hand-over at the next start rather than losing it.
    death->SetData(deaths, dying, lastRespawn);
    MarkDone(*model);
}

void PlayerDeathMigrator::MarkDone(PlayerDeathMigratorModel& model) {
    model.Data().IsConnectedOldSave = true;
    model.Save();
}

} // namespace game
