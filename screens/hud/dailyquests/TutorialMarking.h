#pragma once
// Marks a control for the tutorial: a target marker with the key and a press
// reporter on the control's object, each added only when it is missing.

#include "platform/engine/GameObject.h"
#include "ui/general/ReferenceConstants.h"
#include "ui/general/TutorialPressReporter.h"
#include "ui/general/TutorialTargetMarker.h"

namespace game::hud {

inline void MarkForTutorial(platform::GameObject& control, general::ReferenceConstants key) {
    auto* marker = control.GetComponent<general::TutorialTargetMarker>();
    if (!marker) marker = &control.AddComponent<general::TutorialTargetMarker>();
    if (marker->enumKey != key) marker->SetKey(key);
    auto* reporter = control.GetComponent<general::TutorialPressReporter>();
    if (!reporter) reporter = &control.AddComponent<general::TutorialPressReporter>();
    reporter->key = marker->Key();
}

}  // namespace game::hud
