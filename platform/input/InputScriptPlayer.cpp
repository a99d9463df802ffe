/*
 * Turns script steps into input events, one input phase per call of Update. Update hands steps to
 * Run until one returns false; next_ and progress_ keep the place in the script until the next
 * call. Names are looked up only when their step runs, so a script can aim at objects that
 * appeared after it started. A failed lookup or an expired wait goes through Fail, which records
 * the error and ends the script. The system calls Update before it takes its queue, so what a step
 * queues applies in the same phase.
 */
#include "platform/input/InputScriptPlayer.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

namespace {

// "Parent/Name#N" names the N-th (from 0) active child called Name of the
// object "Parent" names: rows of like-named clones, such as a bag's slots.
// Any other name is looked up as it stands.
GameObject* FindTarget(std::string_view name) {
    const auto hash = name.rfind('#');
    const auto slash = name.rfind('/', hash);
    if (hash == std::string_view::npos || slash == std::string_view::npos || hash + 1 == name.size()) return GameObject::Find(name);
    int index = 0;
    for (const char c : name.substr(hash + 1)) {
        // The bound keeps index from overflowing: it is at most 100000 when a digit is added, so
        // it never passes 1000009. A suffix that is not a plain number makes the whole text an
        // ordinary name.
        if (c < '0' || c > '9' || index > 100'000) return GameObject::Find(name);
        index = index * 10 + (c - '0');
    }
    GameObject* parent = GameObject::Find(name.substr(0, slash));
    if (!parent) return nullptr;
    const std::string_view leaf = name.substr(slash + 1, hash - slash - 1);
    for (const Transform* child : parent->GetTransform().Children()) {
        GameObject& object = child->GetGameObject();
        if (object.Name() != leaf || !object.ActiveInHierarchy()) continue;
        // Inactive and differently named children do not use up the index. For "Bag/Slot#2" it
        // reads 2, 1, 0 at the first three active Slots, and the third is returned.
        if (index-- == 0) return &object;
    }
    return nullptr;
}

}  // namespace

std::optional<Vector2> LocateOnScreen(std::string_view name) {
    GameObject* object = FindTarget(name);
    if (!object) return std::nullopt;
    if (const auto* rect = object->GetComponent<RectTransform>()) {
        const Canvas* canvas = object->GetComponentInParent<Canvas>();
        const Camera* eventCamera = canvas ? canvas->RootCanvas().EventCamera() : nullptr;
        rect->Sync();
        const auto corners = rect->GetWorldCorners();
        return RectTransformUtility::WorldToScreenPoint(eventCamera, (corners[0] + corners[2]) * 0.5f);
    }
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vector3 p = camera->WorldToScreenPoint(object->GetTransform().Position());
    if (p.z <= 0) return std::nullopt;
    return Vector2{p.x, p.y};
}

void InputScriptPlayer::Fail(const InputScript::Step& step, const std::string& what) {
    error_ = "Input script '" + script_.Source() + "' line " + std::to_string(step.line) + ": " + what;
    Log::Error("[InputScript] " + *error_);
    done_ = true;
}

// A nullopt from here means Fail has already run, so callers only return false and must not report
// the error again.
std::optional<Vector2> InputScriptPlayer::Resolve(const InputScript::Target& target, const InputScript::Step& step) {
    if (target.point) return target.point;
    auto point = LocateOnScreen(target.name);
    if (!point) Fail(step, "no active object named '" + target.name + "' on the screen");
    return point;
}

void InputScriptPlayer::Update() {
    while (!done_ && next_ < script_.Steps().size()) {
        if (!Run(script_.Steps()[next_])) return;
        ++next_;
        // Marks the next step as not begun. It may run in this same call, and a count left over
        // from this step would cut its wait short or skip the start of a drag.
        progress_ = -1;
    }
    done_ = true;
}

bool InputScriptPlayer::Run(const InputScript::Step& step) {
    using Kind = InputScript::Step::Kind;
    switch (step.kind) {
        case Kind::Event: {
            InputEvent event = step.event;
            if (!step.targetName.empty()) {
                auto point = Resolve({std::nullopt, step.targetName}, step);
                if (!point) return false;
                event.position = *point;
            }
            input_.Queue(std::move(event));
            return true;
        }
        case Kind::Wait:
            // Arrived at: hold for `frames` input phases, then go on in the last.
            if (progress_ < 0) progress_ = 0;
            else ++progress_;
            // With frames 2, progress_ reads 0, 1, 2 in three successive phases, and the later
            // steps run in the third, two frames after the wait was reached. A wait of 0 passes at
            // once.
            return progress_ >= step.frames;
        case Kind::Drag: return RunDrag(step);
        case Kind::WaitScene:
        case Kind::WaitObject: {
            const bool met = step.kind == Kind::WaitScene ? SceneManager::GetActiveScene().name == step.name
                                                          : FindTarget(step.name) != nullptr;
            if (met) return true;
            // The condition is tested before the count, so a timeout of 900 allows 901 checks, and
            // something that appears just in time for the last one still counts.
            if (++progress_ >= step.frames) {
                Fail(step, std::string(step.kind == Kind::WaitScene ? "scene '" : "object '") + step.name +
                               "' did not appear within " + std::to_string(step.frames) + " frames");
            }
            return false;
        }
        case Kind::Pause: engine_.SetPaused(true); return true;
        case Kind::Resume: engine_.SetPaused(false); return true;
        case Kind::Quit:
            quit_ = true;
            // Ends the loop in Update too, so steps after a quit never run.
            done_ = true;
            return false;
    }
    return true;
}

bool InputScriptPlayer::RunDrag(const InputScript::Step& step) {
    InputEvent e;
    e.kind = InputEvent::Kind::Touch;
    e.fingerId = 0;
    if (progress_ < 0) {
        auto from = Resolve(step.from, step);
        if (!from) return false;
        // Both ends are settled before the touch begins, so a failed lookup leaves no finger down.
        // They are not looked up again: the drag keeps its course even if the objects move. An
        // offset wins over a target.
        std::optional<Vector2> to = step.by ? std::optional<Vector2>(*from + *step.by) : Resolve(step.to, step);
        if (!to) return false;
        dragFrom_ = *from;
        dragTo_ = *to;
        progress_ = 0;
        e.phase = TouchPhase::Began;
        e.position = dragFrom_;
        input_.Queue(e);
        return false;
    }
    ++progress_;
    // With frames 10 the touch begins in phase 0, moves in phases 1 to 10 and ends in phase 11, or
    // in phase 21 when it also turns. With frames 0 both move branches are skipped, so neither
    // division by frames is reached.
    if (progress_ <= step.frames) {
        const float t = static_cast<float>(progress_) / static_cast<float>(step.frames);
        e.phase = TouchPhase::Moved;
        e.position = dragFrom_ + (dragTo_ - dragFrom_) * t;
        input_.Queue(e);
        return false;
    }
    // A turning drag then circles round its start, clockwise for positive degrees.
    const auto Circled = [&](float degrees) {
        // Screen y points up, where a positive angle turns counterclockwise, hence the minus sign.
        // An arm of (0, 150) turned by 90 degrees becomes (150, 0): from straight up to the right.
        const float radians = -degrees * 3.14159265f / 180.0f;
        const Vector2 arm = dragTo_ - dragFrom_;
        return dragFrom_ + Vector2{arm.x * std::cos(radians) - arm.y * std::sin(radians),
                                   arm.x * std::sin(radians) + arm.y * std::cos(radians)};
    };
    if (step.turn && progress_ <= 2 * step.frames) {
        const float t = static_cast<float>(progress_ - step.frames) / static_cast<float>(step.frames);
        e.phase = TouchPhase::Moved;
        e.position = Circled(*step.turn * t);
        input_.Queue(e);
        return false;
    }
    e.phase = TouchPhase::Ended;
    e.position = step.turn ? Circled(*step.turn) : dragTo_;
    input_.Queue(e);
    return true;
}

}  // namespace platform
