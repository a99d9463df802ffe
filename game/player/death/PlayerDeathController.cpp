#include "game/player/death/PlayerDeathController.h"

#include "game/player/ILocationRoster.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/InventoryManager.h"
#include "game/items/records/PlayerEventRecords.h"
#include "game/player/CombatEvents.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/death/IReanimatorTutorial.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "ui/audio/AudioSettingsBehaviour.h"
#include "ui/audio/VolumeController.h"

namespace game {

namespace {

constexpr const char* kTag = "[PlayerDeathController] ";

GameManager* Manager() { return GameManager::Instance(); }

} // namespace

PlayerDeathController::~PlayerDeathController() { OnDestroy(); }

PlayerDeathController* PlayerDeathController::Instance() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<PlayerDeathController>() : nullptr;
}

void PlayerDeathController::OnCreated() {
    platform::Engine::Current().SetInstance<PlayerDeathController>(this);
    if (!Now) Now = [] { return GameManagerTimeController::CurrentDateSeconds(); };
    if (!TimeTrusted) TimeTrusted = [] { return GameManagerTimeController::HasTrustedTime(); };
    sceneLoaded_ = platform::SceneManager::sceneLoaded().Connect(
        [this](platform::Scene scene, platform::LoadSceneMode) { OnSceneLoaded(scene); });
}

void PlayerDeathController::OnSceneLoaded(const platform::Scene& scene) {
    // The game ended while the death popup showed: the respawn at home is due
    // on the next location (a reload only when that is not home already).
    if (!IsDead() || !ILocationRoster::Current()) return;
    platform::Log::Info("Delete Inventory After Die", this);
    ClickPlayerReanimate(scene.name != kHomeScene);
}

void PlayerDeathController::OnDestroy() {
    if (platform::Engine* engine = platform::Engine::CurrentOrNull(); engine && Instance() == this)
        engine->SetInstance<PlayerDeathController>(nullptr);
    if (tutorialListening_)
        if (IReanimatorTutorial* tutorial = IReanimatorTutorial::Current())
            tutorial->StepReached.Remove(platform::Event<const std::string&>::DelegateType(
                this, &PlayerDeathController::OnTutorialStep));
    tutorialListening_ = false;
    reanimatorsConnection_.Disconnect();
    sceneLoaded_.Disconnect();
    connectedCurrency_ = nullptr;
}

void PlayerDeathController::Inject() { Currency(); }

GameManagerCurrencyController* PlayerDeathController::Currency() {
    GameManager* manager = Manager();
    GameManagerCurrencyController* currency =
        manager && manager->HasSection(typeid(GameManagerCurrencyController)) ? &manager->Currency() : nullptr;
    if (currency != connectedCurrency_) {
        reanimatorsConnection_.Disconnect();
        connectedCurrency_ = currency;
        if (currency && subscribed_)
            reanimatorsConnection_ =
                currency->OnReanimatorsChanged.Connect([this](std::int32_t count) { ReanimatorsChanged(count); });
    }
    return currency;
}

void PlayerDeathController::Subscribe() {
    subscribed_ = true;
    connectedCurrency_ = nullptr;
    Currency();
    if (framework::EventManager* bus = GetEventManager())
        bus->Subscribe<PlayerHealthZeroEvent>(this, &PlayerDeathController::OnPlayerDied);
}

void PlayerDeathController::Unsubscribe() {
    subscribed_ = false;
    reanimatorsConnection_.Disconnect();
    connectedCurrency_ = nullptr;
    if (framework::EventManager* bus = GetEventManager())
        bus->Unsubscribe<PlayerHealthZeroEvent>(this, &PlayerDeathController::OnPlayerDied);
}

void PlayerDeathController::Initialize() { FillUnsetRespawnTime(); }

void PlayerDeathController::Update() {
    // The game manager may come after this controller was subscribed.
    if (subscribed_ && !connectedCurrency_) Currency();
    FillUnsetRespawnTime();
}

void PlayerDeathController::FillUnsetRespawnTime() {
    PlayerDeathModel* model = GetModel();
    if (!model || model->Data().LastRespawnTime != PlayerDeathData::kUnset || !TimeTrusted || !TimeTrusted()) return;
    // Life is counted from the first start with a trusted time.
    model->Data().LastRespawnTime = Now();
    Save();
}

void PlayerDeathController::Save() {
    if (PlayerDeathModel* model = GetModel()) model->Save();
}

void PlayerDeathController::SetData(std::int32_t deathCount, bool isStartDie, std::int32_t lastRespawnTime) {
    PlayerDeathModel* model = GetModel();
    if (!model) return;
    model->Data().DeathCount = deathCount;
    model->Data().IsStartDie = isStartDie;
    model->Data().LastRespawnTime = lastRespawnTime;
    Save();
}

void PlayerDeathController::OnPlayerDied(const PlayerHealthZeroEvent&) {
    PlayerDeathModel* model = GetModel();
    if (!model) return;
    model->Data().IsStartDie = true;
    // The mark is on disk before anything else: a kill now still ends at home.
    Save();
    GameManager* manager = Manager();
    if (manager && manager->InventoryController())
        manager->InventoryController()->SaveAll();
    else
        PrefsStore::Save();
    if (Links().saveLocation) Links().saveLocation();
    if (Links().leaveBuildingMode) Links().leaveBuildingMode();
    if (manager && manager->InventoryController()) manager->InventoryController()->HideAllWindows();

    const std::int32_t last = model->Data().LastRespawnTime;
    surviveTime_ = last == PlayerDeathData::kUnset ? 0 : std::max(0, Now() - last);
    framework::EventManager* bus = GetEventManager() ? GetEventManager() : PlayerBus();
    if (bus) {
        PlayerSurviveTime survived;
        survived.SurviveTime = std::to_string(surviveTime_);
        bus->Publish(survived);
    }
    platform::Log::Info("PlayerSurviveTime SurviveTime: " + std::to_string(surviveTime_), this);

    if (IReanimatorTutorial* tutorial = IReanimatorTutorial::Current()) {
        const platform::Event<const std::string&>::DelegateType listener(this, &PlayerDeathController::OnTutorialStep);
        if (!tutorial->IsReanimatorTutorialComplete()) {
            if (!tutorialListening_) tutorial->StepReached.Add(listener);
            tutorialListening_ = true;
            return;
        }
        if (tutorialListening_) tutorial->StepReached.Remove(listener);
        tutorialListening_ = false;
    }
    if (popup_.IsRunning()) StopRoutine(popup_);
    popup_ = StartRoutine(PopupAfterDelay());
}

platform::Routine PlayerDeathController::PopupAfterDelay() {
    co_await platform::WaitSeconds(kPopupDelaySeconds);
    ShowDeathPopup();
}

void PlayerDeathController::OnTutorialStep(const std::string& step) {
    if (step == IReanimatorTutorial::kCompleteStep) ShowDeathPopup();
}

void PlayerDeathController::ShowDeathPopup() {
    DeathShown(surviveTime_);
    GameManagerCurrencyController* currency = Currency();
    ReanimatorsChanged(currency ? currency->ReanimatorsCount() : 0);
    SetLocationSoundMuted(true);
}

void PlayerDeathController::SetLocationSoundMuted(bool muted) {
    if (Links().setMusicVolume) Links().setMusicVolume(muted ? 0.0f : 1.0f);
    // The mixer is muted, not the saved setting: coming back restores the
    // player's own volume.
    try {
        auto* volume = platform::FindObjectOfType<audio::VolumeController>();
        if (!muted && volume)
            volume->ApplySoundVolume();
        else
            audio::AudioSettingsBehaviour::Instance().SetMixerSoundVolume(muted ? 0.0f : 1.0f);
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string(kTag) + "Sound volume not changed: " + error.what(), this);
    }
}

void PlayerDeathController::ReanimateClicked() {
    GameManagerCurrencyController* currency = Currency();
    if (!currency || currency->ReanimatorsCount() < 1) {
        OpenReanimatorShop();
        return;
    }
    HideRequested();
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    ReanimationStarted(player ? &player->GetTransform() : nullptr);
}

void PlayerDeathController::OpenReanimatorShop() {
    if (Links().openShopAtLot) Links().openShopAtLot(kReanimatorLot);
}

void PlayerDeathController::OpenMedicinesShop() {
    if (Links().openShopAtCategory) Links().openShopAtCategory(kMedicinesCategory);
}

void PlayerDeathController::RestoreVitals() {
    if (GameManager* manager = Manager(); manager && manager->HasSection(typeid(GameManagerStatsController)))
        manager->Stats().ResetVitals();
}

void PlayerDeathController::ReanimateUsingDrones() {
    PlayerDeathModel* model = GetModel();
    if (!model || !model->Data().IsStartDie) return;
    GameManagerCurrencyController* currency = Currency();
    const std::int32_t before = currency ? currency->ReanimatorsCount() : 0;
    if (currency) currency->SpendReanimators(1, kReanimateSource);
    if (!currency || currency->ReanimatorsCount() != before - 1) {
        // No reanimator was spent: no revival; the popup comes back with the shop.
        platform::Log::Warning(std::string(kTag) + "No reanimator to spend: the player stays dead", this);
        ShowDeathPopup();
        OpenReanimatorShop();
        return;
    }
    model->Data().IsStartDie = false;
    Save();
    // A popup still waiting would mute the living.
    if (popup_.IsRunning()) StopRoutine(popup_);
    RestoreVitals();
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->ReviveInPlace();
    SetLocationSoundMuted(false);
    framework::EventManager* bus = GetEventManager() ? GetEventManager() : PlayerBus();
    if (bus) {
        PlayerReviveEvent revived;
        revived.With = PlayerReviveEvent::kUsingDrones;
        bus->Publish(revived);
        platform::Log::Info(std::string("PlayerReviveEvent With: ") + revived.With, this);
    }
}

void PlayerDeathController::ClickPlayerReanimate(bool needLoadScene) {
    PlayerDeathModel* model = GetModel();
    if (!model || respawn_.IsRunning()) return;
    try {
        PlayerDeathData& data = model->Data();
        data.IsStartDie = false;
        data.LastRespawnTime = Now();
        data.DeathCount = std::max(data.DeathCount, 0) + 1;
        Save();
        if (popup_.IsRunning()) StopRoutine(popup_);
        RestoreVitals();
        GameManager* manager = Manager();
        if (manager && manager->HasSection(typeid(GameManagerMapController)))
            manager->Map().SetNameNextScene(kHomeScene);
        if (InventoryManager* inventory = InventoryManager::Current()) {
            inventory->ClearLootCollections();
            inventory->ClearEquipment();
        }
        // No stored text of the lost items outlives them: what the save below
        // writes is all there is.
        if (Links().clearInventorySaves) Links().clearInventorySaves();
        // The loss is on disk with the cleared mark.
        if (manager && manager->InventoryController())
            manager->InventoryController()->SaveAll();
        else
            PrefsStore::Save();
    } catch (const std::exception& error) {
        platform::Log::Exception(error, this);
        return;
    }
    respawn_ = StartRoutine(RespawnRoutine(needLoadScene));
}

platform::Routine PlayerDeathController::RespawnRoutine(bool needLoadScene) {
    const auto ready = [] { return Links().questSlotsReady && Links().questSlotsReady(); };
    for (int frame = 0; !ready() && frame < kQuestSlotWaitFrames; ++frame)
        co_await platform::NextFrame();
    try {
        FinishRespawn(needLoadScene);
    } catch (const std::exception& error) {
        platform::Log::Exception(error, this);
    }
}

void PlayerDeathController::FinishRespawn(bool needLoadScene) {
    if (!Links().resetActiveQuest || !Links().resetActiveQuest())
        platform::Log::Warning(std::string(kTag) + "No quest-slot manager after " +
                                   std::to_string(kQuestSlotWaitFrames) + " frames: its reset is skipped",
                               this);
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->ResetAfterRespawn();
    SetLocationSoundMuted(false);
    framework::EventManager* bus = GetEventManager() ? GetEventManager() : PlayerBus();
    if (bus) {
        if (needLoadScene) bus->Publish(SceneLoadRequest(kHomeScene, SceneLoadRequest::Mode::Single));
        PlayerReviveEvent revived;
        revived.With = PlayerReviveEvent::kWithoutDrones;
        bus->Publish(revived);
        platform::Log::Info(std::string("PlayerReviveEvent With: ") + revived.With, this);
        const std::int32_t count = GetModel() ? GetModel()->Data().DeathCount : 0;
        bus->Publish(DeathCountConditionEvent(std::to_string(count)));
    }
    Respawned();
}

} // namespace game
