/*
 * Moves the camera between a view that follows a target and a tilted building view, and turns taps
 * into picks of cells or placed objects. The flag following_ links the parts: while it is true
 * LateUpdate puts the camera at the target plus its offset, so the view changes and the vehicle
 * glide manage it around their own moves. Start has to run before a view change, because it
 * records the orientation both views are built from. A pan needs BeginPan first, as Pan measures
 * from the position stored there.
 */
#include "game/building/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/camera/CellController.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/building/messenger/WindowEventBroadcaster.h"
#include "game/building/objects/BuildingController.h"
#include "game/building/objects/BuildingUIRaycastHelper.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace game {
namespace {

// Within 0.1 of a glide's end counts as there.
constexpr float kArrivedSqrDistance = 0.01f;

// fmod keeps the sign of its input, hence the second step: 390 becomes 30, and -30 becomes 330.
float ToCircle(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

bool Hit(const platform::Ray& ray, platform::RaycastHit& hit) {
    return platform::Physics::Raycast(ray.Origin(), ray.Direction(), &hit, CameraController::kPickDistance,
                                      CameraController::kPickLayerMask);
}

platform::GameObject* HitObject(const platform::RaycastHit& hit) {
    return hit.collider ? &hit.collider->GetGameObject() : nullptr;
}

// HIDE_UI and SHOW_UI go out whether or not the scene has a broadcaster.
void SendUi(bool show) {
    if (WindowEventBroadcaster* ui = CameraController::UIAssistant()) {
        show ? ui->ShowUI() : ui->HideUI();
        return;
    }
    EventMessenger::BroadcastWithMode(show ? BuildingWindowEvents::SHOW_UI : BuildingWindowEvents::HIDE_UI,
                                      MessengerMode::DONT_REQUIRE_LISTENER);
}

} // namespace

CameraController::~CameraController() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    // Only the registered camera clears the registration, so destroying a second one leaves the
    // first in place.
    if (engine && engine->Instance<CameraController>() == this) engine->SetInstance<CameraController>(nullptr);
}

CameraController* CameraController::Instance() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    CameraController* current = engine ? engine->Instance<CameraController>() : nullptr;
    // The engine may still hold a camera that has been destroyed; that counts as none.
    return current && !platform::IsDestroyed(current) ? current : nullptr;
}

platform::Bounds CameraController::PanBox() { return platform::Bounds({5.0f, 0.0f, -5.0f}, {60.0f, 100.0f, 60.0f}); }

BuildingAssistant* CameraController::Assistant() { return BuildingAssistant::Instance(); }

WindowEventBroadcaster* CameraController::UIAssistant() { return WindowEventBroadcaster::Instance(); }

platform::Vector3 CameraController::TargetPosition() const {
    const platform::Transform* target = Target.Get();
    return target ? target->Position() : lastTargetPosition_;
}

platform::Vector3 CameraController::BuildingCameraStarting() const {
    return TargetPosition() + FollowOffset + BuildingOffset;
}

// Life -------------------------------------------------------------------------

void CameraController::Awake() {
    // The first live camera keeps the place; a later one does not take it over.
    if (!Instance()) platform::Engine::Current().SetInstance<CameraController>(this);
}

void CameraController::Start() {
    // A target set beforehand wins over the player.
    if (!Target.Get())
        if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
            Target = &player->GetTransform();
    platform::Transform& camera = GetTransform();
    // Without a target the camera stays where the scene put it, following the
    // point it looks at from its offset.
    lastTargetPosition_ = camera.Position() - FollowOffset;
    camera.SetPosition(TargetPosition() + FollowOffset);
    panStart_ = camera.Position();
    following_ = true;
    const platform::Vector3 euler = camera.EulerAngles();
    // Recorded once, so the building tilt is added to the same base each time and does not build
    // up over repeated switches.
    startOrientation_ = {ToCircle(euler.x), ToCircle(euler.y), ToCircle(euler.z)};
}

void CameraController::LateUpdate() {
    // Recorded even while not following, so TargetPosition has a recent point to fall back on once
    // the target is gone.
    if (const platform::Transform* target = Target.Get()) lastTargetPosition_ = target->Position();
    if (following_) GetTransform().SetPosition(TargetPosition() + FollowOffset);
}

// Views ------------------------------------------------------------------------

void CameraController::StartViewChange(platform::Vector3 from, platform::Vector3 to, platform::Quaternion rotation,
                                       bool isFollowT) {
    // The running view change is stopped first; two at once would both write the camera's position
    // and each set following_ at its end.
    StopRoutine(viewChange_);
    viewChange_ = StartRoutine(ChangeCameraView(from, to, rotation, isFollowT));
}

void CameraController::ShowBuildingView(bool isAutoBuild) {
    // Cleared before any move, or LateUpdate would pull the camera back to the target.
    following_ = false;
    const platform::Quaternion rotation = platform::Quaternion::Euler(startOrientation_ + BuildingTilt);
    if (isAutoBuild) {
        // A glide back to the follow view still running would end by following again.
        StopRoutine(viewChange_);
        GetTransform().SetPositionAndRotation(BuildingCameraStarting(), rotation);
        return;
    }
    StartViewChange(GetTransform().Position(), BuildingCameraStarting(), rotation, false);
}

void CameraController::ShowFollowView() {
    const platform::Quaternion rotation = platform::Quaternion::Euler(startOrientation_);
    // The glide always starts from the building view.
    const platform::Vector3 from = BuildingCameraStarting();
    GetTransform().SetPosition(from);
    // The end point is fixed now. If the target moves during the glide, LateUpdate catches up with
    // it once following resumes.
    StartViewChange(from, TargetPosition() + FollowOffset, rotation, true);
}

platform::Routine CameraController::ChangeCameraView(platform::Vector3 startingPosition, platform::Vector3 targetPosition,
                                                     platform::Quaternion targetRotation, bool isFollowT) {
    co_await platform::NextFrame();
    platform::Transform& camera = GetTransform();
    // Read after the first frame's wait, so the turn starts from the rotation the camera has then.
    const platform::Quaternion startRotation = camera.Rotation();
    float elapsed = 0.0f;
    while (elapsed < kViewChangeTime) {
        const float t = std::clamp(elapsed / kViewChangeTime, 0.0f, 1.0f);
        camera.SetPositionAndRotation(platform::Vector3::Lerp(startingPosition, targetPosition, t),
                                      platform::Quaternion::Slerp(startRotation, targetRotation, t));
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame();
    }
    // The loop ends without drawing t = 1, so the exact end pose is set here.
    camera.SetPositionAndRotation(targetPosition, targetRotation);
    // Set last, so that LateUpdate does not override a glide towards the follow view while it
    // runs.
    following_ = isFollowT;
}

// Panning ------------------------------------------------------------------------

void CameraController::BeginPan() { panStart_ = GetTransform().Position(); }

// Takes the whole swipe since BeginPan, not the step since the last call, because the move is
// added to panStart_. The camera moves against the swipe: with a divisor of 10 and a yaw of 0, a
// swipe of (50, -20) gives a move of (-5, 0, 2).
void CameraController::Pan(platform::Vector2 swipeDelta) {
    platform::Transform& camera = GetTransform();
    const float yaw = ToCircle(camera.EulerAngles().y);
    // A divisor of 0 would put the camera at infinity.
    const float divisor = static_cast<float>(std::max<std::int32_t>(PanDivisor, 1));
    // Only the yaw turns the move, so the camera's tilt adds no change of height.
    const platform::Vector3 move =
        platform::Quaternion::Euler(0.0f, yaw, 0.0f) * platform::Vector3{-swipeDelta.x / divisor, 0.0f, -swipeDelta.y / divisor};
    // A pan past the box's edge stops at the nearest point inside it.
    camera.SetPosition(PanBox().ClosestPoint(panStart_ + move));
}

// Picking --------------------------------------------------------------------------

void CameraController::PickAlong(const platform::Ray& ray, bool isAuto) {
    platform::RaycastHit hit;
    if (!Hit(ray, hit)) return;
    if (platform::GameObject* object = HitObject(hit))
        if (auto* tile = object->GetComponent<CellController>()) tile->PickCell(hit.point, isAuto, isAuto);
}

void CameraController::SelectAtScreenPoint(platform::Vector2 screenPosition) {
    platform::Camera* eye = platform::Camera::main();
    if (!eye) return;
    const platform::Ray ray = eye->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f});
    platform::RaycastHit hit;
    if (!Hit(ray, hit)) return;
    BuildingAssistant* assistant = Assistant();
    if (!assistant || !assistant->IsBuildingMode()) return;
    platform::GameObject* object = HitObject(hit);
    if (!object) return;
    // The blueprint decides what a tap can reach: with one chosen only cells answer, without one
    // only placed objects do.
    if (assistant->CurrentBlueprint()) {
        if (auto* tile = object->GetComponent<CellController>()) tile->PickCell(hit.point, false, false);
    } else if (auto* placed = object->GetComponent<BuildingController>()) {
        placed->SelectObject();
    }
}

void CameraController::SelectCellAtViewCentre() {
    // Uses the camera on this object, whereas a tap goes through the main camera. Building mode is
    // not checked on this path.
    const platform::Camera* eye = GetGameObject().GetComponent<platform::Camera>();
    if (!eye) return;
    PickAlong(eye->ViewportPointToRay({0.5f, 0.6f, 0.0f}), true);
}

void CameraController::OnTapReleased() {
    BuildingAssistant* assistant = Assistant();
    if (!assistant || !assistant->IsBuildingMode()) return;
    const platform::Vector3 pointer = platform::Input::mousePosition();
    SelectAtScreenPoint({pointer.x, pointer.y});
}

bool CameraController::IsPointerOverUi() const {
    // A helper on this object decides when there is one; otherwise the shared check does.
    if (const BuildingUIRaycastHelper* helper = GetComponent<BuildingUIRaycastHelper>())
        return helper->IsPointerOverUi();
    return BuildingUIRaycastHelper::PointerOverUi();
}

// Glides -----------------------------------------------------------------------------

void CameraController::LookAtVehicle(platform::Vector3 pos) {
    following_ = false;
    const platform::Vector3 from = GetTransform().Position();
    // The camera's own height is kept as the end height, so it slides over to the vehicle without
    // rising or sinking.
    StartRoutine(CameraMoverToVehicle(from, {pos.x + FollowOffset.x, from.y, pos.z + FollowOffset.z}, kVehicleSpeed));
}

// Covers a share of the remaining distance each frame, so the move slows as it nears the end. At a
// speed of 5 and a frame of 0.02 seconds the share is 0.1, and 10 units left become 9, then 8.1.
// It stops within 0.1 of the position, not exactly on it, and needs a speed above 0 to close the
// gap.
platform::Routine CameraController::StepTowards(platform::Vector3 position, float speed) {
    platform::Transform& camera = GetTransform();
    while ((camera.Position() - position).SqrMagnitude() > kArrivedSqrDistance) {
        // The clamp makes a long frame land on the position instead of overshooting it.
        const float fraction = std::clamp(platform::Time::deltaTime() * speed, 0.0f, 1.0f);
        camera.SetPosition(platform::Vector3::Lerp(camera.Position(), position, fraction));
        co_await platform::NextFrame();
    }
}

platform::Routine CameraController::CameraMoverToVehicle(platform::Vector3 startPos, platform::Vector3 position, float speed) {
    SendUi(false);
    co_await StepTowards(position, speed);
    co_await platform::WaitSeconds(kVehiclePause);
    co_await StepTowards(startPos, speed);
    SendUi(true);
    // Turned on only after the way back, since LateUpdate would otherwise overwrite each step.
    following_ = true;
    co_await platform::NextFrame();
}

void CameraController::MoveOverObject(platform::Vector3 pos) {
    const platform::Vector3 from = GetTransform().Position();
    // Half the building offset is added to the follow offset, and the height stays. With an object
    // at x = 10, a follow offset of 2 and a building offset of 4, the camera ends at x = 14.
    const platform::Vector3 to{pos.x + FollowOffset.x + BuildingOffset.x * 0.5f, from.y,
                               pos.z + FollowOffset.z + BuildingOffset.z * 0.5f};
    StartRoutine(CameraMover(from, to, kMoveOverObjectTime));
}

// Moves at an even pace over a fixed time, unlike StepTowards. A time of 0 skips the loop, and
// with it the division, and goes straight to the target.
platform::Routine CameraController::CameraMover(platform::Vector3 startingPosition, platform::Vector3 targetPosition,
                                                float time) {
    co_await platform::WaitSeconds(0.0f);
    platform::Transform& camera = GetTransform();
    float elapsed = 0.0f;
    while (elapsed < time) {
        camera.SetPosition(platform::Vector3::Lerp(startingPosition, targetPosition, std::clamp(elapsed / time, 0.0f, 1.0f)));
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame();
    }
    camera.SetPosition(targetPosition);
}

} // namespace game
