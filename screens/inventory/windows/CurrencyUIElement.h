#pragma once
// A currency amount shown in a window: a label and an icon, hidden at 0 or
// below when asked.

#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {
class CurrencyDecorator;
}

namespace game::inventory {

struct CurrencyUIElement {
    bool overrideStringFormat = false;
    std::string stringFormat;
    bool hideWhenEmpty = false;
    platform::WeakRef<platform::Text> amountText;
    platform::WeakRef<platform::Image> icon;

    // The decorator's amount in its format (or stringFormat when overridden).
    void Repaint(const CurrencyDecorator& decorator);
    void SetActive(bool on);
    // "0", hidden when hideWhenEmpty.
    void Reset();
};
HF_RECORD(CurrencyUIElement, overrideStringFormat, stringFormat, hideWhenEmpty, amountText, icon)

}  // namespace game::inventory
