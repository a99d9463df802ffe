#pragma once
// The location HUD's mini-map. The map content moves (and with rotateWithPlayer
// turns) under a fixed frame so the player stays at its centre; the arrow shows
// the player's heading. Marker icons are placed in the content from the first
// registration's player position, and only moving or turning markers are
// stepped each frame, from this component's own update.
//
// The frame is turned +45 degrees in a bunker and -45 elsewhere, matching the
// game camera's diagonal view. World x maps to map x, world z to map y.

#include <string_view>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"

namespace game {

class InnerMap;
class MapArrow;
class MarkerGroup;
class MiniMapMarker;

class MiniMap : public platform::Behaviour {
    HF_TYPE_BODY(MiniMap)
public:
    platform::WeakRef<platform::Transform> player;
    platform::WeakRef<platform::RectTransform> content;
    platform::WeakRef<platform::RectTransform> frame;
    float mapScale = 8.5f;
    float markerScale = 10.0f;
    bool rotateWithPlayer = false;

    // The cached mini-map, else the first one in the scene; null when none.
    static MiniMap* Instance();
    // Whether a location name is one of the bunker floors the map turns for.
    static bool IsBunkerName(std::string_view location);

    bool IsBunker();
    float ArrowBaseAngle() { return IsBunker() ? 45.0f : -45.0f; }
    InnerMap* GetInnerMap() const { return innerMap_.Get(); }
    MarkerGroup* GetMarkerGroup() const { return markerGroup_.Get(); }
    MapArrow* GetArrow() const { return arrow_.Get(); }
    platform::Vector3 Origin() const { return origin_; }
    float InnerMapMinCorner() const { return innerMapMinCorner_; }
    bool Inert() const { return inert_; }
    std::size_t SteppedMarkers() const { return markers_.size(); }

    // Called by a marker once its icon exists: places the icon and, for a
    // moving or turning marker, adds it to the per-frame pass.
    void Register(MiniMapMarker& marker);
    void Unregister(MiniMapMarker& marker);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static platform::WeakRef<MiniMap> instance_;
    std::vector<platform::WeakRef<MiniMapMarker>> markers_;
    platform::WeakRef<InnerMap> innerMap_;
    platform::WeakRef<MapArrow> arrow_;
    platform::WeakRef<MarkerGroup> markerGroup_;
    platform::Vector3 lastPlayerPosition_;
    platform::Vector3 origin_;
    float innerMapMinCorner_ = 0;
    bool bunkerChecked_ = false;
    bool isBunker_ = false;
    bool inert_ = true;
};
HF_TYPE(MiniMap, "Survival.Hud.MiniMap", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MiniMap, player, content, frame, mapScale, markerScale, rotateWithPlayer)

} // namespace game
