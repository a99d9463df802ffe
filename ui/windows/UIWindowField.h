#pragma once
// A reference to a window set with the scene, or found by its name on first
// read when useDynamicSearch is set (and kept once found).

#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"
#include "ui/windows/UIWindowUtility.h"

namespace game::windows {

template <class T = UIWindow>
class UIWindowField {
public:
    T* Window() {
        if (!window && useDynamicSearch) window = UIWindowUtility::FindByName<T>(name);
        return window.Get();
    }
    void SetWindow(T* value) { window = value; }

    bool useDynamicSearch = false;
    std::string name;
    platform::WeakRef<T> window;
};

// A window field as scenes set it: a reference, or a name found on first read.
using WindowField = UIWindowField<UIWindow>;
HF_RECORD(WindowField, useDynamicSearch, name, window)

}  // namespace game::windows
