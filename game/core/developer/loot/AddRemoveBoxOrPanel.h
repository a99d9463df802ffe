#pragma once
// The add and remove buttons of the developer loot panel: remove takes the
// button's parent row away; add copies a box row under its location panel's
// ParentLootBoxes, or a location panel under the ParentLootPanels, at scale 1.
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class AddRemoveBoxOrPanel : public platform::Behaviour {
    HF_TYPE_BODY(AddRemoveBoxOrPanel)
public:
    platform::WeakRef<platform::GameObject> boxRowTemplate;
    platform::WeakRef<platform::GameObject> panelTemplate;

    void RemoveParent();
    void AddBox();
    void AddPanel();
};
HF_TYPE(AddRemoveBoxOrPanel, "Developer.Loot.AddRemoveBoxOrPanel", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(AddRemoveBoxOrPanel, boxRowTemplate, panelTemplate)

} // namespace game
