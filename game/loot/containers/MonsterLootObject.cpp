/*
 * Keeps a loot object inactive until its box is wanted. Start looks up the marker that Show and
 * OnDisable then use through marker_.
 */
#include "game/loot/containers/MonsterLootObject.h"

#include "game/locations/hud/MiniMapMarker.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

void MonsterLootObject::Start() {
    ContainerObject::Start();
    objectKind = InteractableKind::Loot;
    marker_ = GetComponent<MiniMapMarker>();
    if (MiniMapMarker* marker = marker_.Get()) marker->Hide();
    const platform::Transform* parent = GetTransform().Parent();
    // Comes last because OnDisable reads marker_. Loot with no parent, or under another tag, stays
    // active with its marker hidden.
    if (parent && parent->GetGameObject().CompareTag("Enemy")) GetGameObject().SetActive(false);
}

void MonsterLootObject::Show() {
    if (BoxTrigger* box = Box(); box && box->HoldsItems()) GetGameObject().SetActive(true);
    if (MiniMapMarker* marker = marker_.Get()) marker->Show();
}

void MonsterLootObject::OnDisable() {
    if (MiniMapMarker* marker = marker_.Get()) marker->Hide();
}

} // namespace game
