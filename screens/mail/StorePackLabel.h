#pragma once
// A shop-style cell: an icon, a count, a localised name and a button, with the
// id of what it shows. The mailbox's loot box shelf uses it for each box.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Image;
class Localize;
class Sprite;
class Text;
}  // namespace platform

namespace game::mail {

class StorePackLabel : public platform::Behaviour {
    HF_TYPE_BODY(StorePackLabel)
public:
    void SetCount(const std::string& text);
    void SetTerm(const std::string& term);
    void SetIcon(const platform::Sprite* sprite);
    std::string CountText() const;
    std::string Term() const;

    std::int32_t Id = 0;
    platform::WeakRef<platform::Text> countText;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Localize> nameTerm;
    platform::WeakRef<platform::Button> button;
};
HF_TYPE(StorePackLabel, "Scripts.Shop.View.StorePackLabel", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(StorePackLabel, countText, icon, nameTerm, button)

}  // namespace game::mail
