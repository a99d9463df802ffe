/*
 * Ties a page dot's toggle to the notes scroll view: the objects are looked up once in Awake, and
 * the listener lives only while the dot is enabled.
 */
#include "ui/scrolling/NotesPageToggle.h"

#include "platform/ui/widgets/Toggle.h"
#include "ui/scrolling/ScrollSnapView.h"

namespace game::scrolling {

void NotesPageToggle::Awake() {
    toggle_ = platform::WeakRef<platform::Toggle>(GetGameObject().GetComponent<platform::Toggle>());
    if (platform::GameObject* view = platform::GameObject::Find("NotesScrollView"))
        pager_ = platform::WeakRef<ScrollSnapView>(view->GetComponent<ScrollSnapView>());
    content_ = platform::WeakRef<platform::GameObject>(platform::GameObject::Find("NotesScrollView/Content"));
}

void NotesPageToggle::OnEnable() {
    if (platform::Toggle* toggle = toggle_.Get()) {
        toggle->onValueChanged.AddListener({this, &NotesPageToggle::OnToggleChanged});
        // Remembers which toggle got the listener, so that OnDisable removes it from that same
        // one.
        listened_ = toggle;
    }
}

void NotesPageToggle::OnDisable() {
    if (platform::Toggle* toggle = listened_.Get())
        toggle->onValueChanged.RemoveListener({this, &NotesPageToggle::OnToggleChanged});
    listened_ = {};
}

void NotesPageToggle::OnToggleChanged(bool on) {
    // A dot going off does nothing; only the one turning on refreshes the content.
    if (!on) return;
    if (platform::GameObject* content = content_.Get()) {
        content->SetActive(false);
        content->SetActive(true);
    }
}

}  // namespace game::scrolling
