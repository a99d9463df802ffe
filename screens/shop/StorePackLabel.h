#pragma once
// A store pack's label: an icon, a count, a localised name and a button, with
// the id of what it shows. The loot box lists (the mailbox's shelf among them)
// show each box on one.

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

namespace game::shop {

class StorePackLabel : public platform::Behaviour {
    HF_TYPE_BODY(StorePackLabel)
public:
    void SetCount(const std::string& text);
    // Shows the translation of the term (the term itself without one).
    void SetText(const std::string& term);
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

}  // namespace game::shop
