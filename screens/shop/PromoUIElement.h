/*
 * PromoUIController looks for this panel in a cell's container, switches it on or off with the
 * lot's promotion, and passes it the time left, which goes on to the timer text if there is one.
 */
#pragma once
// The promotion countdown of a lot cell.

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/TimerText.h"

namespace game::shop {

class PromoUIElement : public framework::UIPanel {
    HF_TYPE_BODY(PromoUIElement)
public:
    platform::WeakRef<hud::TimerText> timer;

    void Set(platform::TimeSpan remaining) {
        if (hud::TimerText* text = timer.Get()) text->Set(remaining);
    }
};
HF_TYPE(PromoUIElement, "Scripts.Shop.View.PromoUIElement", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(PromoUIElement, framework::UIPanel, timer)

}  // namespace game::shop
