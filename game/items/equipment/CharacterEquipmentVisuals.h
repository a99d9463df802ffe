#pragma once
// The body side of the player's equipment, a component beside the player's
// InventoryPlayer: its binders name the body nodes of the equipment slots,
// its types say how each equipment type's item is placed ("Child" under the
// node, "Replace" in its place). It gives the player its equipment handler
// and shows what the equipment collection already holds.
//
// Scene fields: "binders" ([{equippableSlot, equipTransform, rootBone}]),
// "types" ([{name, placement, positionOffset, rotationOffset}]).

#include <memory>
#include <string>
#include <vector>

#include "game/items/equipment/CharacterEquipmentHandler.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class InventoryPlayer;

struct EquipmentTypeVisual {
    std::string name;
    // "Child" or "Replace".
    std::string placement = "Child";
    platform::Vector3 positionOffset{0, 0, 0};
    platform::Quaternion rotationOffset{0, 0, 0, 1};
};
HF_RECORD(EquipmentTypeVisual, name, placement, positionOffset, rotationOffset)

class CharacterEquipmentVisuals : public platform::Behaviour {
    HF_TYPE_BODY(CharacterEquipmentVisuals)
public:
    CharacterEquipmentVisuals();
    ~CharacterEquipmentVisuals() override;

    std::vector<CharacterEquipmentTypeBinder> binders;
    std::vector<EquipmentTypeVisual> types;

    CharacterEquipmentHandler& Handler() { return handler_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowWorn();
    void Release();

    CharacterEquipmentHandler handler_;
    std::vector<std::unique_ptr<ItemEquipmentHandlerBase>> placements_;
    platform::WeakRef<InventoryPlayer> player_;
};
HF_TYPE(CharacterEquipmentVisuals, "game.CharacterEquipmentVisuals", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CharacterEquipmentVisuals, binders, types)

}  // namespace game
