/*
 * Builds one tab button per developer page and shows the page whose tab was clicked. Separately,
 * it listens to the state manager's serialized event and plays a short save indicator, a text and
 * a ring that appear and fade together. Subscribe and Unsubscribe bracket that listening, with a
 * flag recording whether it was really attached.
 */
#include "screens/developer/DebugMainUIController.h"

#include <exception>

#include "framework/core/ArchitectureCore.h"
#include "framework/state/StateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/developer/DebugToggleView.h"
#include "screens/developer/DebugUIController.h"

namespace game::developer {

namespace {

void SetAlpha(platform::Graphic& graphic, float alpha) {
    platform::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

}  // namespace

void DebugMainUIController::OnStarted() {
    if (platform::GameObject* hidden = panel.Get()) hidden->SetActive(false);
    DebugToggleView* tab = tabTemplate.Get();
    if (!tab) return;
    tabs_.clear();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        DebugUIController* page = pages[i].Get();
        // An empty entry gets no tab but still uses up its index. With pages A, empty, C there are
        // two tabs, and C's tab carries index 2, which is what ShowPage expects.
        if (!page) continue;
        DebugToggleView& made = platform::Instantiate(*tab, tabParent.Get());
        made.GetGameObject().SetName(tab->GetGameObject().Name());
        made.GetGameObject().SetActive(true);
        if (platform::Text* label = made.Name.Get()) label->SetText(page->GetGameObject().Name());
        if (platform::Button* button = made.button.Get()) {
            // The tab lives under this panel; the weak handle keeps a click
            // after the panel's end harmless all the same.
            platform::WeakRef<DebugMainUIController> self(this);
            // The index is captured by value because the loop variable is gone by the time of a
            // click.
            button->onClick.AddListener(std::function<void()>([self, i] {
                if (DebugMainUIController* owner = self.Get()) owner->ShowPage(i);
            }));
        }
        tabs_.emplace_back(&made);
    }
}

void DebugMainUIController::ShowPage(std::size_t index) {
    // The pages area starts hidden; the first tab clicked opens it.
    if (platform::GameObject* area = panel.Get()) area->SetActive(true);
    // One pass switches the chosen page on and the others off, so no record of the previous page
    // is needed.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (DebugUIController* page = pages[i].Get()) page->GetGameObject().SetActive(i == index);
}

void DebugMainUIController::Subscribe() {
    UIContainer::Subscribe();
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    framework::StateManager* states = core ? core->GetStateManager() : nullptr;
    // Without a state manager the listening flag stays unset, and Unsubscribe then skips the
    // removal.
    if (!states) return;
    core_ = core;
    states->OnSerialized.Add({this, &DebugMainUIController::OnSerialized});
    listening_ = true;
}

// Undoes Subscribe in reverse order: the own listener goes first, the base class last. The core is
// reached through the stored handle, and if it has already gone there is nothing to detach from.
void DebugMainUIController::Unsubscribe() {
    if (listening_) {
        listening_ = false;
        if (framework::ArchitectureCore* core = core_.Get())
            if (framework::StateManager* states = core->GetStateManager())
                states->OnSerialized.Remove({this, &DebugMainUIController::OnSerialized});
    }
    UIContainer::Unsubscribe();
}

void DebugMainUIController::OnSerialized(const void* /*data*/, const framework::SavedDataType& /*type*/) {
    PlaySaveAnimation();
}

void DebugMainUIController::PlaySaveAnimation() {
    platform::Image* fill = saveFill.Get();
    platform::Text* text = saveText.Get();
    if (!fill || !text) return;
    // The save itself must not fail over its indicator.
    try {
        // A save can arrive while the last indicator is still running; its tweens are stopped
        // first so that old and new ones don't write the same values.
        platform::Tweens::Kill(fill);
        platform::Tweens::Kill(text);
        fill->SetFillAmount(0);
        fill->fillClockwise = true;
        SetAlpha(*text, 0);

        platform::Sequence& words = platform::Tweens::Sequence();
        words.Append(platform::Tweens::Fade(*text, 1, kSaveStepSeconds))
            .Append(platform::Tweens::Fade(*text, 0, kSaveStepSeconds));
        // The target ties the sequence to the text, which is how the Kill call above finds it at
        // the next save.
        words.SetTarget(text);

        platform::Sequence& ring = platform::Tweens::Sequence();
        // The fill direction flips while the ring is full, when both directions look the same, so
        // the change itself doesn't show.
        ring.Append(platform::Tweens::FillAmount(*fill, 1, kSaveStepSeconds))
            .AppendCallback([fill] { fill->fillClockwise = false; })
            .Append(platform::Tweens::FillAmount(*fill, 0, kSaveStepSeconds));
        ring.SetTarget(fill);

        // The glow runs beside the ring on the same image, one changing alpha and the other the
        // fill amount. Both take two steps, so the ring is brightest when full and gone when
        // empty.
        SetAlpha(*fill, 0);
        platform::Sequence& glow = platform::Tweens::Sequence();
        glow.Append(platform::Tweens::Fade(*fill, 1, kSaveStepSeconds))
            .Append(platform::Tweens::Fade(*fill, 0, kSaveStepSeconds));
        glow.SetTarget(fill);
    } catch (const std::exception& error) {
        platform::Log::Exception(error, this);
    }
}

}  // namespace game::developer
