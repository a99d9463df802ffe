/*
 * The message is a key, not display text: "Saved" becomes the term "System/Saved" on each label
 * still present.
 */
#include "screens/hud/back/SystemMessageLabel.h"

namespace game::hud {

void SystemMessageLabel::SetMessage(const std::string& message) {
    const std::string term = message.empty() ? std::string(kDefaultTerm) : kGroup + message;
    for (const auto& label : labels)
        if (platform::Localize* text = label.Get()) text->SetTerm(term);
}

}  // namespace game::hud
