#pragma once
// The loot screens' name for the tutorial press reporter: one type.

#include "ui/general/TutorialPressReporter.h"

namespace game::general {

using UiPressReporter = TutorialPressReporter;

}  // namespace game::general
