#pragma once
// One stat row of the description: its picture, its name and its value text.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game::inventory {

class StatsBigDescriptorView : public platform::Behaviour {
    HF_TYPE_BODY(StatsBigDescriptorView)
public:
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> nameText;
    platform::WeakRef<platform::Text> valueText;

    // The icon is a resource path; an empty one leaves the picture empty.
    void Initialize(const std::string& iconPath, const std::string& name, const std::string& value);
};
HF_TYPE(StatsBigDescriptorView, "Survival.Description.StatsBigDescriptorView", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(StatsBigDescriptorView, icon, nameText, valueText)

}  // namespace game::inventory
