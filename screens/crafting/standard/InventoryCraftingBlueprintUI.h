#pragma once
// One row of a crafting list: a blueprint's result icon and name, its button
// and the marker of a blueprint the player has not looked at yet. The row
// is pooled; it stays bound to its blueprint until it is repainted with another.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/pools/IPoolable.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}

namespace game {

class BlueprintEntity;

class InventoryCraftingBlueprintUI : public platform::Behaviour, public general::IPoolable {
    HF_TYPE_BODY(InventoryCraftingBlueprintUI)
public:
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Image> buttonImage;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> nameText;
    platform::WeakRef<platform::GameObject> newMarker;

    void Repaint(const BlueprintEntity* blueprint);
    const BlueprintEntity* Blueprint() const { return blueprint_; }
    // The bound blueprint's access level; 0 without one.
    std::int32_t GetAccessLevel() const;
    void SetNewShown(bool shown);
    bool IsNewShown() const;

    void ResetStateForPool() override;

private:
    const BlueprintEntity* blueprint_ = nullptr;
};
HF_TYPE(InventoryCraftingBlueprintUI, "Survival.Crafting.InventoryCraftingBlueprintUI", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(InventoryCraftingBlueprintUI, button, buttonImage, icon, nameText, newMarker)

} // namespace game
