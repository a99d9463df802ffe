/*
 * Expands one component list into both registration functions, so a component added to the macro
 * reaches the type registry and the component registration alike; the macro ends with the file.
 */
#include "game/locations/daynight/DayNightTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/daynight/DayNightController.h"
#include "game/locations/daynight/NightGuestsControl.h"
#include "game/locations/daynight/TimeOfDaySlider.h"
#include "platform/ui/widgets/Text.h"

namespace game {

#define HF_DAY_NIGHT_COMPONENTS DayNightController, NightGuestsControl, TimeOfDaySlider

void RegisterDayNightTypes(platform::TypeRegistry& registry) { RegisterAll<HF_DAY_NIGHT_COMPONENTS>(registry); }

void RegisterDayNightComponents() { RegisterAllComponents<HF_DAY_NIGHT_COMPONENTS>(); }

#undef HF_DAY_NIGHT_COMPONENTS

} // namespace game
