#pragma once
// A box row of the developer loot panel: a dropdown of its box objects' names
// (filled when it wakes) and a field with how many times to open the chosen one.
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/widgets/InputField.h"

namespace game {

struct BoxList;

class DropDownChests : public platform::Behaviour {
    HF_TYPE_BODY(DropDownChests)
public:
    platform::WeakRef<platform::Dropdown> dropdown;
    platform::WeakRef<platform::InputField> countField;
    std::vector<platform::WeakRef<platform::GameObject>> boxes;

    // The chosen box and the count; a count that is no whole number reads 0.
    BoxList Chosen() const;

protected:
    void Awake() override;
};
HF_TYPE(DropDownChests, "Developer.Loot.DropDownChests", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DropDownChests, dropdown, countField, boxes)

} // namespace game
