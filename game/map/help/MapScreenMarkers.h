#pragma once
// UI markers kept over scene objects of the world map: the player's marker over
// the "PlayerImage" picture, a name marker over a named object, and a follower
// that keeps an object on the scene's indicator. A marker parks at (0, 400)
// while its panel says so.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"

namespace game {

// The screen point of a world object as a local point of an area rectangle.
bool ProjectOntoArea(const platform::GameObject& object, const platform::RectTransform& area,
                     platform::Vector2& local);

class MapPlayerMarker : public platform::Behaviour {
    HF_TYPE_BODY(MapPlayerMarker)
public:
    static constexpr platform::Vector2 kParked{0, 400};

    platform::WeakRef<platform::RectTransform> area;
    platform::WeakRef<platform::GameObject> blockingPanel;
    bool refind = false;

    static MapPlayerMarker* Instance() { return instance_.Get(); }
    platform::GameObject* PlayerPicture() const { return playerPicture_.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void LookUp();
    platform::Routine Relook();

    static platform::WeakRef<MapPlayerMarker> instance_;
    platform::WeakRef<platform::GameObject> playerPicture_;
};
HF_TYPE(MapPlayerMarker, "Survival.Map.MapPlayerMarker", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MapPlayerMarker, area, blockingPanel, refind)

class TargetNameMarker : public platform::Behaviour {
    HF_TYPE_BODY(TargetNameMarker)
public:
    std::string targetName;
    platform::WeakRef<platform::RectTransform> area;
    platform::WeakRef<platform::GameObject> tracked;
    platform::WeakRef<platform::GameObject> panel;

protected:
    void LateUpdate() override;
};
HF_TYPE(TargetNameMarker, "Survival.Map.TargetNameMarker", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TargetNameMarker, targetName, area, tracked, panel)

class IndicatorFollower : public platform::Behaviour {
    HF_TYPE_BODY(IndicatorFollower)
public:
    platform::WeakRef<platform::GameObject> indicator;
    platform::WeakRef<platform::GameObject> follower;

protected:
    void Update() override;
};
HF_TYPE(IndicatorFollower, "Survival.Map.IndicatorFollower", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(IndicatorFollower, indicator, follower)

} // namespace game
