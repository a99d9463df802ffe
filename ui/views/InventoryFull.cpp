/*
 * Holds the current bag pointer and drives the marker from it. Subscribe connects Refresh to the
 * bag's changes, and Refresh compares the bag's fullness with the last one seen and starts a tween
 * only when they differ.
 */
#include "ui/views/InventoryFull.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/general/TessaryLogger.h"
#include "ui/views/IPlayerBag.h"

namespace game::views {

namespace {
// Borrowed, not owned; it is null until a bag is set, so each use tests it first.
IPlayerBag* gBag = nullptr;
}  // namespace

void IPlayerBag::SetCurrent(IPlayerBag* bag) { gBag = bag; }
IPlayerBag* IPlayerBag::Current() { return gBag; }

void InventoryFull::Subscribe() {
    UIPanel::Subscribe();
    IPlayerBag* bag = IPlayerBag::Current();
    if (!bag || !bag->HasManager()) {
        // Without a manager nothing can be watched: the marker shows not-full
        // and its deactivation has nothing to undo.
        general::TessaryLogger::LogWarning("[InventoryFull] No inventory manager on '" + GetGameObject().Name() +
                                               "': the marker shows not full",
                                           this);
        watching_ = false;
    } else {
        bagConnections_ = bag->Watch([this] { Refresh(); });
        watching_ = true;
    }
    // Reads the bag once right away, since it may have changed while the marker was hidden and
    // unwatched.
    Refresh();
}

void InventoryFull::Unsubscribe() {
    UIPanel::Unsubscribe();
    IPlayerBag* bag = IPlayerBag::Current();
    if (watching_ && bag && bag->HasManager()) bagConnections_.clear();
    watching_ = false;
    if (platform::Tween* tween = scaleTween_.Get()) tween->Pause();
}

void InventoryFull::Refresh() {
    IPlayerBag* bag = IPlayerBag::Current();
    const bool full = bag && bag->HasManager() && bag->IsFull();
    if (full == isFull_) return;
    isFull_ = full;
    // Brings the old tween to its end value first, so that two tweens do not drive the scale at
    // once.
    if (platform::Tween* running = scaleTween_.Get()) running->Complete();
    scaleTween_ = &platform::Tweens::ScaleY(GetGameObject().GetTransform(), full ? 1.0f : 0.0f, animationDuration);
}

}  // namespace game::views
