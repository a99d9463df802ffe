#pragma once
// A headless engine with a screen-space canvas (1920 x 1080, scale 1), an
// event system, helpers that build rects and images in a line, and a probe
// that records the pointer events it receives.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputScript.h"
#include "tests/platform/ui/PointerGesture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/events/Raycasters.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

// Writes "<label>.<Event>" for each pointer event.
class PointerProbe : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
    HF_TYPE_BODY(PointerProbe)
public:
    CallRecord* record = nullptr;
    std::string label;
    void OnPointerEnter(PointerEventData&) override { Write("Enter"); }
    void OnPointerExit(PointerEventData&) override { Write("Exit"); }
    void OnPointerDown(PointerEventData&) override { Write("Down"); }
    void OnPointerUp(PointerEventData&) override { Write("Up"); }
    void OnPointerClick(PointerEventData&) override { Write("Click"); }

private:
    void Write(const char* what) {
        if (record) record->Add(label + "." + what);
    }
};
HF_TYPE(PointerProbe, "Tests.UI.PointerProbe", HF_BASES(Behaviour))

// Writes "<label>.BeginDrag", ".Drag", ".EndDrag" and ".Drop".
class DragProbe : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IDropHandler {
    HF_TYPE_BODY(DragProbe)
public:
    CallRecord* record = nullptr;
    std::string label;
    void OnBeginDrag(PointerEventData&) override { Write("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Write("Drag"); }
    void OnEndDrag(PointerEventData&) override { Write("EndDrag"); }
    void OnDrop(PointerEventData&) override { Write("Drop"); }

private:
    void Write(const char* what) {
        if (record) record->Add(label + "." + what);
    }
};
HF_TYPE(DragProbe, "Tests.UI.DragProbe", HF_BASES(Behaviour))

class UiTestWorld : public TestWorld {
protected:
    UiTestWorld() {
        canvasObject = &GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = &canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
    }

    // A rect under parent (the canvas when null), anchored at the given point
    // with its pivot in the middle.
    RectTransform& MakeRect(const std::string& name, Vector2 position, Vector2 size, Transform* parent = nullptr,
                            Vector2 anchor = Vector2(0.5f, 0.5f)) {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetParent(parent ? parent : &canvasObject->GetTransform(), false);
        auto& rect = go.AddComponent<RectTransform>();
        rect.anchorMin = anchor;
        rect.anchorMax = anchor;
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return rect;
    }

    // An image whose rect is centred on screen point centre (the canvas is the
    // screen, so anchoring at the bottom left makes screen and anchored
    // positions agree).
    Image& MakeImage(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
        RectTransform& rect = MakeRect(name, centre, size, parent, Vector2::Zero());
        return rect.GetGameObject().AddComponent<Image>();
    }

    PointerProbe& Probe(GameObject& go, const std::string& label) {
        auto& probe = go.AddComponent<PointerProbe>();
        probe.record = &record;
        probe.label = label;
        return probe;
    }

    DragProbe& Dragger(GameObject& go, const std::string& label) {
        auto& probe = go.AddComponent<DragProbe>();
        probe.record = &record;
        probe.label = label;
        return probe;
    }

    // Press at from, move to each point a frame apart, release at the last.
    void Gesture(Vector2 from, std::initializer_list<Vector2> moves) { Step(PlayPointerGesture(from, moves) + 1); }
    void Click(Vector2 at) { Gesture(at, {}); }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace platform::testing
