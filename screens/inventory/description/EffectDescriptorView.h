#pragma once
// One effect line of the description: a localised text set to its term.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Localize;
}

namespace game::inventory {

class EffectDescriptorView : public platform::Behaviour {
    HF_TYPE_BODY(EffectDescriptorView)
public:
    platform::WeakRef<platform::Localize> text;

    void Initialize(const std::string& term);
    const std::string& Term() const { return term_; }

private:
    std::string term_;
};
HF_TYPE(EffectDescriptorView, "Survival.Description.EffectDescriptorView", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(EffectDescriptorView, text)

}  // namespace game::inventory
