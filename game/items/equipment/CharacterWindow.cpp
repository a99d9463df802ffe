/*
 * Ties the window on its object to the equipment collection found by name, and unties it on
 * destruction.
 */
#include "game/items/equipment/CharacterWindow.h"

#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/CharacterUI.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "ui/windows/UIWindow.h"

namespace game {

namespace {
// Null when no collection has the name or the one found is not a CharacterUI; both callers test
// for it.
CharacterUI* Equipment(const std::string& name) { return dynamic_cast<CharacterUI*>(ItemCollectionBase::FindByName(name)); }
}  // namespace

void CharacterWindow::Start() {
    auto* shown = GetComponent<windows::UIWindow>();
    if (!shown) {
        platform::Log::Error(kNoWindow, this);
        return;
    }
    window_ = shown;
    // A scene run without the player's collections has no equipment to light.
    if (auto* equipment = Equipment(collectionName)) equipment->window(shown);
}

void CharacterWindow::OnDestroy() {
    auto* equipment = Equipment(collectionName);
    // Lets go only if the collection still points to this window, so another that replaced it
    // stays connected.
    if (equipment && equipment->window() == window_.Get()) equipment->window(nullptr);
}

}  // namespace game
