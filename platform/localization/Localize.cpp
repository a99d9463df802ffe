#include "platform/localization/Localize.h"

#include <vector>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizationRegistration.h"
#include "platform/localization/LocalizationParamsManager.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

void Localize::SetTerm(std::string_view newTerm) {
    term = newTerm;
    OnLocalize();
}

void Localize::OnLocalize() {
    if (!IsActiveAndEnabled() || term.empty()) return;
    std::string text;
    if (!LocalizationManager::TryGetTranslation(term, text)) text = term;
    LocalizationParamsManager::ApplyParameters(text, &GetGameObject());
    text_ = text;
    if (auto* target = GetComponent<ILocalizeTarget>()) target->SetLocalizedText(text_);
}

void Localize::OnEnable() {
    OnLocalize();
}

void Localize::LocalizeAll() {
    if (!Engine::CurrentOrNull()) return;
    // Handles, so that a label destroyed by another's relabel is skipped.
    std::vector<WeakRef<Localize>> labels;
    for (Localize* label : FindObjectsOfType<Localize>()) labels.emplace_back(label);
    for (const auto& label : labels)
        if (Localize* live = label.Get()) live->OnLocalize();
}

void RegisterLocalizationComponents() {
    ComponentRegistry::Register<Localize>();
    ComponentRegistry::Register<LocalizationParamsManager>();
}

}  // namespace platform
