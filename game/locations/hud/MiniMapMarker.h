#pragma once
// The least of the minimap's marker an interactable needs: an icon object to
// switch off and on, and the visible flag that decides whether it is shown again.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MiniMapMarker : public platform::Behaviour {
    HF_TYPE_BODY(MiniMapMarker)
public:
    platform::WeakRef<platform::GameObject> icon;
    bool visible = true;

    void Hide() {
        if (platform::GameObject* go = icon.Get()) go->SetActive(false);
    }
    void Show() {
        if (platform::GameObject* go = icon.Get()) go->SetActive(true);
    }
};
HF_TYPE(MiniMapMarker, "Survival.Hud.MiniMapMarker", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MiniMapMarker, icon, visible)

} // namespace game
