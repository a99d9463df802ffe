#pragma once
// The tip panel: a name, an optional description (its text object shown only
// when there is one) and the panel's rectangle, placed at a TipPlace.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/tips/TipPlace.h"

namespace platform {
class RectTransform;
class Text;
} // namespace platform

namespace game::inventory {

class TipView : public platform::Behaviour {
    HF_TYPE_BODY(TipView)
public:
    // Scene settings.
    platform::WeakRef<platform::Text> nameText;
    platform::WeakRef<platform::Text> descriptionText;
    platform::WeakRef<platform::RectTransform> panel;

    void Place(const TipPlace& place);
    void Name(const std::string& text);
    void Description(const std::string& text);
};
HF_TYPE(TipView, "Survival.UI.Tips.TipView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TipView, nameText, descriptionText, panel)

} // namespace game::inventory
