#pragma once
// Keeps its UI rectangle's anchored position, size and scale across a change
// of parent: it saves them when created and just before the parent changes,
// and writes them back right after.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game::visuals {

class RectParameterSaver : public platform::Behaviour {
    HF_TYPE_BODY(RectParameterSaver)
public:
    void Save();
    void Load();

    void Awake() override { Save(); }
    void OnBeforeTransformParentChanged() override { Save(); }
    void OnTransformParentChanged() override { Load(); }

    platform::Vector2 savedPosition;
    platform::Vector2 savedSize;
    platform::Vector3 savedScale{1, 1, 1};
};
HF_TYPE(RectParameterSaver, "Tessary.UI.RectParameterSaver", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game::visuals
