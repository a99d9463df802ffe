#pragma once
// A screen that may take the back press: true when it handled it and older
// listeners must not be asked.

#include "platform/runtime/TypeInfo.h"

namespace game::windows {

class IBackPressListener {
public:
    virtual ~IBackPressListener() = default;
    virtual bool OnBackPress() = 0;
};
HF_TYPE(IBackPressListener, "Scripts.UI.IBackPressListener", HF_NO_BASES)

}  // namespace game::windows
