#pragma once
// Next and previous buttons beside a horizontal element list: each moves the
// list, and each hides at its end of the list.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"
#include "ui/scrolling/ScrollSelection.h"

namespace platform {
class Button;
}

namespace game::scrolling {

class HorizontalElementScrolling;

class NextPreviousScrollingController : public platform::Behaviour {
    HF_TYPE_BODY(NextPreviousScrollingController)
public:
    void Awake() override;

    platform::WeakRef<HorizontalElementScrolling> scrolling;
    platform::WeakRef<platform::Button> nextButton;
    platform::WeakRef<platform::Button> previousButton;
    bool checkMoving = false;

private:
    void Next();
    void Previous();
    void Show(ScrollSelection selection);

    platform::Connection orderChanged_;
};
HF_TYPE(NextPreviousScrollingController, "Survival.UI.NextPreviousScrollingController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(NextPreviousScrollingController, scrolling, nextButton, previousButton, checkMoving)

}  // namespace game::scrolling
