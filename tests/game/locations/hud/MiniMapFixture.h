/*
 * Builds a mini-map object tree with a chosen set of parts, together with the player and the
 * marked objects it follows. The order of calls matters: a test enters a location, places the
 * player, builds the map, adds markers and then steps a frame, after which the icons can be read.
 * The player object is shared by the whole test and carries its tag only once Player() has been
 * called. Leaving out EnterLocation gives a world without a game manager, and leaving out parts
 * gives a map with missing children.
 */
#pragma once
// A location HUD's mini-map built in code for the mini-map tests: frame,
// content, map image, marker group with a rectangle per layer (less those a
// test leaves out), arrow, a player tagged "Player", and a game manager whose
// current location is the test's.

#include <cmath>
#include <set>
#include <string>

#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/hud/minimap/MiniMap.h"
#include "game/locations/hud/minimap/MiniMapParts.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/GameWorld.h"

namespace locationstest {

// Which children the built mini-map has.
struct MiniMapParts {
    // The choices nest: group counts only when innerMap is set, and missingLayers only when both
    // are.
    bool innerMap = true;
    bool arrow = true;
    bool group = true;
    std::set<game::MiniMapLayer> missingLayers;
};

class MiniMapWorld : public gametest::CoreWorld {
protected:
    using Parts = MiniMapParts;

    // The location comes first: the mini-map reads it once.
    void EnterLocation(const std::string& location) {
        // The manager is started by the first call only, so one test can go through several
        // locations.
        if (!game::GameManager::Instance()) StartGameManager();
        Bus().Publish(game::SceneLoadStartedEvent(location));
    }

    static platform::GameObject& UiChild(platform::GameObject& parent, const std::string& name) {
        platform::GameObject& child = platform::GameObject::Create(name);
        child.AddComponent<platform::RectTransform>();
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        return child;
    }

    game::MiniMap& BuildMap(const Parts& parts = {}, bool rotateWithPlayer = false, float markerScale = 10) {
        platform::GameObject& root = platform::GameObject::Create("MiniMap");
        // The root stays inactive until its children and fields are complete, because a map that
        // wakes earlier would find its parts missing.
        root.SetActive(false);
        root.AddComponent<platform::RectTransform>();
        platform::GameObject& frame = UiChild(root, "Frame");
        platform::GameObject& content = UiChild(frame, "Content");
        if (parts.innerMap) {
            platform::GameObject& map = UiChild(content, "InnerMap");
            map.AddComponent<game::InnerMap>();
            if (parts.group) {
                platform::GameObject& groupObject = UiChild(map, "Markers");
                auto& group = groupObject.AddComponent<game::MarkerGroup>();
                for (int i = 0; i < game::kMiniMapLayerCount; ++i) {
                    const auto layer = static_cast<game::MiniMapLayer>(i);
                    platform::GameObject& rect = UiChild(groupObject, game::MiniMapLayerName(layer));
                    // A left-out layer still gets an entry, a null one, so the list keeps one
                    // place per layer in the order of the enum.
                    group.layers.emplace_back(parts.missingLayers.contains(layer)
                                                  ? nullptr
                                                  : rect.GetComponent<platform::RectTransform>());
                }
            }
        }
        if (parts.arrow) UiChild(root, "Arrow").AddComponent<game::MapArrow>();
        auto& mini = root.AddComponent<game::MiniMap>();
        mini.frame = frame.GetComponent<platform::RectTransform>();
        mini.content = content.GetComponent<platform::RectTransform>();
        mini.rotateWithPlayer = rotateWithPlayer;
        mini.markerScale = markerScale;
        root.SetActive(true);
        // One frame is run here, so the map returned has already been through its first update.
        Step();
        return mini;
    }

    platform::GameObject& Player(platform::Vector3 at) {
        // Moves and tags the one player object of the fixture, so calling it again does not make a
        // second player.
        player.SetTag("Player");
        player.GetTransform().SetPosition(at);
        return player;
    }

    // A marked object; its icon is made at its first frame.
    game::MiniMapMarker& Mark(const std::string& name, platform::Vector3 at,
                              game::MiniMapLayer layer = game::MiniMapLayer::other, float yaw = 0) {
        platform::GameObject& object = platform::GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetRotation(platform::Quaternion::Euler(0, yaw, 0));
        auto& marker = object.AddComponent<game::MiniMapMarker>();
        // The layer and the picture may be set after the component is added, because the icon is
        // not made before the next frame. Tests change further fields in the same gap.
        marker.layer = layer;
        marker.sprite = platform::Resources::Load<platform::Sprite>("Sprites/MiniMap/ZombieDot");
        return marker;
    }

    platform::GameObject& player = platform::GameObject::Create("Player");
};

// Angles compared on the circle.
inline float Wrapped(float degrees) {
    // fmod keeps the sign, so a negative rest needs a full turn added: -405 gives -45 and then
    // 315.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360;
    // An angle a hair under a full turn, such as 359.995, counts as 0. Otherwise rounding would
    // set it almost 360 away from an expected 0.
    return a > 359.99f ? 0 : a;
}

} // namespace locationstest
