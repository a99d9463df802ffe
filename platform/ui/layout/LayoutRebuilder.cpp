/*
 * Runs layout over transform subtrees, one axis at a time: Calculate climbs from the leaves so
 * that sizes are known, then SetLayout descends from the top and hands out room. RunLayoutPhase
 * leaves the canvases to the current UiSystem, or walks the root canvases itself when there is
 * none. Both ways of rebuilding a branch end in ForceRebuildLayoutImmediate, and the walks share
 * the role cache behind RolesOf.
 */
#include "platform/ui/layout/LayoutRebuilder.h"

#include <typeinfo>
#include <unordered_map>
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
// Which layout roles a component's class plays. A class's answer never
// changes, and most components play none, so the walks below, which meet every
// component of every canvas each frame, cast only those that play one.
struct LayoutRoles {
    bool element = false;
    bool controller = false;
    bool selfController = false;
};

const LayoutRoles& RolesOf(const Component& c) {
    // One cache serves all callers without a lock, so calls must not overlap on different threads.
    // References handed out stay valid as it grows, because an unordered_map does not move its
    // elements on a rehash.
    static std::unordered_map<const std::type_info*, LayoutRoles> known;
    const std::type_info* type = &typeid(c);
    auto it = known.find(type);
    if (it == known.end()) {
        LayoutRoles roles;
        roles.element = dynamic_cast<const ILayoutElement*>(&c) != nullptr;
        roles.controller = dynamic_cast<const ILayoutController*>(&c) != nullptr;
        roles.selfController = dynamic_cast<const ILayoutSelfController*>(&c) != nullptr;
        it = known.emplace(type, roles).first;
    }
    return it->second;
}

void Calculate(const Transform& t, int axis) {
    const GameObject& go = t.GetGameObject();
    if (!go.ActiveInHierarchy()) return;
    // Children go first because a group's own totals are built from the sizes its children report.
    for (const Transform* child : t.Children()) Calculate(*child, axis);
    for (std::size_t i = 0; i < go.ComponentCount(); ++i) {
        Component* c = &go.ComponentAt(i);
        if (!RolesOf(*c).element) continue;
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
    const GameObject& go = t.GetGameObject();
    if (!go.ActiveInHierarchy()) return;
    bool any = false;
    for (std::size_t i = 0; i < go.ComponentCount() && !any; ++i) any = RolesOf(go.ComponentAt(i)).controller;
    if (any) {
        // A copy: a controller may add or remove components. Only those that
        // play a role are cast.
        const auto components = go.Components();
        // Self controllers settle the object's own size first, so that a group on the same object
        // divides the final room among its children.
        for (Component* c : components)
            if (RolesOf(*c).selfController && ExecuteEvents::Accepts(*c))
                Control(*dynamic_cast<ILayoutSelfController*>(c), axis);
        for (Component* c : components) {
            const LayoutRoles& roles = RolesOf(*c);
            if (roles.controller && !roles.selfController && ExecuteEvents::Accepts(*c))
                Control(*dynamic_cast<ILayoutController*>(c), axis);
        }
    }
    // Descending last lets each child's controllers work with the size its parent has just given
    // it.
    for (const Transform* child : t.Children()) SetLayout(*child, axis);
}

}  // namespace

bool ControlsLayout(const GameObject& go) {
    for (std::size_t i = 0; i < go.ComponentCount(); ++i) {
        Component& c = go.ComponentAt(i);
        if (RolesOf(c).controller && ExecuteEvents::Accepts(c)) return true;
    }
    return false;
}

void RebuildBranches(const Transform& t) {
    if (!t.GetGameObject().ActiveInHierarchy()) return;
    if (ControlsLayout(t.GetGameObject())) {
        // A controller on an object without a rect transform does not end the search; the walk
        // goes on to the children.
        if (auto* rect = detail::ComponentOf<RectTransform>(t.GetGameObject())) {
            ForceRebuildLayoutImmediate(*rect);
            // The rebuild has covered the whole subtree, nested controllers included, so going
            // deeper would lay them out twice.
            return;
        }
    }
    for (const Transform* child : t.Children()) RebuildBranches(*child);
}

void ForceRebuildLayoutImmediate(RectTransform& root) {
    const Transform& t = root.GetTransform();
    // Horizontal layout is finished before vertical input starts, so a height may depend on a
    // width just set, as with wrapped text.
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(t, axis);
        SetLayout(t, axis);
    }
    root.SyncTree();
}

void MarkLayoutForRebuild(RectTransform& rect) {
    // With no current UiSystem the request is dropped.
    if (UiSystem* system = UiSystem::Current()) system->MarkForRebuild(rect);
}

void RunLayoutPhase(Engine& engine) {
    (void)engine;
    UiSystem* system = UiSystem::Current();
    if (system) {
        system->LayCanvasesOut();
        for (RectTransform* rect : system->TakeMarked()) ForceRebuildLayoutImmediate(*rect);
        return;
    }
    for (Canvas* canvas : detail::AllRegistered<Canvas>()) {
        // Nested canvases are skipped here because the walk from their root canvas reaches them.
        if (!canvas->Enabled() || canvas->IsDestroyFlagged() || !canvas->IsRootCanvas()) continue;
        RebuildBranches(canvas->GetTransform());
        // Syncs the whole canvas, as RebuildBranches syncs only the branches that have a
        // controller.
        if (auto* rect = detail::ComponentOf<RectTransform>(*canvas)) rect->SyncTree();
    }
}

}  // namespace platform::LayoutRebuilder
