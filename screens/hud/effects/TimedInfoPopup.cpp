/*
 * Runs one reusable popup on its own object, whose active state is the open state. Show fills and
 * places it, then starts two routines: one rewrites the text and closes on timeout, the other
 * closes on a fresh press. Whichever finishes first deactivates the object, which ends the other.
 */
#include "screens/hud/effects/TimedInfoPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace game::hud {

namespace {
bool PressDown() { return platform::Input::GetMouseButton(0) || platform::Input::touchCount() > 0; }
} // namespace

bool TimedInfoPopup::IsOpen() const { return GetGameObject().ActiveSelf(); }

void TimedInfoPopup::Show(TimedEffectIcon& info, platform::Vector3 worldPoint) {
    if (IsOpen()) {
        // Left running, the routines of the previous showing could close the new one too early.
        StopRoutine(refresh_);
        StopRoutine(tapAway_);
    }
    info_ = &info;
    if (platform::Text* text = header.Get()) text->SetText(info.GenerateHeader());
    // The text goes in before Place, whose layout rebuild depends on it.
    WriteBody();
    Place(worldPoint);
    GetGameObject().SetActive(true);
    refresh_ = StartRoutine(RefreshBody());
    tapAway_ = StartRoutine(CloseOnTapAway());
}

void TimedInfoPopup::Hide() {
    StopRoutine(refresh_);
    StopRoutine(tapAway_);
    GetGameObject().SetActive(false);
}

void TimedInfoPopup::WriteBody() {
    if (platform::Text* text = body.Get(); text && info_.Get()) text->SetText(info_.Get()->GenerateDescription());
}

void TimedInfoPopup::Place(platform::Vector3 worldPoint) {
    auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    platform::Transform* parentTransform = GetTransform().Parent();
    auto* parent = parentTransform ? parentTransform->GetGameObject().GetComponent<platform::RectTransform>() : nullptr;
    if (!rect || !parent) return;
    const platform::Vector3 local = parentTransform->InverseTransformPoint(worldPoint);
    GetTransform().SetLocalPosition(local);
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    const platform::Rect area = parent->rect();
    // The pivot takes the side of the nearer edge, so the popup extends towards the middle: in an
    // area from -500 to 500, x = -200 is 300 from the left and 700 from the right, giving 0. A tie
    // gives 1.
    rect->pivot.x = local.x - area.XMin() < area.XMax() - local.x ? 0.0f : 1.0f;
    rect->pivot.y = local.y - area.YMin() < area.YMax() - local.y ? 0.0f : 1.0f;
    GetTransform().SetLocalPosition(local);
}

platform::Routine TimedInfoPopup::RefreshBody() {
    const TimedEffectIcon* info = info_.Get();
    float left = info ? info->Time() : 0.0f;
    WriteBody();
    co_await platform::WaitRealtime(1.0f);
    left -= 1;
    // With a time of 4 the text is written at about 0, 1, 2 and 3 s and the popup closes at 4 s;
    // an info already gone closes it after the first second.
    while (left > 0) {
        WriteBody();
        co_await platform::WaitRealtime(1.0f);
        left -= 1;
    }
    // Going inactive ends both routines, this one included.
    GetGameObject().SetActive(false);
}

platform::Routine TimedInfoPopup::CloseOnTapAway() {
    // Starting from the present state ignores the press that opened the popup: it must be released
    // and a new one made.
    bool wasDown = PressDown();
    for (;;) {
        co_await platform::NextFrame();
        const bool down = PressDown();
        if (down && !wasDown) {
            GetGameObject().SetActive(false);
            co_return;
        }
        wasDown = down;
    }
}

} // namespace game::hud
