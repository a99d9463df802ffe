#pragma once
// The root of the tabbed developer panel.
//
// Before the first frame it hides `panel`, then makes one tab per page from
// `tabTemplate` under `tabParent`, labelled with the page's object name; a
// tab's click shows its page and hides every other one. `panel` is the area
// the pages stand in: hidden at start, a tab's click opens it.
//
// While enabled it plays a short save animation each time the framework's
// state manager writes a data object: the text fades in and out, the ring
// fills clockwise and empties counter-clockwise while it fades in and out,
// 1.5 s each way. A save during the animation starts it again from the
// beginning. The state manager is the framework core's, held weakly through
// the core, so a panel that outlives the core never reaches it.

#include <vector>

#include "framework/views/UIContainer.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class ArchitectureCore;
class SavedDataType;
}  // namespace framework

namespace platform {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace game::developer {

class DebugToggleView;
class DebugUIController;

class DebugMainUIController : public framework::UIContainer {
    HF_TYPE_BODY(DebugMainUIController)
public:
    static constexpr float kSaveStepSeconds = 1.5f;

    std::vector<platform::WeakRef<DebugUIController>> pages;
    platform::WeakRef<DebugToggleView> tabTemplate;
    platform::WeakRef<platform::Transform> tabParent;
    platform::WeakRef<platform::GameObject> panel;
    platform::WeakRef<platform::Image> saveFill;
    platform::WeakRef<platform::Text> saveText;

    // Shows the pages area, the page at index in it, and hides the other pages (a tab's click).
    void ShowPage(std::size_t index);
    // The tabs made at start, in page order.
    const std::vector<platform::WeakRef<DebugToggleView>>& Tabs() const { return tabs_; }
    // Restarts the save animation (each write of the state manager).
    void PlaySaveAnimation();

protected:
    void OnStarted() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnSerialized(const void* data, const framework::SavedDataType& type);

    std::vector<platform::WeakRef<DebugToggleView>> tabs_;
    platform::WeakRef<framework::ArchitectureCore> core_;
    bool listening_ = false;
};
HF_TYPE(DebugMainUIController, "Developer.DebugMainUIController", HF_BASES(framework::UIContainer), .module = "Game")
HF_RECORD_DERIVED(DebugMainUIController, framework::UIContainer, pages, tabTemplate, tabParent, panel, saveFill,
                  saveText)

}  // namespace game::developer
