#pragma once
// Tells the sibling handlers among its active descendants whenever the set of
// its object's children changes. FirstSiblingImageComponent is one: its image
// shows one sprite in the first place and another elsewhere.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform

namespace game::visuals {

class ISiblingHandler {
public:
    virtual ~ISiblingHandler() = default;
    virtual void OnSiblingsChanged() = 0;
};
HF_TYPE(ISiblingHandler, "Tessary.UI.ISiblingHandler", HF_NO_BASES)

class SiblingUIController : public platform::Behaviour {
    HF_TYPE_BODY(SiblingUIController)
public:
    void OnTransformChildrenChanged() override;

private:
    // Refilled on every change.
    std::vector<ISiblingHandler*> handlers_;
};
HF_TYPE(SiblingUIController, "Tessary.UI.SiblingUIController", HF_BASES(platform::Behaviour), .module = "Game")

class FirstSiblingImageComponent : public platform::Behaviour, public ISiblingHandler {
    HF_TYPE_BODY(FirstSiblingImageComponent)
public:
    void OnSiblingsChanged() override;

    platform::WeakRef<platform::Image> image;
    platform::Sprite* firstSprite = nullptr;
    platform::Sprite* otherSprite = nullptr;
};
HF_TYPE(FirstSiblingImageComponent, "Tessary.UI.FirstSiblingImageComponent",
        HF_BASES(platform::Behaviour, ISiblingHandler), .module = "Game")
HF_RECORD(FirstSiblingImageComponent, image, firstSprite, otherSprite)

}  // namespace game::visuals
