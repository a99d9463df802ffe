/*
 * Runs a timer that moves the list on and is rearmed by the list's own events. Wait ends in
 * SetOrder, the list raises its order change, and Restart begins the next wait, so the cycle keeps
 * itself going. The connections and the timer live from OnEnable to OnDisable.
 */
#include "ui/scrolling/AutoScrolling.h"

#include "platform/engine/GameObject.h"
#include "ui/general/utility/CoroutineUtility.h"
#include "ui/scrolling/HorizontalElementScrolling.h"

namespace game::scrolling {

void AutoScrolling::Awake() {
    // Passes the stored value through the setter, because a recorded delay skips its clamp.
    SetDelay(delay);
    if (!scrolling) {
        auto* list = GetGameObject().GetComponent<HorizontalElementScrolling>();
        scrolling = list ? list : &GetGameObject().AddComponent<HorizontalElementScrolling>();
    }
}

void AutoScrolling::OnEnable() {
    HorizontalElementScrolling* list = scrolling.Get();
    if (!list) return;
    orderChanged_ = list->ConnectOrderChanged([this](ScrollSelection selection) { Restart(selection); });
    scrollStarted_ = list->ConnectScrollStarted([this] {
        StopRoutine(routine_);
        userDragging_ = true;
    });
    scrollFinished_ = list->ConnectScrollFinished([this] {
        userDragging_ = false;
        if (HorizontalElementScrolling* current = scrolling.Get()) Restart(current->GetRangePacked());
    });
    Restart(list->GetRangePacked());
}

void AutoScrolling::OnDisable() {
    orderChanged_.Disconnect();
    scrollStarted_.Disconnect();
    scrollFinished_.Disconnect();
    StopRoutine(routine_);
}

// Replaces the running wait, so at most one is pending; an empty list or a drag leaves none.
void AutoScrolling::Restart(ScrollSelection selection) {
    StopRoutine(routine_);
    if (selection.Count >= 1 && !userDragging_) routine_ = StartRoutine(Wait());
}

platform::Routine AutoScrolling::Wait() {
    co_await general::CoroutineUtility::WaitRealtime(delay);
    // The handle is dropped before SetOrder, whose event calls Restart at once; otherwise Restart
    // would stop the routine that is still executing here.
    routine_ = {};
    HorizontalElementScrolling* list = scrolling.Get();
    if (userDragging_ || !list || list->Count() == 0) co_return;
    // In a list of 7, a range ending at 2 asks for order 3, and one ending at 6 wraps to 0.
    list->SetOrder((list->GetVisibleRange().second + 1) % list->Count(), false);
}

}  // namespace game::scrolling
