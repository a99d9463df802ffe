#pragma once
// The world map's help arrows: one clickable arrow on each of the eight help
// anchors (made by the map's off-screen indicators and found by their names),
// and a slide of the map that brings the pressed target to the centre.

#include <array>
#include <string_view>

#include "game/map/help/MapSlide.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"

namespace game {

class MapHelpIndicators : public platform::Behaviour {
    HF_TYPE_BODY(MapHelpIndicators)
public:
    static constexpr int kAnchors = 8;
    // Anchor order: home, vendor, plane crash, car accident, humanitarian aid,
    // player, raider, event.
    static constexpr int kPlayer = 5;
    static const std::array<std::string_view, kAnchors> kAnchorNames;
    static const std::array<std::string_view, kAnchors> kFocusNames;

    platform::WeakRef<platform::GameObject> mapContent;
    platform::WeakRef<platform::GameObject> playerPicture;
    platform::WeakRef<platform::GameObject> indicatorMover;
    // The map objects of the anchors but the player's, in anchor order less it.
    platform::WeakRef<platform::GameObject> home, vendor, planeCrash, carAccident, humanitarianAid, raider, event;
    std::vector<platform::WeakRef<platform::GameObject>> templates;

    // Slides the map to a named target; an unknown name keeps the last target.
    void Focus(std::string_view name);
    bool Moving() const { return slide_.moving; }
    platform::Vector3 Target() const { return slide_.target; }
    platform::GameObject* Anchor(int index) const { return anchors_[index].Get(); }
    platform::GameObject* Arrow(int index) const { return arrows_[index].Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    platform::GameObject* MapObject(int anchor) const;

    int screenWidth_ = 0;
    MapSlide slide_;
    std::array<platform::WeakRef<platform::GameObject>, kAnchors> anchors_;
    std::array<platform::WeakRef<platform::GameObject>, kAnchors> arrows_;
    std::array<platform::WeakRef<platform::Image>, kAnchors> anchorImages_;
    std::array<platform::WeakRef<platform::Image>, kAnchors> arrowImages_;
    platform::WeakRef<platform::Image> playerImage_;
};
HF_TYPE(MapHelpIndicators, "Survival.Map.MapHelpIndicators", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MapHelpIndicators, mapContent, playerPicture, indicatorMover, home, vendor, planeCrash, carAccident,
          humanitarianAid, raider, event, templates)

} // namespace game
