#pragma once
// A row of page toggles beside a horizontal element list, one per element:
// it follows the list's element count, turns on the toggle of the first
// visible element, and moves the list when a toggle is turned on.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"
#include "ui/scrolling/ScrollSelection.h"

namespace platform {
class RectTransform;
class Toggle;
class ToggleGroup;
}  // namespace platform

namespace game::scrolling {

class HorizontalElementScrolling;

class ElementsScrollingToggleGroup : public platform::Behaviour {
    HF_TYPE_BODY(ElementsScrollingToggleGroup)
public:
    void Awake() override;

    const std::vector<platform::WeakRef<platform::Toggle>>& Toggles() const { return toggles_; }
    ScrollSelection ShownSelection() const { return shownSelection_; }

    platform::WeakRef<platform::Toggle> toggleTemplate;
    platform::WeakRef<HorizontalElementScrolling> scrolling;
    platform::WeakRef<platform::ToggleGroup> toggleGroup;
    platform::WeakRef<platform::RectTransform> container;

private:
    void Sync(ScrollSelection selection);
    platform::Toggle* At(int index) const;

    ScrollSelection shownSelection_{-1, 0};
    std::vector<platform::WeakRef<platform::Toggle>> toggles_;
    platform::Connection orderChanged_;
};
HF_TYPE(ElementsScrollingToggleGroup, "Survival.UI.ElementsScrollingToggleGroup", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ElementsScrollingToggleGroup, toggleTemplate, scrolling, toggleGroup, container)

}  // namespace game::scrolling
