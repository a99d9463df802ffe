/*
 * Copies a template under a temporary inactive holder, then frees the copy and destroys the
 * holder, so the copy reaches the caller still asleep.
 */
#include "game/building/assistant/ItemTemplateClone.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"

namespace game {

platform::GameObject* CloneItemTemplate(const platform::Object* original) {
    // A null original fails both casts, as does an object of another kind.
    const auto* prefab = dynamic_cast<const platform::Prefab*>(original);
    const auto* object = dynamic_cast<const platform::GameObject*>(original);
    if (!prefab && !object) return nullptr;
    // Built under an inactive holder, so that nothing of the copy wakes here.
    platform::GameObject& holder = platform::GameObject::Create("ItemTemplateHolder");
    holder.SetActive(false);
    platform::GameObject* made = prefab ? platform::Instantiate(*prefab, &holder.GetTransform(), true)
                                        : &platform::Instantiate(*object, &holder.GetTransform(), true);
    if (made) {
        // Switched off before leaving the holder, whose inactive state no longer covers it
        // afterwards.
        made->SetActive(false);
        made->GetTransform().SetParent(nullptr, true);
    }
    // Comes after the copy has moved out, or the copy would go with its holder.
    platform::DestroyImmediate(holder);
    return made;
}

}  // namespace game
