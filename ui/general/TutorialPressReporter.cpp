/*
 * Takes its key from a marker on the same object at Awake, then turns each pointer-down into one
 * bus event.
 */
#include "ui/general/TutorialPressReporter.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "platform/engine/GameObject.h"
#include "ui/events/UiEventRecords.h"
#include "ui/general/TutorialTargetMarker.h"

namespace game::general {

void TutorialPressReporter::Awake() {
    // Without a marker the key keeps its earlier value.
    if (auto* marker = GetGameObject().GetComponent<TutorialTargetMarker>()) key = marker->Key();
}

void TutorialPressReporter::OnPointerDown(platform::PointerEventData& /*eventData*/) {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    // With no core or event manager, the press is dropped silently.
    if (framework::EventManager* bus = core ? core->GetEventManager() : nullptr)
        bus->Publish(events::TriggerPair(kTriggerName, key));
}

}  // namespace game::general
