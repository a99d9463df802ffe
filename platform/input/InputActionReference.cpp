/*
 * Looks the action up anew on each call and keeps no pointer between calls.
 */
#include "platform/input/InputActionReference.h"

#include "platform/input/InputActionAsset.h"

namespace platform {

InputAction* InputActionReference::Action() const {
    if (asset.empty() || action.empty()) return nullptr;
    return InputActionAsset::LoadFromSettings(asset).FindAction(action, true);
}

}  // namespace platform
