#pragma once
// The five hint bubbles of the tutorial bunker, in the order the scenario
// shows them (move, interact, fight, sneak, mini-map): the text's key, the
// step published as the bubble opens, the hole around its button and where
// bubble and arrow stand, in the highlight's canvas units.

#include "game/core/events/TutorialHighlightEvents.h"
#include "game/locations/tutorial/HighlightValues.h"

namespace game {

struct TutorialBubble {
    const char* key = "";
    TutorialStepId step = TutorialStepId::Undefined;  // Undefined: nothing is published
    HoleValue hole;
    BubbleValue bubble;
};

// Hint 1 to 5; any other number is the empty bubble: zero values, no text.
TutorialBubble TutorialBubbleFor(int hint);
// The step published when hint 1 to 5 closes; Undefined for any other.
TutorialStepId TutorialBubbleEndStep(int hint);

} // namespace game
