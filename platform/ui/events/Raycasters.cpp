/*
 * Turns a pointer position into hit records for UI graphics and for physics colliders. Both
 * raycasters append to the caller's list and neither clear nor sort it, so results of several
 * raycasters can gather in one list. The graphic one walks the whole root canvas to number the
 * drawing order but reports only graphics of its own canvas. The physics one casts a single ray
 * and adds at most one record.
 */
#include "platform/ui/events/Raycasters.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/detail/Lookup.h"

namespace platform {

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    const Canvas* canvas = detail::ComponentOf<Canvas>(*this);
    if (!canvas || !canvas->Enabled()) return;
    const Camera* camera = canvas->EventCamera();
    const Canvas& root = canvas->RootCanvas();
    const int sortingOrder = canvas->SortingCanvas().sortingOrder;
    // Drawing order over the whole root canvas, so that nested canvases that sort
    // with their parent interleave with it. The walk carries the nearest enabled
    // canvas down with it, which is what each graphic's GetCanvas would climb to.
    auto enabledCanvas = [](const GameObject& go) -> const Canvas* {
        const Canvas* own = detail::ComponentOf<Canvas>(go);
        return own && own->Enabled() ? own : nullptr;
    };
    // Seeds the walk with the nearest enabled canvas above the root, so graphics under a root
    // whose own canvas is disabled still get the canvas a climb would find. It stays null when
    // there is none.
    const Canvas* aboveRoot = nullptr;
    for (const Transform* t = root.GetTransform().Parent(); t && !aboveRoot; t = t->Parent())
        aboveRoot = enabledCanvas(t->GetGameObject());
    const TypeInfo& graphicType = TypeOf<Graphic>();
    int depth = 0;
    struct Pending {
        const Transform* transform;
        const Canvas* above;
    };
    std::vector<Pending> stack{{&root.GetTransform(), aboveRoot}};
    while (!stack.empty()) {
        const auto [t, above] = stack.back();
        stack.pop_back();
        const GameObject& go = t->GetGameObject();
        // Skipping here also drops the subtree, because the children are pushed only at the end of
        // the step.
        if (!go.ActiveInHierarchy()) continue;
        const Canvas* nearest = enabledCanvas(go);
        if (!nearest) nearest = above;
        for (std::size_t i = 0; detail::ComponentOf<Graphic>(go) && i < go.ComponentCount(); ++i) {
            const Component& component = go.ComponentAt(i);
            if (!component.Type() || !component.Type()->IsAssignableTo(graphicType)) continue;
            const auto* graphic = static_cast<const Graphic*>(&component);
            // Counted before the filters, so every raycaster under this root gives a graphic the
            // same number. With A and C on the root canvas and B on a nested one between them, the
            // root's raycaster reports 1 and 3 and the nested one 2, which keeps their hits
            // comparable.
            ++depth;
            if (!graphic->raycastTarget || nearest != canvas || !graphic->IsRaycastCandidate()) continue;
            if (!graphic->Raycast(eventData.position, camera)) continue;
            RaycastResult hit;
            hit.gameObject = WeakRef<GameObject>(&graphic->GetGameObject());
            hit.source = RaycastSource::Graphic;
            hit.depth = depth;
            hit.sortingOrder = sortingOrder;
            hit.overlay = camera == nullptr;
            hit.cameraDepth = camera ? camera->depth : 0.0f;
            hit.screenPosition = eventData.position;
            // If the point cannot be projected onto the rectangle, the hit is still reported, with
            // worldPosition and distance left at their defaults.
            if (camera) {
                Vector3 world;
                if (RectTransformUtility::ScreenPointToWorldPointInRectangle(*graphic->GetRectTransform(), eventData.position,
                                                                            camera, world)) {
                    hit.worldPosition = world;
                    hit.distance = Vector3::Distance(camera->GetTransform().Position(), world);
                }
            } else {
                // Without a camera the screen point itself serves as the world position, at z 0.
                hit.worldPosition = Vector3(eventData.position.x, eventData.position.y, 0);
            }
            results.push_back(hit);
        }
        const auto& children = t->Children();
        // Pushed in reverse so that the first child is popped first; this gives pre-order, in
        // which later siblings get higher depths.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, nearest});
    }
}

// A disabled camera on the object is passed over for the main one. The result can be null, and
// Raycast then reports nothing.
Camera* PhysicsRaycaster::EventCamera() const {
    if (Camera* own = GetComponent<Camera>(); own && own->Enabled()) return own;
    return Camera::main();
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Camera* camera = EventCamera();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Vector3(eventData.position.x, eventData.position.y, 0));
    RaycastHit hit;
    // The reach is the distance between the clip planes: near 0.5 and far 100 give a ray 99.5
    // long.
    if (!Physics::Raycast(ray.Origin(), ray.Direction(), &hit, camera->farClipPlane - camera->nearClipPlane, eventMask))
        return;
    if (!hit.collider) return;
    RaycastResult result;
    result.gameObject = WeakRef<GameObject>(&hit.collider->GetGameObject());
    result.source = RaycastSource::Physics;
    result.distance = hit.distance;
    result.worldPosition = hit.point;
    result.screenPosition = eventData.position;
    results.push_back(result);
}

}  // namespace platform
