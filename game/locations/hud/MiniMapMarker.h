#pragma once
// A scene object's picture on the mini-map. At start it makes its icon in its
// layer's rectangle and registers with the mini-map, which places it; a moving
// or turning marker is then stepped by the mini-map each frame. Other parts of
// the game hide, show and tint the icon through it. In a scene without a
// mini-map the marker removes itself.

#include "game/locations/hud/minimap/IUpdate.h"
#include "game/locations/hud/minimap/MiniMap.h"
#include "game/locations/hud/minimap/MiniMapLayer.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"

namespace platform {
class Sprite;
}

namespace game {

class MiniMap;

class MiniMapMarker : public platform::Behaviour, public IUpdate {
    HF_TYPE_BODY(MiniMapMarker)
public:
    platform::Sprite* sprite = nullptr;
    float width = 6.5f;
    float height = 0;  // 0: as wide as high
    float sizePercent = 80;
    bool moves = false;
    bool rotates = false;
    float rotationOffset = -225;
    MiniMapLayer layer = MiniMapLayer::other;
    bool faceOwnHeading = false;
    bool extraQuarterTurn = false;
    // Whether the object should be shown again once it comes back; its owners
    // clear it when the object is spent.
    bool visible = true;

    static constexpr platform::Color kQuestColor{0.24313726f, 0.8901961f, 0.039215688f, 1};

    void Hide();
    void Show();
    // Tints the icon green, or the icon to come when it does not exist yet.
    void SetQuestColor();
    void SetOpacity(float opacity);
    bool QuestTintPending() const { return questTintPending_; }

    platform::Image* Icon() const { return icon_.Get(); }
    platform::Vector3 Position() const;
    void SetIconPosition(platform::Vector2 position);
    platform::Vector2 IconPosition() const;
    // The icon's turn about the screen normal, in degrees.
    float IconAngle() const;

    void CustomUpdate() override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetIconAngle(float degrees);

    platform::WeakRef<platform::Image> icon_;
    platform::WeakRef<platform::Transform> target_;
    platform::WeakRef<MiniMap> map_;
    platform::Vector3 lastPosition_;
    bool questTintPending_ = false;
};
HF_TYPE(MiniMapMarker, "Survival.Hud.MiniMapMarker", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MiniMapMarker, sprite, width, height, sizePercent, moves, rotates, rotationOffset, layer, faceOwnHeading,
          extraQuarterTurn, visible)

} // namespace game
