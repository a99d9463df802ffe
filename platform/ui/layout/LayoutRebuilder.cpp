#include "platform/ui/layout/LayoutRebuilder.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/layout/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/detail/Lookup.h"

namespace platform::LayoutRebuilder {

namespace {
void Calculate(const Transform& t, int axis) {
    if (!t.GetGameObject().ActiveInHierarchy()) return;
    for (const Transform* child : t.Children()) Calculate(*child, axis);
    for (Component* c : t.GetGameObject().Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(c);
        if (!element || !ExecuteEvents::Accepts(*c)) continue;
        if (axis == 0) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void Control(ILayoutController& controller, int axis) {
    if (axis == 0) {
        controller.SetLayoutHorizontal();
    } else {
        controller.SetLayoutVertical();
    }
}

void SetLayout(const Transform& t, int axis) {
    if (!t.GetGameObject().ActiveInHierarchy()) return;
    const auto components = t.GetGameObject().Components();
    for (Component* c : components)
        if (auto* self = dynamic_cast<ILayoutSelfController*>(c); self && ExecuteEvents::Accepts(*c)) Control(*self, axis);
    for (Component* c : components) {
        auto* controller = dynamic_cast<ILayoutController*>(c);
        if (controller && !dynamic_cast<ILayoutSelfController*>(c) && ExecuteEvents::Accepts(*c)) Control(*controller, axis);
    }
    for (const Transform* child : t.Children()) SetLayout(*child, axis);
}

bool HasController(const GameObject& go) {
    for (Component* c : go.Components())
        if (dynamic_cast<ILayoutController*>(c) && ExecuteEvents::Accepts(*c)) return true;
    return false;
}

// Rebuilds each branch whose top has a controller; the rest is synced only.
void RebuildBranches(const Transform& t) {
    if (!t.GetGameObject().ActiveInHierarchy()) return;
    if (HasController(t.GetGameObject())) {
        if (auto* rect = detail::ComponentOf<RectTransform>(t.GetGameObject())) {
            ForceRebuildLayoutImmediate(*rect);
            return;
        }
    }
    for (const Transform* child : t.Children()) RebuildBranches(*child);
}
}  // namespace

void ForceRebuildLayoutImmediate(RectTransform& root) {
    const Transform& t = root.GetTransform();
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(t, axis);
        SetLayout(t, axis);
    }
    root.SyncTree();
}

void MarkLayoutForRebuild(RectTransform& rect) {
    if (UiSystem* system = UiSystem::Current()) system->MarkForRebuild(rect);
}

void RunLayoutPhase(Engine& engine) {
    (void)engine;
    // Without a canvas there is nothing to lay out, and the walk over every object is skipped.
    const std::vector<Canvas*> canvases = Canvas::ExistingCount() > 0 ? detail::AllOfType<Canvas>() : std::vector<Canvas*>();
    for (Canvas* canvas : canvases) {
        if (!canvas->Enabled() || canvas->IsDestroyFlagged() || !canvas->IsRootCanvas()) continue;
        RebuildBranches(canvas->GetTransform());
        if (auto* rect = detail::ComponentOf<RectTransform>(*canvas)) rect->SyncTree();
    }
    if (UiSystem* system = UiSystem::Current())
        for (RectTransform* rect : system->TakeMarked()) ForceRebuildLayoutImmediate(*rect);
}

}  // namespace platform::LayoutRebuilder
