#pragma once
// Takes over, once per save, the death counters an older version kept under
// single preference keys: "DieCounts" (respawns), "Die" (dying, not back yet)
// and "dateLiveInGame" (the last respawn as a packed 64-bit date). It waits
// for the time service's first reading, since the respawn time defaults to now.
//
// A save whose store holds none of the three keys only gets the mark: its own
// death record (a count, a dying mark) is never overwritten with zeros.

#include "framework/controllers/SceneController.h"
#include "game/player/death/PlayerDeathMigratorModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class PlayerDeathController;

class PlayerDeathMigrator : public framework::SceneController<PlayerDeathMigratorModel> {
    HF_TYPE_BODY(PlayerDeathMigrator)
public:
    static constexpr const char* kDieCountsKey = "DieCounts";
    static constexpr const char* kDieKey = "Die";
    static constexpr const char* kDateLiveKey = "dateLiveInGame";

    ~PlayerDeathMigrator() override;

    void Inject() override;
    void Initialize() override;
    void Unsubscribe() override;

protected:
    void OnDestroy() override;

private:
    void Migrate();
    static void MarkDone(PlayerDeathMigratorModel& model);

    platform::WeakRef<PlayerDeathController> death_;
    platform::Connection timeReady_;
};
HF_TYPE(PlayerDeathMigrator, "Patterns.Scripts.Player.PlayerDeath.PlayerDeathMigrator",
        HF_BASES(framework::SceneController<PlayerDeathMigratorModel>), .module = "Game")

} // namespace game
