#include "screens/shop/offers/ShowHideAnimationGroup.h"

namespace game::shop {

void ShowHideAnimationGroup::Show(std::function<void()> callback) {
    // A member may destroy another from its callback: each is read afresh.
    for (std::size_t i = 0; i < members.size(); ++i)
        if (ShowHideAnimation* member = members[i].Get(); member && member != this) member->Show(callback);
}

void ShowHideAnimationGroup::Hide(std::function<void()> callback) {
    for (std::size_t i = 0; i < members.size(); ++i)
        if (ShowHideAnimation* member = members[i].Get(); member && member != this) member->Hide(callback);
}

}  // namespace game::shop
