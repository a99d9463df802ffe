#pragma once
// The name the other features use for the tutorial's reference marker.

#include "ui/general/ReferenceUIComponent.h"

namespace game::general {

using TutorialTargetMarker = ReferenceUIComponent;

}  // namespace game::general
