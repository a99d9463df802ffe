#pragma once
// The one tip panel of a screen and which tip it shows. A tip is known by an
// id (the localised name, or the name key): Hide takes down only the tip of
// that id, so another element's release leaves the shown tip alone.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/tips/TipPlace.h"

namespace game::inventory {

class TipView;

class TipPlacementUIController : public platform::Behaviour {
    HF_TYPE_BODY(TipPlacementUIController)
public:
    // Scene settings: seconds a press lasts before its tip shows, and the panel.
    float holdTime = 0.35f;
    platform::WeakRef<TipView> view;

    float HoldTime() const { return holdTime; }
    const std::string& CurrentId() const { return currentId_; }

    // Texts already translated; the id is the name.
    void Show(const std::string& name, const std::string& description, const TipPlace& place);
    // Keys translated, an untranslated key shown as itself; the id is the name key.
    void ShowLocalized(const std::string& nameKey, const std::string& descriptionKey, const TipPlace& place);
    void Hide(const std::string& id);

private:
    void Present(const std::string& name, const std::string& description, const TipPlace& place);
    std::string currentId_;
};
HF_TYPE(TipPlacementUIController, "Survival.UI.Tips.TipPlacementUIController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(TipPlacementUIController, holdTime, view)

} // namespace game::inventory
