#include "screens/developer/DebugWindowsPanel.h"

#include "platform/engine/ObjectApi.h"
#include "screens/crafting/CraftingWindowLayoutUI.h"
#include "screens/crafting/blueprints/BlueprintsWindow.h"
#include "screens/inventory/mechanisms/MechanismCollection.h"

namespace game::developer {

namespace {
template <class T>
T* FirstOf() {
    const auto found = platform::FindObjectsOfType<T>(true);
    return found.empty() ? nullptr : found.front();
}
}  // namespace

void DebugWindowsPanel::OnEnable() {
    mechanisms_ = platform::WeakRef<inventory::MechanismCollection>(FirstOf<inventory::MechanismCollection>());
    blueprints_ = platform::WeakRef<BlueprintsWindow>(FirstOf<BlueprintsWindow>());
    crafting_.clear();
    for (auto* window : platform::FindObjectsOfType<CraftingWindowLayoutUI>(true))
        crafting_.emplace_back(window);
}

}  // namespace game::developer
