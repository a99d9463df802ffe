#pragma once
// The home location's one camera, for play and for base building. While the
// player walks it stays at a fixed offset from its target; when the building
// window opens it swings into a higher, steeper view that a one-finger drag
// pans over the base, and back when building ends. It glides over an object
// being placed and to an assembled vehicle, and turns taps and the view centre
// into picks on the grid (through the floor tiles' CellControllers).
//
// One instance per engine: the first camera controller that wakes; another
// takes over only once that one has been destroyed. Positions are world
// positions (the home camera has no parent).
//
// Views: following (the play view; the camera is put at target + FollowOffset
// after every frame's updates) and building (following off, the camera at
// BuildingCameraStarting, pannable). A view change is a half-second glide that
// sets following only when it ends; a new one stops the running one and starts
// from where the camera is.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Camera;
class Transform;
}

namespace game {

class BuildingAssistant;
class WindowEventBroadcaster;

class CameraController : public platform::Behaviour {
    HF_TYPE_BODY(CameraController)
public:
    // Picks go against the default layer only, along rays this long.
    static constexpr int kPickLayerMask = 1 << 0;
    static constexpr float kPickDistance = 100.0f;
    // Seconds of a view change, of a glide over an object, and the pause over a vehicle.
    static constexpr float kViewChangeTime = 0.5f;
    static constexpr float kMoveOverObjectTime = 0.2f;
    static constexpr float kVehiclePause = 0.5f;
    static constexpr float kVehicleSpeed = 4.0f;

    ~CameraController() override;

    // The live instance of the running engine, or null.
    static CameraController* Instance();
    // Where a drag may take the camera: centre (5, 0, -5), size (60, 100, 60).
    static platform::Bounds PanBox();

    // Settings. Without a target the player character's transform is taken at start.
    platform::WeakRef<platform::Transform> Target;
    platform::Vector3 FollowOffset{-8.0f, 20.0f, -8.0f};
    // Added to the follow offset in the building view.
    platform::Vector3 BuildingOffset{2.0f, 10.0f, 2.0f};
    // Degrees added to the start orientation in the building view.
    platform::Vector3 BuildingTilt{15.0f, 0.0f, 0.0f};
    // Screen pixels of drag per world unit of pan; below 1 counts as 1.
    std::int32_t PanDivisor = 100;

    // The building-view camera position: target + follow and building offsets.
    platform::Vector3 BuildingCameraStarting() const;
    bool Following() const { return following_; }
    // The camera's Euler angles at start, each in [0, 360).
    platform::Vector3 StartOrientation() const { return startOrientation_; }
    platform::Vector3 PanStart() const { return panStart_; }
    // The building mode's assistant and the window events' sender (null when absent).
    static BuildingAssistant* Assistant();
    static WindowEventBroadcaster* UIAssistant();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Views (the building HUD opens the building one; the end of building closes it).
    void ShowBuildingView(bool isAutoBuild);
    void ShowFollowView();

    // Picks the grid cell under viewport point (0.5, 0.6) of this camera as an
    // automatic first selection.
    void SelectCellAtViewCentre();
    // The drag pad: press, drag by the pointer's offset from its press (pixels),
    // and a release that was not a drag (at the press position).
    void BeginPan();
    void Pan(platform::Vector2 swipeDelta);
    void SelectAtScreenPoint(platform::Vector2 screenPosition);
    // A tap's release at the current pointer position, in building mode.
    void OnTapReleased();

    // Glides to above pos and back (an assembled vehicle).
    void LookAtVehicle(platform::Vector3 pos);
    // Glides in 0.2 s to above pos (an object being placed); a running view change goes on.
    void MoveOverObject(platform::Vector3 pos);
    // Whether a UI raycast at the pointer position hits any element: asked of
    // the UI raycast helper on the camera's object, which the home places.
    bool IsPointerOverUi() const;

private:
    platform::Routine ChangeCameraView(platform::Vector3 startingPosition, platform::Vector3 targetPosition,
                                       platform::Quaternion targetRotation, bool isFollowT);
    platform::Routine CameraMoverToVehicle(platform::Vector3 startPos, platform::Vector3 position, float speed);
    platform::Routine CameraMover(platform::Vector3 startingPosition, platform::Vector3 targetPosition, float time);
    platform::Routine StepTowards(platform::Vector3 position, float speed);
    // Stops the running view change and starts one.
    void StartViewChange(platform::Vector3 from, platform::Vector3 to, platform::Quaternion rotation, bool isFollowT);
    // The target's position; without a live target, the point the camera was
    // following when it was last seen.
    platform::Vector3 TargetPosition() const;
    // Hands the hit's tile, if the ray hits one, the pick with both flags.
    static void PickAlong(const platform::Ray& ray, bool isAuto);

    bool following_ = true;
    platform::Vector3 startOrientation_;
    platform::Vector3 panStart_;
    platform::Vector3 lastTargetPosition_;
    platform::RoutineHandle viewChange_;
};
HF_TYPE(CameraController, "Survival.Building.CameraController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CameraController, Target, FollowOffset, BuildingOffset, BuildingTilt, PanDivisor)

} // namespace game
