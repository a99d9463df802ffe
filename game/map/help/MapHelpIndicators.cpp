#include "game/map/help/MapHelpIndicators.h"

#include <string>

#include "game/core/prefs/PrefsX.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"

namespace game {

const std::array<std::string_view, MapHelpIndicators::kAnchors> MapHelpIndicators::kAnchorNames = {
    "HomeHelpIndicator",           "VENDORHelpIndicator",  "Plane crashHelpIndicator", "Car accidentHelpIndicator",
    "Humanitarian aidHelpIndicator", "PlayerHelpIndicator", "RaiderHelpIndicator",      "EventHelpIndicator"};
const std::array<std::string_view, MapHelpIndicators::kAnchors> MapHelpIndicators::kFocusNames = {
    "Home", "Vendor", "Plane", "Car", "Aid", "Player", "Raider", "Event"};

platform::GameObject* MapHelpIndicators::MapObject(int anchor) const {
    switch (anchor) {
    case 0: return home.Get();
    case 1: return vendor.Get();
    case 2: return planeCrash.Get();
    case 3: return carAccident.Get();
    case 4: return humanitarianAid.Get();
    case 6: return raider.Get();
    case 7: return event.Get();
    default: return nullptr;
    }
}

void MapHelpIndicators::Start() {
    screenWidth_ = platform::Screen::width();
    slide_.moving = false;
    for (int i = 0; i < kAnchors; ++i) {
        platform::GameObject* anchor = platform::GameObject::Find(kAnchorNames[i]);
        anchors_[i] = anchor;
        if (!anchor) continue;
        anchorImages_[i] = anchor->GetComponent<platform::Image>();
        // Home has its own arrow, the player another; the rest share one.
        const std::size_t kind = i == 0 ? 0 : i == kPlayer ? 2 : 1;
        platform::GameObject* original = kind < templates.size() ? templates[kind].Get() : nullptr;
        if (!original) continue;
        platform::GameObject& arrow =
            platform::Instantiate(*original, original->GetTransform().Position(), platform::Quaternion::Identity());
        arrow.GetTransform().SetParent(&anchor->GetTransform(), false);
        arrow.GetTransform().SetLocalPosition({0, -10, 0});
        arrow.GetTransform().SetLocalScale({1, 1, 1});
        arrows_[i] = &arrow;
        arrowImages_[i] = arrow.GetComponent<platform::Image>();
        if (auto* button = arrow.GetComponent<platform::Button>()) {
            const std::string name(kFocusNames[i]);
            platform::WeakRef<MapHelpIndicators> self(this);
            button->onClick.AddListener(std::function<void()>([self, name] {
                if (MapHelpIndicators* alive = self.Get()) alive->Focus(name);
            }));
        }
    }
    if (platform::GameObject* picture = playerPicture.Get()) playerImage_ = picture->GetComponent<platform::Image>();
}

void MapHelpIndicators::Update() {
    for (int i = 0; i < kAnchors; ++i) {
        platform::Image* anchorImage = anchorImages_[i].Get();
        platform::Image* arrowImage = arrowImages_[i].Get();
        const bool pictured = anchorImage && anchorImage->sprite;
        if (anchorImage) anchorImage->SetEnabled(pictured);
        if (arrowImage) arrowImage->SetEnabled(pictured);
        if (pictured)
            if (platform::GameObject* arrow = arrows_[i].Get())
                arrow->GetTransform().SetRotation(
                    platform::Quaternion::Euler(0, 0, -anchorImage->GetTransform().Rotation().z));
    }
    if (platform::Image* picture = playerImage_.Get()) {
        platform::Image* playerAnchor = anchorImages_[kPlayer].Get();
        picture->SetEnabled(!(playerAnchor && playerAnchor->sprite));
    }
    if (platform::GameObject* mover = indicatorMover.Get())
        if (platform::GameObject* tagged = platform::GameObject::FindWithTag("Indicator"))
            mover->GetTransform().SetPosition(tagged->GetTransform().Position());
    for (int i = 0; i < kAnchors; ++i) {
        if (i == kPlayer) continue;
        platform::GameObject* anchor = anchors_[i].Get();
        platform::GameObject* object = MapObject(i);
        if (anchor) anchor->SetActive(object && object->ActiveInHierarchy());
    }
    slide_.Step(mapContent.Get(), platform::Time::deltaTime());
}

void MapHelpIndicators::Focus(std::string_view name) {
    if (name == "Player") {
        slide_.Start(PrefsX::GetVector3("localPosition"));
        return;
    }
    for (int i = 0; i < kAnchors; ++i) {
        if (i == kPlayer || kFocusNames[i] != name) continue;
        platform::Vector3 to = slide_.target;
        if (platform::GameObject* object = MapObject(i)) {
            auto* rect = object->GetComponent<platform::RectTransform>();
            const platform::Vector3 at =
                rect ? platform::Vector3(rect->AnchoredPosition()) : object->GetTransform().LocalPosition();
            to = {at.x, at.y, 0};
        }
        slide_.Start(to);
        return;
    }
    // An unknown name slides again to the last target.
    slide_.Start(slide_.target);
}

} // namespace game
