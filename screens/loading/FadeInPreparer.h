#pragma once
// Readies objects for a fade-in: when enabled it stops each listed object's
// animator (so it does not set the colours back) and makes every image and
// text under it transparent white, for a later tween to bring up.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::loading {

class FadeInPreparer : public platform::Behaviour {
    HF_TYPE_BODY(FadeInPreparer)
public:
    std::vector<platform::WeakRef<platform::GameObject>> objects;

protected:
    void OnEnable() override;
};
HF_TYPE(FadeInPreparer, "Scripts.UI.FadeInPreparer", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(FadeInPreparer, objects)

}  // namespace game::loading
