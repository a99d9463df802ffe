#pragma once
// Small operations on panels of a UI tree.

#include "framework/views/UIContainer.h"

namespace framework {

// Shows the panel, then each parent upwards until one already active or the
// top of the tree. The result is the panel.
inline UIPanel& Show(UIPanel& panel) {
    panel.SetActive(true);
    for (UIContainer* parent = panel.Parent(); parent && !parent->IsActive(); parent = parent->Parent())
        parent->SetActive(true);
    return panel;
}

// The topmost container above (or at) the given one.
inline UIContainer& GetRootContainer(UIContainer& controllerParent) {
    UIContainer* top = &controllerParent;
    while (UIContainer* parent = top->Parent()) top = parent;
    return *top;
}

} // namespace framework
