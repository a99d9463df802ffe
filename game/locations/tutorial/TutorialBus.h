#pragma once
// The game's event bus as the tutorial bunker's scripts reach it: the game
// manager's, none before it exists.

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/manager/GameManager.h"

namespace game {

inline framework::EventManager* TutorialBus() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Bus() : nullptr;
}

inline void PublishTutorialStep(TutorialStepId step) {
    if (framework::EventManager* bus = TutorialBus()) bus->Publish(TutorialStepEvent(step));
}

} // namespace game
