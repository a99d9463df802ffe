#include "platform/input/KeyName.h"

#include <array>

namespace platform {
namespace {

constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames{
    "None",       "Backspace",   "Tab",        "Return",      "Escape",    "Space",      "Delete",
    "Alpha0",     "Alpha1",      "Alpha2",     "Alpha3",      "Alpha4",    "Alpha5",     "Alpha6",
    "Alpha7",     "Alpha8",      "Alpha9",     "A",           "B",         "C",          "D",
    "E",          "F",           "G",          "H",           "I",         "J",          "K",
    "L",          "M",           "N",          "O",           "P",         "Q",          "R",
    "S",          "T",           "U",          "V",           "W",         "X",          "Y",
    "Z",          "UpArrow",     "DownArrow",  "RightArrow",  "LeftArrow", "LeftShift",  "RightShift",
    "LeftControl", "RightControl", "LeftAlt",  "RightAlt",    "F1",        "F2",         "F3",
    "F4",         "F5",          "F6",         "F7",          "F8",        "F9",         "F10",
    "F11",        "F12",         "Mouse0",     "Mouse1",      "Mouse2",
};

}  // namespace

std::string_view KeyName(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    return index < kNames.size() ? kNames[index] : "None";
}

}  // namespace platform
