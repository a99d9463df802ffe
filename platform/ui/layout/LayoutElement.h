#pragma once
// Sizes set by hand for an object's place in a layout; each value below zero
// leaves that size to the object's other elements. ignoreLayout takes the
// object out of its parent's layout group.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace platform {

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
    HF_TYPE_BODY(LayoutElement)
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
    bool IgnoreLayout() const override { return ignoreLayout; }
};

HF_TYPE(LayoutElement, "Platform.UI.LayoutElement", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(LayoutElement, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight,
          layoutPriority)

}  // namespace platform
