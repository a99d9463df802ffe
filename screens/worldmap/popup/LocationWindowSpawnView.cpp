/*
 * Fills and empties one icon row. Instantiated icons become children of a parent transform, and
 * that child list is the only record of them: the count reads it and clearing empties it.
 */
#include "screens/worldmap/popup/LocationWindowSpawnView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "screens/worldmap/popup/InfoIconPopupView.h"

namespace game::worldmap {

platform::Transform& LocationWindowSpawnView::Container() {
    // Without a live container the row's own transform is the parent, so Clear then destroys every
    // child of this object.
    return container.Get() ? *container.Get() : GetTransform();
}

void LocationWindowSpawnView::Clear() {
    // The loop ends only because DestroyImmediate takes the last child out before ChildCount is
    // read again.
    platform::Transform& parent = Container();
    while (parent.ChildCount() > 0) platform::DestroyImmediate(parent.GetChild(parent.ChildCount() - 1)->GetGameObject());
}

InfoIconPopupView* LocationWindowSpawnView::Spawn(const platform::Prefab& iconTemplate) {
    platform::GameObject* made = platform::Instantiate(iconTemplate, &Container());
    if (!made) return nullptr;
    made->GetTransform().SetLocalScale({1, 1, 1});
    return made->GetComponent<InfoIconPopupView>();
}

int LocationWindowSpawnView::IconCount() const {
    const platform::Transform* parent = container.Get() ? container.Get() : &GetTransform();
    return parent->ChildCount();
}

}  // namespace game::worldmap
