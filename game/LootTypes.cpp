/*
 * Enters the loot feature's classes in the type registry and the component registry, and binds the
 * loot window's three messages. The container classes come from one shared list, while the others
 * are spelled out in each function because not all of them are components. Type and component
 * registration are separate calls, made from the game's matching lists.
 */
#include "game/LootTypes.h"

#include <utility>

#include "game/core/RegisterAll.h"
#include "game/core/events/SkipTutorialCutscene.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/locations/hud/MapMarker.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/containers/BreakableContainerObject.h"
#include "game/loot/containers/ContainerObject.h"
#include "game/loot/containers/DestructibleContainerObject.h"
#include "game/loot/containers/ExplosiveContainer.h"
#include "game/loot/containers/FrankieContainerObject.h"
#include "game/loot/containers/MonsterLootObject.h"
#include "game/loot/generation/LootGeneratorRegistry.h"
#include "game/loot/generation/LootTableRegistry.h"
#include "game/loot/generation/TieredLootGenerator.h"
#include "game/loot/InventoryLootGenerator.h"
#include "game/loot/LootTable.h"
#include "game/loot/HomeStorageBox.h"
#include "game/loot/PrefsContainerSaver.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/RectTransform.h"
#include "ui/windows/UIWindow.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/general/TutorialTargetMarker.h"
#include "ui/general/UiPressReporter.h"
#include "game/loot/LootWindow.h"
#include "game/loot/HackLootEvents.h"
#include "game/loot/HackLootModel.h"
#include "game/loot/fillers/PresetContainerFiller.h"
#include "game/loot/fillers/PresetContainerListFiller.h"
#include "game/loot/fillers/StarterBoxFiller.h"
#include "game/loot/fillers/ContainerRequiredItems.h"

namespace game {

// One list feeds both functions, so these fourteen classes cannot be entered in one registry and
// forgotten in the other. Only component classes belong here; events and assets go into the
// separate lists below. The macro is undefined at the end of the namespace.
#define HF_LOOT_CONTAINERS                                                                                       \
    ContainerObject, BreakableContainerObject, DestructibleContainerObject, ExplosiveContainer, FrankieContainerObject, \
        MonsterLootObject, TieredLootGenerator, LootTableRegistry, LootGeneratorRegistry, PresetContainerFiller,         \
        PresetContainerListFiller, StarterBoxFiller, ContainerRequiredItems, HomeStorageBox

// The events and signals, such as HackClickEvent, are entered only here. LootTable and
// StarterBoxContent are types here too, but RegisterLootComponents enters them as asset types
// instead of components.
void RegisterLootTypes(platform::TypeRegistry& registry) {
    RegisterAll<HF_LOOT_CONTAINERS>(registry);
    RegisterAll<BoxTrigger, InventoryLootGenerator, LootTable, PrefsContainerSaver, inventory::LootWindow,
                MapMarker, ShowMiniTutorialEvent, TakeAllPressedSignal, StarterBoxContent, SkipTutorialCutscene,
                HackLootModel, HackClickEvent, HackedLootEvent>(registry);
}

void RegisterLootComponents() {
    RegisterAllComponents<HF_LOOT_CONTAINERS>();
    RegisterAllComponents<BoxTrigger, InventoryLootGenerator, PrefsContainerSaver, inventory::LootWindow,
                          MapMarker, HackLootModel>();
    LootTable::RegisterAssetType();
    StarterBoxContent::RegisterAssetType();
    // Messages add up with every registration: add each once per engine.
    using inventory::LootWindow;
    // On the first run Receivers finds nothing for "TakeAll" and the method is added; on a second
    // run it finds that entry and skips it, so one message does not call the method twice. The
    // braced list needs all pairs to be of one type, so a method added here must share the
    // signature of the other three.
    for (const auto& [name, method] : {std::pair{"TakeAll", &LootWindow::TakeAll}, std::pair{"PutAll", &LootWindow::PutAll},
                                       std::pair{"SortAll", &LootWindow::SortAll}})
        if (platform::ComponentRegistry::Receivers(platform::TypeOf<LootWindow>(), name).empty())
            platform::ComponentRegistry::RegisterMessage<LootWindow>(name, method);
}

#undef HF_LOOT_CONTAINERS

} // namespace game
