#include "game/core/GameManager.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/ApplicationEventHub.h"
#include "game/core/GameCore.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManagerInventoryController.h"
#include "game/core/GameManagerMapController.h"
#include "game/core/GameManagerNpcController.h"
#include "game/core/GameManagerSceneController.h"
#include "game/core/GameManagerSections.h"
#include "game/core/GameManagerStatsController.h"
#include "game/core/GameManagerTimeController.h"
#include "game/core/PrefsStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace game {

GameManager::GameManager() = default;

GameManager::~GameManager() {
    // Sections hold bus subscriptions; they go before the bus may.
    owned_.clear();
    if (isInstance_)
        if (auto* engine = platform::Engine::CurrentOrNull())
            if (engine->Instance<GameManager>() == this) engine->SetInstance<GameManager>(nullptr);
}

GameManager* GameManager::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<GameManager>() : nullptr;
}

std::string GameManager::MissingSectionMessage(const char* typeName) {
    return std::string("[GameManager] No section of type ") + typeName;
}

GameManagerStatsController& GameManager::Stats() const { return *GetSection<GameManagerStatsController>(); }
GameManagerMapController& GameManager::Map() const { return *GetSection<GameManagerMapController>(); }
GameManagerNpcController& GameManager::Npc() const { return *GetSection<GameManagerNpcController>(); }
GameCore* GameManager::Core() const { return GameCore::Instance(); }

void GameManager::Inject() {
    if (GameManager* first = Instance(); first && first != this) {
        platform::Log::Error(kDoubledMessage + GetGameObject().GetScene().name, this);
        platform::Destroy(GetGameObject());
        return;
    }
    platform::Engine::Current().SetInstance<GameManager>(this);
    isInstance_ = true;
    if (auto* hub = ApplicationEventHub::Instance()) hub->Register(*this);

    framework::EventManager* bus = GetEventManager();
    Own(std::make_unique<GameManagerApplicationController>(this, bus));
    Own(std::make_unique<GameManagerStatsController>(this, bus));
    Own(std::make_unique<GameManagerMapController>(this, bus));
    Own(std::make_unique<GameManagerNpcController>(this, bus));
    Own(std::make_unique<GameManagerEventController>(this, bus));
    Own(std::make_unique<BuildingDataModel>(this, bus));
    Own(std::make_unique<GameManagerUI>());
    inventory_ = GetGameObject().GetComponent<GameManagerInventoryController>();
    scene_ = GetGameObject().GetComponent<GameManagerSceneController>();
    time_ = GetGameObject().GetComponent<GameManagerTimeController>();
    Add(inventory_);
    Add(scene_);
    Add(time_);
}

void GameManager::Subscribe() {
    if (isInstance_) onBeforeSave_.Subscribe(*GetEventManager());
}

void GameManager::Unsubscribe() {
    if (onBeforeSave_.IsSubscribed()) onBeforeSave_.Unsubscribe();
}

void GameManager::Run(void (ISaveSection::*step)()) {
    for (ISaveSection* section : order_) (section->*step)();
}

void GameManager::Initialize() {
    if (!isInstance_) return;
    Run(&ISaveSection::Init);
    platform::DontDestroyOnLoad(GetGameObject());
    framework::EventManager* bus = GetEventManager();
    bus->Publish(SessionOpenedEvent());
    Run(&ISaveSection::Load);
    bus->Publish(GameManagerLoadedEvent(this));
}

void GameManager::WriteTimeMarkers() {
    // A date read before the time service has one would be the zero date.
    if (GameManagerTimeController::HasTrustedTime())
        PrefsStore::SetString(kSystemTimeKey,
                              std::to_string(GameManagerTimeController::CurrentDateTime().ToBinary()));
    if (time_) PrefsStore::SetFloat(kLocalTimeKey, std::clamp(time_->CurrentTimeOfDay(), 0.0f, 1.0f));
}

void GameManager::OnFocus(bool) {
    if (auto* bus = GetEventManager()) bus->Publish(SessionClosedEvent());
}

void GameManager::OnDestroy() {
    if (auto* hub = ApplicationEventHub::Instance()) hub->Unregister(*this);
}

} // namespace game
