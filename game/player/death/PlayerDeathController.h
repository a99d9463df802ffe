#pragma once
// The player's way back from death. On PlayerHealthZeroEvent it marks the
// player as dying and writes that mark at once (with the containers and the
// preferences store), saves the location, closes what is open, reports the
// time survived and, after 2.5 s (or at the reanimator tutorial's step), asks
// the death popup to show. From there a drone revives the player on the spot
// for one reanimator, or the player respawns at home without the carried items
// and the equipment. A dying mark found when a location loads (a quit during
// the popup) completes the respawn at home.
//
// A drone revival happens only after a reanimator was really spent; otherwise
// the popup comes back and the shop opens at the reanimator lot. A respawn
// waits a bounded time for the quest-slot manager, then goes on without it.
//
// One per game, on the boot scene's game-core object; Instance() reaches it.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/controllers/SceneController.h"
#include "game/player/death/PlayerDeathModel.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct PlayerHealthZeroEvent;
class GameManagerCurrencyController;

// What the way back from death asks of the subsystems built after the player:
// the location's save, building mode, the shop and the quest slots. The game's composition
// root sets them once; an unset one is skipped.
struct PlayerDeathLinks {
    std::function<void()> saveLocation;
    // Leaves building mode when it is on (the game windows are hidden after).
    std::function<void()> leaveBuildingMode;
    std::function<void(std::int32_t lot)> openShopAtLot;
    std::function<void(const std::string& category)> openShopAtCategory;
    // The quest-slot manager is up (a respawn waits for it a bounded time).
    std::function<bool()> questSlotsReady;
    // Resets the active quest of the quest slots; false without a manager.
    std::function<bool()> resetActiveQuest;
    // The location's music volume: 0 while the death screen shows, 1 once the player is back.
    std::function<void(float volume)> setMusicVolume;
    // Deletes the stored texts of the player's bag, equipment and skill bar.
    std::function<void()> clearInventorySaves;
};

class PlayerDeathController : public framework::SceneController<PlayerDeathModel> {
    HF_TYPE_BODY(PlayerDeathController)
public:
    static constexpr std::int32_t kReanimatorLot = 101;
    static constexpr const char* kMedicinesCategory = "Medicines";
    static constexpr const char* kReanimateSource = "Reanimate";

    static PlayerDeathLinks& Links() {
        static PlayerDeathLinks links;
        return links;
    }
    static constexpr const char* kHomeScene = "HomeLocation";
    static constexpr float kPopupDelaySeconds = 2.5f;
    // Frames a respawn waits for the quest-slot manager before it goes on.
    static constexpr int kQuestSlotWaitFrames = 90;

    ~PlayerDeathController() override;
    static PlayerDeathController* Instance();

    // Seconds since the game time's reference date, and whether that time is
    // trusted yet; tests set their own clock.
    std::function<std::int32_t()> Now;
    std::function<bool()> TimeTrusted;

    bool IsDead() const { return GetModel() && GetModel()->Data().IsStartDie; }
    std::int32_t SurviveTime() const { return surviveTime_; }
    const PlayerDeathData* Data() const { return GetModel() ? &GetModel()->Data() : nullptr; }

    void ReanimateClicked();
    void OpenReanimatorShop();
    void OpenMedicinesShop();
    // The respawn at home without drones; the popup's button passes true.
    void ClickPlayerReanimate(bool needLoadScene);
    // The drone has reached the player.
    void ReanimateUsingDrones();
    void SetData(std::int32_t deathCount, bool isStartDie, std::int32_t lastRespawnTime);
    // Whether a respawn is still waiting for the quest-slot manager.
    bool RespawnRunning() const { return respawn_.IsRunning(); }

    // Survive seconds.
    platform::Event<std::int32_t> DeathShown;
    // Reanimator count.
    platform::Event<std::int32_t> ReanimatorsChanged;
    platform::Event<> HideRequested;
    platform::Event<platform::Transform*> ReanimationStarted;
    platform::Event<> Respawned;
    void AddRevived(platform::Event<>::DelegateType listener) { Respawned.Add(std::move(listener)); }
    void RemoveRevived(const platform::Event<>::DelegateType& listener) { Respawned.Remove(listener); }

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;
    void Update() override;

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    void OnPlayerDied(const PlayerHealthZeroEvent& event);
    void OnSceneLoaded(const platform::Scene& scene);
    void OnTutorialStep(const std::string& step);
    void ShowDeathPopup();
    void SetLocationSoundMuted(bool muted);
    void RestoreVitals();
    void FillUnsetRespawnTime();
    void FinishRespawn(bool needLoadScene);
    platform::Routine PopupAfterDelay();
    platform::Routine RespawnRoutine(bool needLoadScene);
    GameManagerCurrencyController* Currency();
    void Save();

    std::int32_t surviveTime_ = -1;
    bool subscribed_ = false;
    bool tutorialListening_ = false;
    platform::Connection reanimatorsConnection_;
    platform::Connection sceneLoaded_;
    GameManagerCurrencyController* connectedCurrency_ = nullptr;
    platform::RoutineHandle popup_;
    platform::RoutineHandle respawn_;
};
HF_TYPE(PlayerDeathController, "Patterns.Scripts.Player.PlayerDeath.PlayerDeathController",
        HF_BASES(framework::SceneController<PlayerDeathModel>), .module = "Game")

} // namespace game
