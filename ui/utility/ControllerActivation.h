#pragma once
// Shows or hides a container's child view by its type.

#include "framework/views/UIContainer.h"

namespace game::utility {

struct ControllerActivation {
    // The first direct child panel that is a T, after SetActive(isActive); none (and no change) without one.
    template <class T>
    static T* SetChildActive(const framework::UIContainer& container, bool isActive) {
        T* child = container.FindPanel<T>();
        if (child) child->SetActive(isActive);
        return child;
    }
};

}  // namespace game::utility
