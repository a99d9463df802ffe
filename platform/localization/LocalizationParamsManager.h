#pragma once
// Values for the "{[NAME]}" parameters of translated texts.
//
// A manager relabels the Localize components on its own object; one marked
// isGlobal also serves every label and TryGetTranslation with applyParameters.
// A parameter marked as a term is translated when it is applied, in the
// language current then (its term shows when it has no translation).
// Replacement is one pass: a value that itself holds "{[X]}" is not expanded
// again, and a parameter nobody set stays in the text as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"

namespace platform {

class GameObject;

struct LocalizationParam {
    std::string name;
    std::string value;
    bool isTerm = false;
};
HF_RECORD(LocalizationParam, name, value, isTerm)

class LocalizationParamsManager : public Behaviour {
    HF_TYPE_BODY(LocalizationParamsManager)
public:
    // With localize, relabels the labels this manager serves at once.
    void SetParameterValue(std::string_view name, std::string_view value, bool localize = true, bool isTerm = false);
    // The value to put in the text (translated when it is a term); nullopt when
    // the parameter is not set here.
    std::optional<std::string> GetParameterValue(std::string_view name) const;

    // Replaces the parameters in text: those of the active, enabled managers on
    // owner first (when given), then those of the global ones.
    static void ApplyParameters(std::string& text, const GameObject* owner);

    bool isGlobal = false;
    std::vector<LocalizationParam> parameters;

protected:
    void OnEnable() override;

private:
    // The labels on this object, or every label for a global manager.
    void Relabel();
};

HF_TYPE(LocalizationParamsManager, "Platform.Localization.LocalizationParamsManager", HF_BASES(Behaviour),
        .module = "Platform")
HF_RECORD(LocalizationParamsManager, isGlobal, parameters)

}  // namespace platform
