#include "platform/localization/LocalizationParamsManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/Localize.h"

namespace platform {

namespace {

constexpr std::string_view kOpen = "{[";
constexpr std::string_view kClose = "]}";

// The first value for name among managers, in order.
std::optional<std::string> Lookup(const std::vector<const LocalizationParamsManager*>& managers,
                                  std::string_view name) {
    for (const auto* manager : managers)
        if (auto value = manager->GetParameterValue(name)) return value;
    return std::nullopt;
}

}  // namespace

void LocalizationParamsManager::SetParameterValue(std::string_view name, std::string_view value, bool localize,
                                                  bool isTerm) {
    auto it = std::find_if(parameters.begin(), parameters.end(),
                           [&](const LocalizationParam& p) { return p.name == name; });
    if (it == parameters.end()) {
        parameters.push_back({std::string(name), std::string(value), isTerm});
    } else {
        it->value = value;
        it->isTerm = isTerm;
    }
    if (localize) Relabel();
}

std::optional<std::string> LocalizationParamsManager::GetParameterValue(std::string_view name) const {
    for (const LocalizationParam& p : parameters) {
        if (p.name != name) continue;
        if (!p.isTerm) return p.value;
        std::string translated;
        return LocalizationManager::TryGetTranslation(p.value, translated) ? translated : p.value;
    }
    return std::nullopt;
}

void LocalizationParamsManager::ApplyParameters(std::string& text, const GameObject* owner) {
    if (text.find(kOpen) == std::string::npos) return;
    std::vector<const LocalizationParamsManager*> managers;
    if (owner)
        for (const auto* manager : owner->GetComponents<LocalizationParamsManager>())
            if (manager->IsActiveAndEnabled()) managers.push_back(manager);
    if (Engine::CurrentOrNull())
        for (const auto* manager : FindObjectsOfType<LocalizationParamsManager>())
            if (manager->isGlobal && manager->Enabled() &&
                std::find(managers.begin(), managers.end(), manager) == managers.end())
                managers.push_back(manager);
    if (managers.empty()) return;

    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find(kOpen, at);
        const std::size_t close = open == std::string::npos ? open : text.find(kClose, open + kOpen.size());
        if (close == std::string::npos) break;
        out.append(text, at, open - at);
        const std::string_view name(text.data() + open + kOpen.size(), close - open - kOpen.size());
        if (auto value = Lookup(managers, name)) {
            out += *value;
        } else {
            out.append(text, open, close + kClose.size() - open);
        }
        at = close + kClose.size();
    }
    out.append(text, at, std::string::npos);
    text = std::move(out);
}

void LocalizationParamsManager::Relabel() {
    if (isGlobal) {
        Localize::LocalizeAll();
    } else {
        for (Localize* label : GetComponents<Localize>()) label->OnLocalize();
    }
}

void LocalizationParamsManager::OnEnable() {
    // Labels that were written before this manager's values existed.
    Relabel();
}

}  // namespace platform
