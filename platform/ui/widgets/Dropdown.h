#pragma once
// A choice of one option from a list. The caption shows the chosen option's
// text (and image); a click or a submit opens the list, built from the
// inactive listTemplate: a copy of it is shown beside the template, with one
// copy of its item (the toggle holding itemText) per option, stacked
// downwards, the chosen one on. Choosing an item sets the value and closes
// the list; a click outside it (on a blocker under the list, over the rest of
// the screen) or a cancel closes it unchanged. onValueChanged fires only when
// the value changes.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/SceneEvent.h"
#include "platform/ui/widgets/Selectable.h"

namespace platform {

class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;

struct DropdownOption {
    std::string text;
    Sprite* image = nullptr;
};

HF_RECORD(DropdownOption, text, image)

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
    HF_TYPE_BODY(Dropdown)
public:
    WeakRef<RectTransform> listTemplate;
    WeakRef<Text> captionText;
    WeakRef<Image> captionImage;
    WeakRef<Text> itemText;
    WeakRef<Image> itemImage;
    std::vector<DropdownOption> options;
    SceneEvent<int> onValueChanged;

    // The chosen option's index (0 when there are none).
    int Value() const { return value; }
    // Clamped to the options; notifies only on a change.
    void SetValue(int input) { Set(input, true); }
    void SetValueWithoutNotify(int input) { Set(input, false); }
    // Writes the chosen option into the caption.
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<DropdownOption>& added);
    void ClearOptions();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The shown list (null while closed).
    GameObject* List() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    HF_RECORD_FRIEND(Dropdown)
    void Set(int input, bool notify);
    void Choose(int index);
    void Close(bool reselect);

    int value = 0;
    WeakRef<GameObject> list_;
    WeakRef<GameObject> blocker_;
};

HF_TYPE(Dropdown, "Platform.UI.Dropdown", HF_BASES(Selectable), .module = "Platform")
HF_RECORD_DERIVED(Dropdown, Selectable, listTemplate, captionText, captionImage, itemText, itemImage, options, value,
                  onValueChanged)

}  // namespace platform
