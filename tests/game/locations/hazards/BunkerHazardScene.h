#pragma once
// The shipped bunker in the booted game, for its hazards: the player is moved
// in and out of the zones and the frames are stepped at a fixed 20 per second.

#include <string>

#include "game/actors/character/EnemyCharacter.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace hazardstest {

using platform::Vector3;

// Far from every hazard of the bunker.
inline const Vector3 kOutside{0, 0, 0};

class BunkerHazardScene : public ::testing::Test {
protected:
    static game::PlayerMainCharacterController& Player() { return *game::PlayerMainCharacterController::Instance(); }
    static void PlaceAt(const Vector3& at) { Player().GetTransform().SetPosition(at); }
    void Step(float seconds) { bunker.StepSeconds(seconds); }
    void Frames(int n) { bunker.Engine().StepFrames(n, 0.05f); }
    // Removes the bunker's enemies but the one kept: their blows would mix with the hazards'.
    static void RemoveEnemies(const game::EnemyCharacter* kept = nullptr) {
        for (game::EnemyCharacter* enemy : platform::FindObjectsOfType<game::EnemyCharacter>(true))
            if (enemy != kept) platform::DestroyImmediate(enemy->GetGameObject());
    }

    doorstest::DoorScene bunker{"bunker_01"};
};

} // namespace hazardstest
