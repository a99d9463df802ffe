/*
 * Gives a world object an icon on the mini-map and keeps it in step with that object. Start builds
 * the icon as a separate object under the map's layer rectangle, registers the marker and sets the
 * first angle; CustomUpdate then shifts and turns the icon for markers that move or rotate.
 * Everything else goes through icon_, which is empty before Start and when no layer was found, so
 * each access tests it.
 */
#include "game/locations/hud/MiniMapMarker.h"

#include <string>

#include "game/locations/hud/minimap/MiniMap.h"
#include "game/locations/hud/minimap/MiniMapParts.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
// Compared with a squared length: a lastPosition_ within about 0.00001 units of the origin counts
// as not yet recorded.
constexpr float kZeroSquared = 1e-10f;
// Moving icons follow their objects by this fixed factor, not the map's scale:
// scenes keep their map and marker scales at the same value.
constexpr float kMoveScale = 8.5f;
} // namespace

void MiniMapMarker::Start() {
    target_ = &GetTransform();
    if (!sprite) platform::Log::Error(" Please, specify the marker sprite. Name = " + GetGameObject().Name(), this);
    MiniMap* map = MiniMap::Instance();
    if (!map) {
        // Removes this component alone; the object it marks stays.
        platform::Destroy(*this);
        return;
    }
    map_ = map;
    MarkerGroup* group = map->GetMarkerGroup();
    platform::RectTransform* parent = group ? group->Layer(layer) : nullptr;
    if (!parent) {
        // Only a mini-map that found its children can take icons; an inert one
        // has logged its own error already.
        if (group)
            platform::Log::Error("The mini-map has no rectangle for layer " + std::string(MiniMapLayerName(layer)) +
                                     " of the marker on " + GetGameObject().Name(),
                                 this);
        return;
    }

    platform::GameObject& made = platform::GameObject::Create("Marker" + GetGameObject().Name());
    auto& rect = made.AddComponent<platform::RectTransform>();
    made.GetTransform().SetParent(&parent->GetTransform(), false);
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    made.GetTransform().SetLocalPosition({});
    made.GetTransform().SetLocalScale({1, 1, 1});
    auto& image = made.AddComponent<platform::Image>();
    image.sprite = sprite;
    // Keeps the icon from catching pointer input meant for the UI around it.
    image.raycastTarget = false;
    icon_ = &image;
    // A height of 0 means a square icon. With width 30, height 0 and sizePercent 100, k is 2 and
    // the icon measures 60 by 60.
    if (height == 0) height = width;
    const float k = 1 + sizePercent / 100;
    rect.SetSizeDelta({width * k, height * k});

    map->Register(*this);

    const bool bunker = map->IsBunker();
    if (layer == MiniMapLayer::loot) {
        if (bunker) SetIconAngle(-45);
    } else {
        if (bunker) {
            // With a yaw of 90 this gives -315, the same direction as 45.
            SetIconAngle(-45 - GetTransform().EulerAngles().y - 180);
        } else {
            platform::Transform* above = GetTransform().Parent();
            SetIconAngle(-45 - (above ? above : &GetTransform())->EulerAngles().y);
        }
        // The order matters: this replaces the angle chosen above, and the next line adds 45
        // degrees to whichever angle is then in place.
        if (faceOwnHeading) SetIconAngle(map->ArrowBaseAngle() - GetTransform().EulerAngles().y - 180);
        if (extraQuarterTurn) SetIconAngle(IconAngle() + 45);
        // Applies a tint requested before the icon existed.
        if (questTintPending_) SetQuestColor();
    }
}

void MiniMapMarker::CustomUpdate() {
    platform::Transform* followed = target_.Get();
    if (!followed || !icon_.Get()) return;
    if (moves) {
        const platform::Vector3 now = followed->Position();
        // The first call just records the position, so the icon does not jump by the object's
        // whole distance from the origin.
        if (lastPosition_.SqrMagnitude() < kZeroSquared) lastPosition_ = now;
        if (platform::Vector3::Distance(now, lastPosition_) > 0) {
            const platform::Vector2 at = IconPosition();
            // World x maps to icon x and world z to icon y; height is ignored. Walking from x 10
            // to x 12 moves the icon 17 units. Steps are added to the icon's present place, so an
            // outside SetIconPosition is kept as the new base.
            SetIconPosition({at.x + (now.x - lastPosition_.x) * kMoveScale, at.y + (now.z - lastPosition_.z) * kMoveScale});
            lastPosition_ = now;
        }
    }
    if (rotates) {
        const float yaw = followed->EulerAngles().y;
        MiniMap* map = map_.Get();
        SetIconAngle(map && map->IsBunker() ? 45 - yaw - 180 : rotationOffset - yaw);
    }
}

void MiniMapMarker::Hide() {
    if (platform::Image* shown = icon_.Get()) shown->GetGameObject().SetActive(false);
}

void MiniMapMarker::Show() {
    if (platform::Image* shown = icon_.Get()) shown->GetGameObject().SetActive(true);
}

// May be called before Start: the wish is then remembered in questTintPending_ instead of being
// lost.
void MiniMapMarker::SetQuestColor() {
    if (platform::Image* shown = icon_.Get())
        shown->SetColor(kQuestColor);
    else
        questTintPending_ = true;
}

void MiniMapMarker::SetOpacity(float opacity) {
    if (platform::Image* shown = icon_.Get()) shown->SetColor({1, 1, 1, opacity});
}

// Falls back to the marker's own transform while target_ is unset or gone.
platform::Vector3 MiniMapMarker::Position() const {
    const platform::Transform* followed = target_.Get();
    return followed ? followed->Position() : GetTransform().Position();
}

void MiniMapMarker::SetIconPosition(platform::Vector2 position) {
    if (platform::Image* shown = icon_.Get())
        if (auto* rect = shown->GetComponent<platform::RectTransform>()) rect->SetAnchoredPosition(position);
}

platform::Vector2 MiniMapMarker::IconPosition() const {
    platform::Image* shown = icon_.Get();
    auto* rect = shown ? shown->GetComponent<platform::RectTransform>() : nullptr;
    return rect ? rect->AnchoredPosition() : platform::Vector2{};
}

float MiniMapMarker::IconAngle() const {
    platform::Image* shown = icon_.Get();
    return shown ? shown->GetTransform().LocalEulerAngles().z : 0;
}

void MiniMapMarker::SetIconAngle(float degrees) {
    if (platform::Image* shown = icon_.Get())
        shown->GetTransform().SetLocalRotation(platform::Quaternion::Euler(0, 0, degrees));
}

void MiniMapMarker::OnDisable() { Hide(); }

// The icon hangs under the map's layer, not under the marked object, so it would stay on the map
// if it were not destroyed here.
void MiniMapMarker::OnDestroy() {
    if (MiniMap* map = map_.Get()) map->Unregister(*this);
    if (platform::Image* shown = icon_.Get()) platform::Destroy(shown->GetGameObject());
    icon_.Reset();
}

} // namespace game
