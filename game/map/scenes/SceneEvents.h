#pragma once
// The bus events around scene changes that the scene loader and the location
// loader publish or take: a scene of the queue has loaded, the active location
// changes, and the world map asks to enter a location.

#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "game/core/manager/GameManagerMapController.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// A scene of the loader's queue has finished loading. Key is the name that was
// requested; Scene is the scene that is active now, which differs when the
// requested one does not exist and the home scene was loaded instead (or a
// scene file did not load). Listeners waiting for an arrival check Arrived().
struct SceneLoaded : framework::IEvent {
    HF_EVENT_BODY(SceneLoaded)
    SceneLoaded() = default;
    SceneLoaded(std::string key, std::string scene) : Key(std::move(key)), Scene(std::move(scene)) {}
    std::string Key;
    std::string Scene;
    bool IsFallback() const { return Scene != Key; }
    bool Arrived() const { return !IsFallback(); }
};
HF_TYPE(SceneLoaded, "Survival.Events.SceneLoaded", HF_BASES(framework::IEvent), .module = "Game")

// The load of a scene starts: the scene active until now and the one being loaded.
struct LocationChangedEvent : framework::IEvent {
    HF_EVENT_BODY(LocationChangedEvent)
    LocationChangedEvent() = default;
    LocationChangedEvent(std::string previous, std::string current)
        : PreviousLocation(std::move(previous)), CurrentLocation(std::move(current)) {}
    std::string PreviousLocation;
    std::string CurrentLocation;
};
HF_TYPE(LocationChangedEvent, "Survival.Events.LocationChangedEvent", HF_BASES(framework::IEvent), .module = "Game")

// The world map asks to enter a location's scene.
struct LocationLoadRequestEvent : framework::IEvent {
    HF_EVENT_BODY(LocationLoadRequestEvent)
    LocationLoadRequestEvent() = default;
    LocationLoadRequestEvent(std::string name, Difficulty difficulty, bool isNewSave)
        : Name(std::move(name)), DifficultyType(difficulty), IsNewSave(isNewSave) {}
    std::string Name;
    Difficulty DifficultyType = Difficulty::None;
    bool IsNewSave = false;
};
HF_TYPE(LocationLoadRequestEvent, "Scripts.Map.LocationLoadRequestEvent", HF_BASES(framework::IEvent),
        .module = "Game")

} // namespace game
