#pragma once
// The bus requests of the anchored item tooltip: a request shows the tooltip
// (or moves an open one) with its texts at a world point; the close request
// hides it. Any view may publish them; the tooltip host answers.

#include <cstdint>
#include <string>

#include "framework/events/IEvent.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"

namespace game::hud {

struct ItemTooltipRequest : framework::IEvent {
    HF_EVENT_BODY(ItemTooltipRequest)
    ItemTooltipRequest() = default;
    ItemTooltipRequest(std::string title, std::string body, platform::Vector3 position)
        : Title(std::move(title)), Body(std::move(body)), Position(position) {}
    // Title and body from the item catalogue: the item's translated name and
    // its description; both empty for an id the catalogue does not know.
    ItemTooltipRequest(std::int32_t itemId, platform::Vector3 position);

    std::string Title;
    std::string Body;
    platform::Vector3 Position;
};
HF_TYPE(ItemTooltipRequest, "Survival.UI.Tooltips.ItemTooltipRequest", HF_BASES(framework::IEvent), .module = "Game")

struct TooltipCloseRequest : framework::IEvent {
    HF_EVENT_BODY(TooltipCloseRequest)
};
HF_TYPE(TooltipCloseRequest, "Survival.UI.Tooltips.TooltipCloseRequest", HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game::hud
