#pragma once
// An element panel that can be lifted out of its horizontal element list into
// an opened place and put back under the list's viewport.

#include "framework/views/UIPanel.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
}

namespace game::scrolling {

class HorizontalElementScrolling;

class WindowMover : public framework::UIPanel {
    HF_TYPE_BODY(WindowMover)
public:
    // Shows the panel and every hidden container above it.
    void Show();
    // Under openParent, shown; nothing without one.
    void OpenUI();
    // Hidden, back under the list's viewport; nothing without a list.
    void Close();
    HorizontalElementScrolling* Scrolling() const { return scrolling_.Get(); }

    void Reset() override;
    void OnTransformParentChanged() override;

    platform::WeakRef<platform::RectTransform> openParent;

protected:
    void Initialize() override;

private:
    void FindScrolling();

    platform::WeakRef<HorizontalElementScrolling> scrolling_;
};
HF_TYPE(WindowMover, "Survival.UI.WindowMover", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(WindowMover, framework::UIPanel, openParent)

}  // namespace game::scrolling
