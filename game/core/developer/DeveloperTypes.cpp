/*
 * Registers the developer tools in two separate passes, one for named types and one for scene
 * components with their messages. Both passes expand the same class list and then hand over to the
 * loot check tools' own registration.
 */
#include "game/core/developer/DeveloperTypes.h"

#include "game/core/RegisterAll.h"
#include "game/core/developer/loot/LootCheckTypes.h"
#include "game/core/developer/CheatPanel.h"
#include "game/core/developer/CrashReportingTestPanel.h"
#include "game/core/developer/DebugButtons.h"
#include "game/core/developer/DebugNumberInput.h"
#include "game/core/developer/DeveloperCanvas.h"
#include "game/core/developer/ExceptionPopup.h"
#include "game/core/developer/SeasonalObjectToggle.h"
#include "game/core/developer/TerrainLayerSwapKey.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Terrain.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"

// A component added here reaches both passes, so they cannot drift apart. Its header must be
// included above, and the macro is undefined at the end to keep the name local.
#define HF_DEVELOPER_COMPONENTS                                                                                  \
    DeveloperCanvas, CheatPanel, ExceptionPopup, CrashReportingTestPanel, DebugExceptionButton, AdDebuggerButton, \
        DebugNumberInput, SeasonalObjectToggle, TerrainLayerSwapKey

namespace game {

void RegisterDeveloperTypes(platform::TypeRegistry& registry) {
    RegisterAll<HF_DEVELOPER_COMPONENTS>(registry);
    RegisterLootCheckTypes(registry);
}

void RegisterDeveloperComponents() {
    RegisterAllComponents<HF_DEVELOPER_COMPONENTS>();
    RegisterLootCheckComponents();
    // The list carries classes only; the message names of these three are registered by their own
    // functions.
    CrashReportingTestPanel::RegisterMessages();
    DebugNumberInput::RegisterMessages();
    AdDebuggerButton::RegisterMessages();
}

} // namespace game

#undef HF_DEVELOPER_COMPONENTS
