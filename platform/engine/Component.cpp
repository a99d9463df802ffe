#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace platform {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}
const std::string& Component::Name() const {
    return gameObject_->Name();
}
const std::string& Component::Tag() const {
    return gameObject_->Tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

}  // namespace platform
