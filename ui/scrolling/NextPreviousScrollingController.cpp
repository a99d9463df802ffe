/*
 * Passes button clicks to a horizontal element list and shows or hides the two buttons from the
 * order the list reports back. Clicks never touch the buttons' state directly: a click asks the
 * list to move, the list raises its order change, and that leads to Show.
 */
#include "ui/scrolling/NextPreviousScrollingController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "ui/scrolling/HorizontalElementScrolling.h"

namespace game::scrolling {

void NextPreviousScrollingController::Awake() {
    if (!scrolling) scrolling = GetGameObject().GetComponent<HorizontalElementScrolling>();
    if (platform::Button* button = nextButton.Get())
        button->onClick.AddListener(platform::Delegate<void()>(this, &NextPreviousScrollingController::Next));
    if (platform::Button* button = previousButton.Get())
        button->onClick.AddListener(platform::Delegate<void()>(this, &NextPreviousScrollingController::Previous));
    if (HorizontalElementScrolling* list = scrolling.Get())
        orderChanged_ = list->ConnectOrderChanged([this](ScrollSelection selection) { Show(selection); });
}

void NextPreviousScrollingController::Next() {
    if (HorizontalElementScrolling* list = scrolling.Get()) list->ScrollNext(checkMoving);
}

void NextPreviousScrollingController::Previous() {
    if (HorizontalElementScrolling* list = scrolling.Get()) list->ScrollPrevious(checkMoving);
}

// Runs only on an order change, so until the first one both buttons stay as they were. An empty
// list reports -1 of 0, which hides both.
void NextPreviousScrollingController::Show(ScrollSelection selection) {
    if (platform::Button* button = previousButton.Get()) button->GetGameObject().SetActive(selection.Selected > 0);
    // The last page ends the list when its last visible element is the last
    // element (with one element to a page, when Selected is Count - 1).
    HorizontalElementScrolling* list = scrolling.Get();
    // With 5 elements, 3 visible and Selected 2, the last visible is 4, which is not below 4, so
    // the next button hides.
    const int lastVisible = list ? list->GetVisibleRange().second : selection.Selected;
    if (platform::Button* button = nextButton.Get()) button->GetGameObject().SetActive(lastVisible < selection.Count - 1);
}

}  // namespace game::scrolling
