#pragma once
// The game's cloud text: the text it is given is a localisation term, shown
// through the Localize component of its own object (a term without a
// translation shows itself, so plain texts work too); without one the text goes
// to the object's Text as it is. Both are looked up on first use, and again
// after an authoring reset.

#include "platform/runtime/WeakRef.h"
#include "screens/cloud/CloudAwareBehaviour.h"

namespace platform {
class Localize;
class Text;
}

namespace ui {

class CloudLocalizedText : public CloudAwareBehaviour {
    HF_TYPE_BODY(CloudLocalizedText)
public:
    void SetText(const std::string& text) override;
    // The text last handed in.
    const std::string& Term() const { return term_; }
    void Reset();

private:
    void Find();

    bool found_ = false;
    platform::WeakRef<platform::Localize> localize_;
    platform::WeakRef<platform::Text> text_;
    std::string term_;
};
HF_TYPE(CloudLocalizedText, "Scripts.UI.Cloud.CloudLocalizedText", HF_BASES(CloudAwareBehaviour), .module = "Game")

} // namespace ui
