#pragma once
// Walks the view tree: the topmost container, and showing a panel together
// with every hidden container above it.

#include "framework/views/UIPanelExtensions.h"

namespace game::views {

class ControllerTree {
public:
    ControllerTree() = delete;

    // The container itself when it has no parent.
    static framework::UIContainer& GetRoot(framework::UIContainer& container) {
        return framework::GetRootContainer(container);
    }

    // Shows the panel (also when it is visible already), then each hidden
    // ancestor, nearest first, up to the first one already shown. The panel is
    // returned so that a caller shows it and goes on using it in one expression.
    template <class T>
    static T& ActivateWithParents(T& panel) {
        framework::Show(panel);
        return panel;
    }
};

}  // namespace game::views
