/*
 * Passes the count computed by LimitedUIController to a weakly held label; the binder also decides
 * whether the panel is visible.
 */
#pragma once
// The purchases-left counter of a lot cell.

#include <string>

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"

namespace game {

class LimitedUIElement : public framework::UIPanel {
    HF_TYPE_BODY(LimitedUIElement)
public:
    platform::WeakRef<platform::Text> text;

    // Without a live label the value is dropped, not kept for later.
    void SetText(const std::string& value) {
        if (platform::Text* label = text.Get()) label->SetText(value);
    }
};
HF_TYPE(LimitedUIElement, "Scripts.Shop.View.LimitedUIElement", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(LimitedUIElement, framework::UIPanel, text)

}  // namespace game
