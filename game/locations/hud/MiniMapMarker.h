#pragma once
// The least of the minimap's marker an interactable needs: an icon object to
// switch off and on, and the visible flag that decides whether it is shown again.

#include <cstdint>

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
    // What the marker stands for (loot 4, zombie 8); a quest tint once marked.
    std::int32_t kind = 0;
    bool questTint = false;
    static constexpr std::int32_t kLoot = 4;
    static constexpr std::int32_t kZombie = 8;

    void Hide() {
        if (platform::GameObject* go = icon.Get()) go->SetActive(false);
    }
    void Show() {
        if (platform::GameObject* go = icon.Get()) go->SetActive(true);
    }
};
HF_TYPE(MiniMapMarker, "Survival.Hud.MiniMapMarker", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MiniMapMarker, icon, visible, kind)

} // namespace game
