#pragma once
// One row of a requirement list: a required item's icon and its amount, in the
// enough label when the player holds that many (bank left out), else in the
// lacking label.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {

class ItemAmount;

class RequireResourceItemController : public platform::Behaviour {
    HF_TYPE_BODY(RequireResourceItemController)
public:
    platform::WeakRef<platform::Image> Icon;
    platform::WeakRef<platform::Text> EnoughLabel;
    platform::WeakRef<platform::Text> LackingLabel;

    void SetRequirement(const ItemAmount& itemAR);
};
HF_TYPE(RequireResourceItemController, "Survival.Building.RequireResourceItemController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(RequireResourceItemController, Icon, EnoughLabel, LackingLabel)

} // namespace game
