#pragma once
// One reward as an icon with its count; the count shows only above one.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace platform {
class Sprite;
}

namespace game::hud {

class ItemIconCountView : public platform::Behaviour {
    HF_TYPE_BODY(ItemIconCountView)
public:
    platform::WeakRef<platform::Text> countLabel;
    platform::WeakRef<platform::Image> icon;

    void Set(const platform::Sprite* picture, std::int32_t count);
};
HF_TYPE(ItemIconCountView, "Survival.UI.ItemIconCountView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ItemIconCountView, countLabel, icon)

}  // namespace game::hud
