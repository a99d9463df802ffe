/*
 * Listens to the director from Awake to OnDestroy and activates the actors each time it reports
 * that it started playing.
 */
#include "game/locations/tutorial/CutsceneCast.h"

#include "platform/animation/PlayableDirector.h"
#include "platform/engine/GameObject.h"

namespace game {

void CutsceneCast::Awake() {
    if (platform::PlayableDirector* played = director.Get()) played->played.Add({this, &CutsceneCast::OnPlayed});
}

void CutsceneCast::OnDestroy() {
    // Takes off the same object and method pair that Awake added, so a director that outlives this
    // component does not call into it.
    if (platform::PlayableDirector* played = director.Get()) played->played.Remove({this, &CutsceneCast::OnPlayed});
}

void CutsceneCast::OnPlayed(platform::PlayableDirector&) {
    for (const auto& actor : actors)
        if (platform::GameObject* object = actor.Get()) object->SetActive(true);
}

} // namespace game
