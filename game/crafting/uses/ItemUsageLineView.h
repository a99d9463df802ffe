#pragma once
// One line of the "HowUse" tab: the icon, the text and, when the line has
// one, what pressing it does.

#include <functional>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Image;
class Text;
}

namespace game {

struct ItemUsageLine;

class ItemUsageLineView : public platform::Behaviour {
    HF_TYPE_BODY(ItemUsageLineView)
public:
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> text;

    void Initialize(const ItemUsageLine& line);
    void Press();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<void()> action_;
};
HF_TYPE(ItemUsageLineView, "Survival.Description.ItemUsageLineView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ItemUsageLineView, button, icon, text)

} // namespace game
