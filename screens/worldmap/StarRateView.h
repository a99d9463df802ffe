#pragma once
// One star of the rate popup: its button says which star it is (its index, 0
// for the first) while the star's object is active, and its fill image shows
// whether it is part of the chosen rating.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace game::worldmap {

class StarRateView : public platform::Behaviour {
    HF_TYPE_BODY(StarRateView)
public:
    platform::WeakRef<platform::GameObject> fill;
    platform::WeakRef<platform::Button> button;
    std::int32_t index = 0;

    platform::Event<std::int32_t> Clicked;

    void SetActive(bool filled) {
        if (platform::GameObject* image = fill.Get()) image->SetActive(filled);
    }
    bool Filled() const { return fill.Get() && fill.Get()->ActiveSelf(); }
    void Click() { Clicked.Invoke(index); }

    void OnEnable() override {
        if (platform::Button* tap = button.Get()) tap->onClick.AddListener({this, &StarRateView::Click});
    }
    void OnDisable() override {
        if (platform::Button* tap = button.Get()) tap->onClick.RemoveListener({this, &StarRateView::Click});
    }
};
HF_TYPE(StarRateView, "Scripts.Map.RatePopupController.StarRateView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(StarRateView, fill, button, index)

}  // namespace game::worldmap
