#pragma once
// Pooled rows of the inventory lists: a text-and-image row (the base of the
// crafting category header) and an info row with a title, a text and an icon
// that hides when it has no sprite (the item info box).

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/pools/IPoolable.h"

namespace platform {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace platform

namespace game::inventory {

class PooledRowUI : public platform::Behaviour, public general::IPoolable {
    HF_TYPE_BODY(PooledRowUI)
public:
    platform::WeakRef<platform::Text> text;
    platform::WeakRef<platform::Image> image;
    platform::WeakRef<platform::RectTransform> rectTransform;

    void ResetStateForPool() override {}
};
HF_TYPE(PooledRowUI, "Inventory.UI.PooledRowUI", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PooledRowUI, text, image, rectTransform)

class PooledIconUI : public platform::Behaviour, public general::IPoolable {
    HF_TYPE_BODY(PooledIconUI)
public:
    platform::WeakRef<platform::Text> title;
    platform::WeakRef<platform::Text> text;
    platform::WeakRef<platform::Image> Icon;

    // No sprite hides the icon's object.
    void SetIcon(platform::Sprite* sprite);
    void ResetStateForPool() override {}
};
HF_TYPE(PooledIconUI, "Inventory.UI.PooledIconUI", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PooledIconUI, title, text, Icon)

}  // namespace game::inventory
