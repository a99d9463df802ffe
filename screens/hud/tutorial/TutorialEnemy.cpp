/*
 * Registers the character on the same object with the scenario at start; if either is missing it
 * logs an error and the enemy is not counted.
 */
#include "screens/hud/tutorial/TutorialEnemy.h"

#include "game/actors/character/EnemyCharacter.h"
#include "platform/runtime/Log.h"
#include "platform/engine/GameObject.h"
#include "screens/hud/tutorial/TutorialScenario.h"

namespace game::hud {

void TutorialEnemy::Start() {
    EnemyCharacter* enemy = GetComponent<EnemyCharacter>();
    // The scenario claims its instance in Awake, so by Start it can be found.
    TutorialScenario* scenario = TutorialScenario::Instance();
    if (!enemy || !scenario) {
        platform::Log::Error("[Tutorial] A tutorial enemy needs its character and the scene's scenario", this);
        return;
    }
    scenario->AddEnemy(*enemy);
}

}  // namespace game::hud
