#include "screens/loading/ShowRandomUsefulHint.h"

#include <random>

#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game::loading {

ShowRandomUsefulHint::ShowRandomUsefulHint() : random_(std::random_device{}()) {}

void ShowRandomUsefulHint::OnEnable() {
    const int count = static_cast<int>(platform::LocalizationManager::GetTermsList(kCategory).size());
    if (count == 0) {
        // Picking from an empty range would set "Hint_1", a term that does not
        // exist, and the label would show the bare key.
        if (!reportedNoHints_) {
            reportedNoHints_ = true;
            platform::Log::Warning(
                "[Hints] The localisation tables hold no \"UsefulHints\" terms; the label keeps its text", this);
        }
        return;
    }
    auto* label = GetGameObject().GetComponent<platform::Localize>();
    if (!label) {
        platform::Log::Warning("[Hints] No localised label on " + GetGameObject().Name(), this);
        return;
    }
    chosen_ = std::string(kTermPrefix) + std::to_string(random_.Range(1, count + 1));
    label->SetTerm(chosen_);
}

}  // namespace game::loading
