#pragma once
// Gives the live companion a body: whenever one exists and the scene loaded
// last allows companions, the body template is instantiated into the current
// scene (once; a body that exists is set up again) and set up with it. The
// spawner survives scene loads; a body goes with its scene.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}

namespace game {

class CompanionController;
struct CompanionCreatedEvent;
struct CompanionDestroyedEvent;

class CompanionSpawner : public platform::Behaviour {
    HF_TYPE_BODY(CompanionSpawner)
public:
    platform::WeakRef<platform::Prefab> Template;
    std::vector<std::string> ExcludedScenes{"InitializationScene", "IntermediateScene", "InitializationServiceScene",
                                            "Locations", "MainMenu", "Resources"};

    CompanionController* Instance() const { return instance_.Get(); }
    bool CanInstantiate() const { return canInstantiate_; }
    void SetCanInstantiate(bool value);
    void EnableSpawning() { SetCanInstantiate(true); }
    void TrySpawn();
    // Exact, case-sensitive.
    bool IsAllowedScene(const std::string& name) const;

    void OnCompanionCreated(const CompanionCreatedEvent& event);
    void OnCompanionDestroyed(const CompanionDestroyedEvent& event);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
    static framework::EventManager* Bus();

    platform::WeakRef<CompanionController> instance_;
    bool canInstantiate_ = false;
    platform::WeakRef<framework::EventManager> bus_;
    platform::Connection sceneLoaded_;
};
HF_TYPE(CompanionSpawner, "Survival.Companions.CompanionSpawner", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CompanionSpawner, Template, ExcludedScenes)

} // namespace game
