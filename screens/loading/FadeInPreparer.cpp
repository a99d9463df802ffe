#include "screens/loading/FadeInPreparer.h"

#include "platform/animation/Animator.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::loading {

void FadeInPreparer::OnEnable() {
    constexpr platform::Color kClear{1, 1, 1, 0};
    for (const auto& listed : objects) {
        platform::GameObject* object = listed.Get();
        if (!object) continue;
        if (auto* animator = object->GetComponent<platform::Animator>()) animator->SetEnabled(false);
        for (auto* image : object->GetComponentsInChildren<platform::Image>(true)) image->SetColor(kClear);
        for (auto* text : object->GetComponentsInChildren<platform::Text>(true)) text->SetColor(kClear);
    }
}

}  // namespace game::loading
