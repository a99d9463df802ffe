#pragma once
// Showing and hiding the parts of the building windows by their objects; a
// part the scene left unset is skipped.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/WeakRef.h"

namespace game::hud_show {

inline void Show(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void Show(const platform::WeakRef<platform::GameObject>& object, bool shown) { Show(object.Get(), shown); }
template <class C>
void Show(const platform::WeakRef<C>& part, bool shown) {
    if (C* live = part.Get()) live->GetGameObject().SetActive(shown);
}

} // namespace game::hud_show
