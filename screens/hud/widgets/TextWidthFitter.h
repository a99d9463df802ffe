#pragma once
// Keeps a layout element at least as wide as its label's text: callers call
// FitWidth after they change the text.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

class TextWidthFitter : public platform::Behaviour {
    HF_TYPE_BODY(TextWidthFitter)
public:
    void Awake() override;
    void FitWidth();

private:
    platform::WeakRef<platform::LayoutElement> element_;
    platform::WeakRef<platform::Text> label_;
};
HF_TYPE(TextWidthFitter, "Survival.UI.TextWidthFitter", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game::hud
