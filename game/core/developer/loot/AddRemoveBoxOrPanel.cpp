/*
 * Lets a developer add loot rows and panels by copying templates, or remove the object's parent.
 * Both add actions look up a container and pass it to CopyUnder, which does nothing if the
 * template or container is missing.
 */
#include "game/core/developer/loot/AddRemoveBoxOrPanel.h"

#include "game/core/developer/loot/LootCheckRecords.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"

namespace game {

namespace {
void CopyUnder(const platform::GameObject* original, platform::Transform* parent) {
    if (!original || !parent) return;
    platform::GameObject& copy = platform::Instantiate(*original, parent, false);
    // The copy gets unit local scale whatever the template's own scale was.
    copy.GetTransform().SetLocalScale(platform::Vector3(1, 1, 1));
}
} // namespace

void AddRemoveBoxOrPanel::RemoveParent() {
    if (platform::Transform* parent = GetTransform().Parent()) platform::Destroy(parent->GetGameObject());
}

void AddRemoveBoxOrPanel::AddBox() {
    // Climbs to the enclosing panel first, so the row lands in this panel's container and not in
    // another's.
    auto* panel = GetGameObject().GetComponentInParent<LocationPrefab>(true);
    auto* rows = panel ? panel->GetGameObject().GetComponentInChildren<ParentLootBoxes>(true) : nullptr;
    CopyUnder(boxRowTemplate.Get(), rows ? &rows->GetTransform() : nullptr);
}

void AddRemoveBoxOrPanel::AddPanel() {
    auto* panels = platform::FindObjectOfType<ParentLootPanels>(true);
    CopyUnder(panelTemplate.Get(), panels ? &panels->GetTransform() : nullptr);
}

} // namespace game
