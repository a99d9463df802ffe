/*
 * Keeps the chosen index and its caption in step, and opens the options as a temporary list copied
 * from a template. Show builds a full-screen blocker and the list, then connects their callbacks:
 * an item leads to Choose, which sets the value and hides the list, while the blocker only hides
 * it. Both objects are held by weak references, which Show fills and Close clears. The callbacks
 * also hold the dropdown weakly, so they can tell when it has gone.
 */
#include "platform/ui/widgets/Dropdown.h"

#include <algorithm>
#include <functional>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/events/Raycasters.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"

namespace platform {

namespace {

// The list and its blocker sort above every ordinary canvas.
constexpr int kListSortingOrder = 30000;

// Finds the copy's counterpart of an object in the original. An original that was not part of the
// copied tree gives null, as does a counterpart of another type.
template <class T>
T* Copied(const ObjectRemap& remap, const T* original) {
    auto it = remap.find(original);
    return it == remap.end() ? nullptr : dynamic_cast<T*>(it->second);
}

// The toggle at or above label, up to (not past) top.
Toggle* ItemToggle(const Text& label, const Transform& top) {
    for (const Transform* t = &label.GetTransform(); t; t = t->Parent()) {
        if (auto* toggle = t->GetGameObject().GetComponent<Toggle>()) return toggle;
        if (t == &top) break;
    }
    return nullptr;
}

}  // namespace

void Dropdown::Set(int input, bool notify) {
    const int last = static_cast<int>(options.size()) - 1;
    // With three options, 7 becomes 2 and -1 becomes 0. With none, last is -1, and the inner max
    // keeps the upper bound at 0, since std::clamp needs its bounds in order.
    const int next = std::clamp(input, 0, std::max(last, 0));
    // Setting the current value again neither refreshes the caption nor notifies.
    if (next == value) return;
    // Stored before the event is raised, so listeners that read value see the new one.
    value = next;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(next);
}

void Dropdown::RefreshShownValue() {
    // An index outside the options shows an empty caption and no image.
    const DropdownOption* shown =
        value >= 0 && value < static_cast<int>(options.size()) ? &options[static_cast<std::size_t>(value)] : nullptr;
    if (Text* caption = captionText.Get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = captionImage.Get()) {
        image->sprite = shown ? shown->image : nullptr;
        image->SetEnabled(image->sprite != nullptr);
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back({text, nullptr});
    // The value stays as it was, but the caption may change: index 0 of an empty list has no text
    // until an option arrives.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& added) {
    options.insert(options.end(), added.begin(), added.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Written directly rather than through Set, so clearing raises no onValueChanged.
    value = 0;
    RefreshShownValue();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, so it has to be removed explicitly when the
    // dropdown is disabled. The selection is not taken back, as the dropdown is going out of use.
    Close(false);
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

void Dropdown::Choose(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::Show() {
    // An open list stops here, so a second click or submit does not build another.
    if (IsExpanded() || !IsActive() || !IsInteractable()) return;
    RectTransform* shape = listTemplate.Get();
    const Text* label = itemText.Get();
    Toggle* item = label && shape ? ItemToggle(*label, shape->GetTransform()) : nullptr;
    if (!shape || !item) {
        Log::Error("[Dropdown] '" + GetGameObject().Name() +
                       "' cannot open: it needs a list template holding an item toggle with the item text",
                   this);
        return;
    }
    const Canvas* own = GetComponentInParent<Canvas>();
    if (!own) return;
    const WeakRef<Dropdown> self(this);

    // Under the list, over the rest of the screen: a click there closes the list.
    GameObject& blocker = GameObject::Create("Blocker");
    blocker.GetTransform().SetParent(const_cast<Transform*>(&own->RootCanvas().GetTransform()), false);
    auto& blockerRect = blocker.AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta stretch the blocker over the whole root
    // canvas.
    blockerRect.anchorMin = Vector2::Zero();
    blockerRect.anchorMax = Vector2::One();
    blockerRect.sizeDelta = Vector2::Zero();
    auto& blockerCanvas = blocker.AddComponent<Canvas>();
    blockerCanvas.overrideSorting = true;
    // One below the list (29999 against 30000), so the list's items get their clicks first and the
    // blocker takes those beside them.
    blockerCanvas.sortingOrder = kListSortingOrder - 1;
    blocker.AddComponent<GraphicRaycaster>();
    // Invisible, yet still a graphic that the raycaster can hit.
    blocker.AddComponent<Image>().color = Color::Clear();
    auto& close = blocker.AddComponent<Button>();
    close.transition = Transition::None;
    // Keeps keyboard or gamepad navigation from landing on the blocker.
    close.navigation.mode = Navigation::Mode::None;
    const WeakRef<GameObject> blockerRef(&blocker);
    close.onClick.AddListener(std::function<void()>([self, blockerRef] {
        // If the dropdown has been destroyed, nobody else would remove the blocker, so it destroys
        // itself.
        if (Dropdown* dropdown = self.Get()) dropdown->Hide();
        else if (GameObject* left = blockerRef.Get()) Destroy(*left);
    }));
    blocker_ = blockerRef;

    // The list: a copy of the template beside it, with one item per option.
    ObjectRemap remap;
    GameObject& list =
        detail::InstantiateObject(shape->GetGameObject(), shape->GetTransform().Parent(), false, nullptr, nullptr, remap);
    list.SetName("Dropdown List");
    auto& listCanvas = list.AddComponent<Canvas>();
    listCanvas.overrideSorting = true;
    listCanvas.sortingOrder = kListSortingOrder;
    list.AddComponent<GraphicRaycaster>();
    list_ = WeakRef<GameObject>(&list);

    Toggle* prototype = Copied(remap, item);
    auto* prototypeRect = prototype ? prototype->GetComponent<RectTransform>() : nullptr;
    if (!prototypeRect) return;
    GameObject& prototypeObject = prototype->GetGameObject();
    // One item's height is both the distance between rows and what the holder gains for each row
    // after the first: five options of height 20 add 80.
    const float step = prototypeRect->rect().height;
    const Vector2 first = prototypeRect->anchoredPosition;
    struct Row {
        Toggle* toggle;
        Text* text;
        Image* image;
    };
    // The copied item itself serves as row 0, and the loop clones it for the rest. Rows are filled
    // in only afterwards, so every clone starts from the untouched item.
    std::vector<Row> rows{{prototype, Copied(remap, label), Copied(remap, itemImage.Get())}};
    for (std::size_t i = 1; i < options.size(); ++i) {
        ObjectRemap rowRemap;
        detail::InstantiateObject(prototypeObject, prototypeObject.GetTransform().Parent(), false, nullptr, nullptr,
                                  rowRemap);
        // This remap is keyed by the prototype's own parts, so the lookups start from row 0 and
        // not from the template.
        rows.push_back({Copied(rowRemap, prototype), Copied(rowRemap, rows[0].text), Copied(rowRemap, rows[0].image)});
    }
    // With no options the prototype is still there as a row, so it is hidden.
    if (options.empty()) prototypeObject.SetActive(false);
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Row& row = rows[i];
        const int index = static_cast<int>(i);
        const DropdownOption& option = options[i];
        row.toggle->GetGameObject().SetName("Item " + std::to_string(i) + ": " + option.text);
        row.toggle->GetGameObject().SetActive(true);
        // Rows run downwards, so y falls: with first.y at -10 and a step of 20, row 2 sits at -50.
        if (auto* rect = row.toggle->GetComponent<RectTransform>())
            rect->anchoredPosition = {first.x, first.y - step * static_cast<float>(i)};
        if (row.text) row.text->SetText(option.text);
        if (row.image) {
            row.image->sprite = option.image;
            row.image->SetEnabled(option.image != nullptr);
        }
        // Marks the current item without an event, so opening the list does not count as choosing.
        row.toggle->SetIsOnWithoutNotify(index == value);
        // The new state is ignored on purpose of the flow: switching the current item off also
        // lands in Choose, which keeps the value and closes the list. The index is captured by
        // value, as the loop variable is gone by then.
        row.toggle->onValueChanged.AddListener(std::function<void(bool)>([self, index](bool) {
            if (Dropdown* dropdown = self.Get()) dropdown->Choose(index);
        }));
    }
    // The items' holder grows downwards to take them all.
    if (auto* holder = prototypeRect->ParentRect(); holder && options.size() > 1)
        holder->sizeDelta.y += step * static_cast<float>(options.size() - 1);
    // Activated last, so a copy of an inactive template appears only once its rows are filled.
    list.SetActive(true);
    // The clamp keeps the row index valid when value lies outside the options: 5 with three
    // options selects row 2.
    if (!options.empty()) rows[static_cast<std::size_t>(std::clamp(value, 0, static_cast<int>(options.size()) - 1))].toggle->Select();
}

void Dropdown::Hide() {
    Close(true);
}

void Dropdown::Close(bool reselect) {
    // Either object may already be gone, in which case its weak reference gives null and is passed
    // over.
    if (GameObject* list = list_.Get()) Destroy(*list);
    if (GameObject* blocker = blocker_.Get()) Destroy(*blocker);
    // Clearing both references leaves a repeated Close with nothing to destroy.
    list_ = nullptr;
    blocker_ = nullptr;
    // The selection comes back from the list to the dropdown.
    if (reselect && IsActive()) Select();
}

}  // namespace platform
