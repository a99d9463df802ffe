/*
 * Brings together two conditions that can come true in either order: a scene that allows
 * companions and a live companion in CompanionService. A scene load and a created event both lead
 * to TrySpawn, which does nothing until both hold, then creates a body or sets up the existing
 * one. A destroyed event lets the body die.
 */
#include "game/actors/companions/CompanionSpawner.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/actors/companions/CompanionController.h"
#include "game/actors/companions/CompanionEvents.h"
#include "game/actors/companions/CompanionService.h"
#include "game/core/GameCore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"

namespace game {

framework::EventManager* CompanionSpawner::Bus() {
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

void CompanionSpawner::Awake() {
    platform::DontDestroyOnLoad(GetGameObject());
    sceneLoaded_ = platform::SceneManager::sceneLoaded().Connect([this](platform::Scene scene, platform::LoadSceneMode) {
        SetCanInstantiate(IsAllowedScene(scene.name));
    });
    Subscribe();
}

void CompanionSpawner::Start() { Subscribe(); }

void CompanionSpawner::Subscribe() {
    // bus_ is the mark of being subscribed. Awake, Start and TrySpawn all call this, so a bus that
    // appears late is still found, and one that has gone is replaced by the next.
    if (bus_.Get()) return;
    framework::EventManager* bus = Bus();
    if (!bus) return;
    bus->Subscribe<CompanionCreatedEvent>(this, &CompanionSpawner::OnCompanionCreated);
    bus->Subscribe<CompanionDestroyedEvent>(this, &CompanionSpawner::OnCompanionDestroyed);
    bus_ = bus;
}

void CompanionSpawner::OnDestroy() {
    sceneLoaded_.Disconnect();
    if (framework::EventManager* bus = bus_.Get()) {
        bus->Unsubscribe<CompanionCreatedEvent>(this, &CompanionSpawner::OnCompanionCreated);
        bus->Unsubscribe<CompanionDestroyedEvent>(this, &CompanionSpawner::OnCompanionDestroyed);
    }
    bus_ = nullptr;
}

void CompanionSpawner::SetCanInstantiate(bool value) {
    canInstantiate_ = value;
    TrySpawn();
}

bool CompanionSpawner::IsAllowedScene(const std::string& name) const {
    return std::find(ExcludedScenes.begin(), ExcludedScenes.end(), name) == ExcludedScenes.end();
}

void CompanionSpawner::OnCompanionCreated(const CompanionCreatedEvent&) { TrySpawn(); }

void CompanionSpawner::TrySpawn() {
    Subscribe();
    const CompanionService* service = CompanionService::Instance();
    if (!canInstantiate_ || !service || !service->Companion()) return;
    // The weak reference empties when the body is destroyed with its scene, which makes the next
    // call create a new one.
    if (!instance_.Get()) {
        const platform::Prefab* prefab = Template.Get();
        platform::GameObject* body = prefab ? platform::Instantiate(*prefab) : nullptr;
        CompanionController* controller = body ? body->GetComponent<CompanionController>() : nullptr;
        if (!controller) {
            platform::Log::Error("[CompanionSpawner] the companion template has no CompanionController", this);
            if (body) platform::Destroy(*body);
            return;
        }
        // The body keeps the template's name (the log and the texts name it).
        const std::string& name = prefab->Name();
        // Keeps what follows the last slash: "A/B" gives "B". Without a slash, npos + 1 wraps to 0
        // and the whole name stays.
        body->SetName(name.substr(name.find_last_of('/') + 1));
        instance_ = controller;
    }
    platform::Log::Info("[CompanionSpawner] companion body set up in " +
                            platform::SceneManager::GetActiveScene().name,
                        this);
    instance_->Setup(service->Companion());
}

void CompanionSpawner::OnCompanionDestroyed(const CompanionDestroyedEvent& event) {
    CompanionController* body = instance_.Get();
    // Only the body set up with the companion being dropped dies; one already given another
    // companion, or none, is left alone.
    if (body && body->Companion() && body->Companion() == event.companion) body->Die();
}

} // namespace game
