#pragma once
// The HUD's revive-drone counter: while shown its label is the drone count in
// decimal digits, following every change; hidden, it keeps its last text.

#include <cstdint>

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

class CountDrones : public framework::UIPanel {
    HF_TYPE_BODY(CountDrones)
public:
    platform::WeakRef<platform::Text> label;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnDronesChanged(std::int32_t count);

    platform::WeakRef<platform::Object> manager_;
};
HF_TYPE(CountDrones, "Survival.UI.CountDrones", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(CountDrones, framework::UIPanel, label)

}  // namespace game::hud
