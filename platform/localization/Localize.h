#pragma once
// A label driven by a localisation term.
//
// Localize writes the translation of its term, in the current language and with
// the parameters of LocalizationParamsManager applied, to the ILocalizeTarget
// on its object (the UI Text implements it). It relabels when it is enabled,
// when its term changes, when a parameter manager asks, and on every language
// switch (LocalizationManager::SetCurrentLanguage relabels every active one).
// A term with no translation shows the term itself; an empty term leaves the
// label as it is.

#include <string>
#include <string_view>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"

namespace platform {

// What a label shows its text through. Main thread only.
class ILocalizeTarget {
public:
    virtual ~ILocalizeTarget() = default;
    virtual void SetLocalizedText(const std::string& text) = 0;
};

class Localize : public Behaviour {
    HF_TYPE_BODY(Localize)
public:
    const std::string& GetTerm() const { return term; }
    // Sets the term and relabels (when the component is active and enabled).
    void SetTerm(std::string_view newTerm);
    // Relabels now when the component is active and enabled.
    void OnLocalize();
    // The text last written.
    const std::string& Text() const { return text_; }

    // Relabels every active, enabled Localize of the running engine.
    static void LocalizeAll();

    std::string term;

protected:
    void OnEnable() override;

private:
    std::string text_;
};

HF_TYPE(Localize, "Platform.Localization.Localize", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(Localize, term)

}  // namespace platform
