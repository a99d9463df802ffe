#include "platform/input/KeyCode.h"

#include <array>
#include <string>


namespace platform {

namespace {

struct Named {
    std::string_view control;  // binding control name
    std::string_view polling;  // polling name
    KeyCode key;
};

constexpr std::array kNames{
    Named{"backspace", "Backspace", KeyCode::Backspace},  Named{"tab", "Tab", KeyCode::Tab},
    Named{"enter", "Return", KeyCode::Return},             Named{"escape", "Escape", KeyCode::Escape},
    Named{"space", "Space", KeyCode::Space},               Named{"delete", "Delete", KeyCode::Delete},
    Named{"upArrow", "UpArrow", KeyCode::UpArrow},         Named{"downArrow", "DownArrow", KeyCode::DownArrow},
    Named{"rightArrow", "RightArrow", KeyCode::RightArrow}, Named{"leftArrow", "LeftArrow", KeyCode::LeftArrow},
    Named{"leftShift", "LeftShift", KeyCode::LeftShift},   Named{"rightShift", "RightShift", KeyCode::RightShift},
    Named{"leftCtrl", "LeftControl", KeyCode::LeftControl}, Named{"rightCtrl", "RightControl", KeyCode::RightControl},
    Named{"leftAlt", "LeftAlt", KeyCode::LeftAlt},         Named{"rightAlt", "RightAlt", KeyCode::RightAlt},
    Named{"", "Mouse0", KeyCode::Mouse0},                  Named{"", "Mouse1", KeyCode::Mouse1},
    Named{"", "Mouse2", KeyCode::Mouse2},
};

KeyCode Offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}

}  // namespace

std::optional<KeyCode> KeyFromControlName(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return Offset(KeyCode::A, name[0] - 'a');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return Offset(KeyCode::Alpha0, name[0] - '0');
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 12) return Offset(KeyCode::F1, n - 1);
        return std::nullopt;
    }
    for (const Named& n : kNames)
        if (!n.control.empty() && n.control == name) return n.key;
    return std::nullopt;
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    if (name == "Back") return KeyCode::Escape;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return Offset(KeyCode::A, name[0] - 'A');
    if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9')
        return Offset(KeyCode::Alpha0, name[5] - '0');
    if (name.size() >= 2 && name[0] == 'F') {
        std::string lower(name);
        lower[0] = 'f';
        if (auto key = KeyFromControlName(lower)) return key;
    }
    for (const Named& n : kNames)
        if (n.polling == name) return n.key;
    return std::nullopt;
}

}  // namespace platform
