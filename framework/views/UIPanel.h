#pragma once
// A view of a UI tree. It shows and hides its target object (its own object
// when the target is missing); binding sets the container above it.

#include "framework/views/UIView.h"
#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace framework {

class UIContainer;

class UIPanel : public UIView {
    HF_TYPE_BODY(UIPanel)
public:
    // The shown object: it and all its parents are active.
    bool IsActive() const override;
    UIContainer* Parent() const { return parent_.Get(); }

    void Enable() { SetActive(true); }
    void Disable() { SetActive(false); }
    // Authoring reset: the target becomes the panel's own object.
    virtual void Reset();

    platform::WeakRef<platform::GameObject> targetObject;

protected:
    friend class UIManager;
    void SetActiveInternal(bool state) override;
    void Initialize() override {}

private:
    platform::GameObject& Target() const;

    platform::WeakRef<UIContainer> parent_;
};
HF_TYPE(UIPanel, "Architecture.Core.View.UIPanel", HF_BASES(UIView), .module = "Framework")
HF_RECORD(UIPanel, targetObject)

} // namespace framework
