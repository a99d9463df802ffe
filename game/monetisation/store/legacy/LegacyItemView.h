#pragma once
// One item of a pack as the older store lays it out: its icon, its frame
// (the rarity the pack's weight gives it) and its count.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game::legacystore {

class LegacyItemView : public platform::Behaviour {
    HF_TYPE_BODY(LegacyItemView)
public:
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Image> frame;
    platform::WeakRef<platform::Text> count;
};
HF_TYPE(LegacyItemView, "Survival.Store.LegacyItemView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LegacyItemView, icon, frame, count)

}  // namespace game::legacystore
