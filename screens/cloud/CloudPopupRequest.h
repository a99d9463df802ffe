#pragma once
// What a cloud popup shows and what its buttons do. The views hold their
// requests as scene settings and add their own listeners to the two events at
// initialisation; a popup shown with a request keeps a reference to it, so its
// buttons reach the same listeners.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/ui/SceneEvent.h"

namespace ui {

enum class CloudPopupType : std::int32_t { Message = 0, Warning = 1 };

struct CloudPopupRequest {
    std::string Title;
    std::string Message;
    std::string ConfirmText;
    std::string CancelText;
    // Warning shows the popup's warning objects.
    CloudPopupType Type = CloudPopupType::Message;
    platform::SceneEvent<> OnCancel;
    platform::SceneEvent<> OnConfirm;
};
HF_RECORD(CloudPopupRequest, Title, Message, ConfirmText, CancelText, Type, OnCancel, OnConfirm)

} // namespace ui
