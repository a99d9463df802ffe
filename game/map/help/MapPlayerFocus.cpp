/*
 * Reads the player's saved position from the preferences at start and at each request, then moves
 * the map content towards it frame by frame.
 */
#include "game/map/help/MapPlayerFocus.h"

#include "game/core/prefs/PrefsX.h"
#include "platform/engine/Time.h"

namespace game {

void MapPlayerFocus::Start() {
    slide_.target = PrefsX::GetVector3("localPosition");
    slide_.moving = false;
}

void MapPlayerFocus::FocusOnPlayer() { slide_.Start(PrefsX::GetVector3("localPosition")); }

void MapPlayerFocus::Update() { slide_.Step(mapContent.Get(), platform::Time::deltaTime()); }

} // namespace game
