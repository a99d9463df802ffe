#pragma once
// A page dot of the journal's pager: the pager turns on the dots whose page
// index is its page. When its toggle turns on, the pager's content is switched
// off and on again so that it lays itself out anew. It finds the pager on the
// object "NotesScrollView" and the content at "NotesScrollView/Content".

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Toggle;
}

namespace game::scrolling {

class ScrollSnapView;

class NotesPageToggle : public platform::Behaviour {
    HF_TYPE_BODY(NotesPageToggle)
public:
    int pageIndex = 0;

    platform::Toggle* GetToggle() const { return toggle_.Get(); }
    ScrollSnapView* Pager() const { return pager_.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnToggleChanged(bool on);

    platform::WeakRef<platform::Toggle> toggle_;
    platform::WeakRef<ScrollSnapView> pager_;
    platform::WeakRef<platform::GameObject> content_;
    platform::WeakRef<platform::Toggle> listened_;
};
HF_TYPE(NotesPageToggle, "Survival.UI.Journal.NotesPageToggle", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(NotesPageToggle, pageIndex)

}  // namespace game::scrolling
