#pragma once
// One page of the developer panel: a container of tools with no behaviour of
// its own; the panel's tab bar shows one page at a time.

#include "framework/views/UIContainer.h"
#include "platform/runtime/TypeInfo.h"

namespace game::developer {

class DebugUIController : public framework::UIContainer {
    HF_TYPE_BODY(DebugUIController)
};
HF_TYPE(DebugUIController, "Developer.DebugUIController", HF_BASES(framework::UIContainer), .module = "Game")

}  // namespace game::developer
