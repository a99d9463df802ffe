/*
 * Splits the choice of a map point into two steps: a click on a point reaches its selector and
 * changes only the selected kind, and a later commit copies that into the current kind.
 */
#pragma once
// A list of clickable points on the map. A click on a point shows its caption,
// marks its kind, and loads its scene when it has one; Commit keeps the kind.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/widgets/Text.h"

namespace game {

// The numbers matter: Commit stores them as plain integers and CurrentKind hands them out, so
// renumbering changes what its readers get.
enum class MapPointKind : std::int32_t { HOME = 0, WOODS = 1, ROCKS = 2, RIVER = 3, SHELTERS = 4 };

class MapPointSelector;

class MapPoint : public platform::Behaviour, public platform::IPointerClickHandler {
    HF_TYPE_BODY(MapPoint)
public:
    std::string caption;
    std::string sceneName;
    MapPointKind kind = MapPointKind::HOME;
    // Held weakly, so a click after the selector has gone does nothing.
    platform::WeakRef<MapPointSelector> selector;

    void OnPointerClick(platform::PointerEventData& data) override;
};
HF_TYPE(MapPoint, "Survival.Map.MapPoint", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MapPoint, caption, sceneName, kind, selector)

class MapPointSelector : public platform::Behaviour {
    HF_TYPE_BODY(MapPointSelector)
public:
    platform::WeakRef<platform::Transform> pointsRoot;
    platform::WeakRef<platform::Text> captionLabel;

    void Select(MapPoint& point);
    // After a click on a RIVER point CurrentKind still gives the old number; only this call makes
    // it 3.
    void Commit() { currentKind_ = static_cast<std::int32_t>(selectedKind_); }
    std::int32_t CurrentKind() const { return currentKind_; }
    MapPointKind SelectedKind() const { return selectedKind_; }

protected:
    // Resets both kinds, so neither a pending nor a committed choice outlives a disable and
    // enable.
    void OnEnable() override;

private:
    std::int32_t currentKind_ = 0;
    MapPointKind selectedKind_ = MapPointKind::HOME;
};
HF_TYPE(MapPointSelector, "Survival.Map.MapPointSelector", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MapPointSelector, pointsRoot, captionLabel)

} // namespace game
