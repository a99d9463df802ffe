#pragma once
// An editable text field. Selecting it (a press, or code) focuses it; while
// focused it takes the frame's typed text, Backspace and Return. characterLimit
// counts UTF-16 code units (0 means no limit): a character that would pass it
// is refused whole, so a surrogate pair is never split, and text set by code
// is cut to the limit the same way.
//
// onValueChanged fires on each change; onEndEdit fires with the text when
// editing ends, by Return in a single-line field (also onSubmit) or by losing
// the selection.
//
// contentType IntegerNumber takes typed digits only, with one '-' allowed as
// the first character; other typed characters are dropped. Text set by code is
// taken as it is.

#include <string>
#include <string_view>

#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/SceneEvent.h"
#include "platform/ui/widgets/Selectable.h"

namespace platform {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    HF_TYPE_BODY(InputField)
public:
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    enum class ContentType { Standard = 0, IntegerNumber = 2 };

    int characterLimit = 0;
    LineType lineType = LineType::SingleLine;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    WeakRef<Text> textComponent;
    WeakRef<Graphic> placeholder;
    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onEndEdit;
    SceneEvent<std::string> onSubmit;

    const std::string& GetText() const { return text; }
    // Cut to characterLimit; notifies onValueChanged when it changes.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends editing: onEndEdit with the text.
    void DeactivateInputField();

    // Typed text as the field takes it: control characters are dropped and
    // each character is checked against the limit.
    void AppendTyped(std::string_view typed);

    void Update() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDisable() override;
    void Start() override;

private:
    HF_RECORD_FRIEND(InputField)
    void Change(std::string value, bool notify);
    std::string Limited(std::string_view value) const;
    void Backspace();
    void Submit();
    void Show() const;

    std::string text;
    bool focused_ = false;
    bool returnTaken_ = false;
};

HF_TYPE(InputField, "Platform.UI.InputField", HF_BASES(Selectable), .module = "Platform")
HF_RECORD_DERIVED(InputField, Selectable, text, characterLimit, lineType, contentType, readOnly, textComponent,
                  placeholder, onValueChanged, onEndEdit, onSubmit)

}  // namespace platform
