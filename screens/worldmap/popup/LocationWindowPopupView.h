#pragma once
// The body of the location popup: name, picture and grove marker; shown and
// hidden with the animator's "IsOpened" parameter. The close button hides it.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class Button;
class GameObject;
class Image;
class Localize;
class Sprite;
}  // namespace platform

namespace game::worldmap {

class LocationWindowPopupView : public platform::Behaviour {
    HF_TYPE_BODY(LocationWindowPopupView)
public:
    platform::WeakRef<platform::GameObject> root;
    platform::WeakRef<platform::Localize> nameLabel;
    platform::WeakRef<platform::Image> picture;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Animator> animator;
    platform::WeakRef<platform::GameObject> groveMarker;

    void SetActive(bool isActive);
    // isActive is not read (kept for the callers' form).
    void Initialize(const std::string& keyName, platform::Sprite* sprite, bool isActive, bool isActiveGrove);
    bool IsOpen() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Close() { SetActive(false); }
};
HF_TYPE(LocationWindowPopupView, "Scripts.Map.MVC.View.LocationWindowPopupView", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(LocationWindowPopupView, root, nameLabel, picture, closeButton, animator, groveMarker)

}  // namespace game::worldmap
