#include "game/player/hud/DateUpdater.h"

#include "platform/engine/GameObject.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/widgets/Text.h"
#include "services/time/TimeService.h"

namespace game {

namespace {

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

} // namespace

std::string DateUpdater::Fill(const std::string& format, const platform::DateTime& now) {
    std::string text = format;
    ReplaceAll(text, "{0}", now.ToString("T"));
    ReplaceAll(text, "{1}", now.ToString("D"));
    return text;
}

void DateUpdater::OnEnable() {
    text_ = GetComponent<platform::Text>();
    routine_ = StartRoutine(UpdateRoutine());
}

void DateUpdater::OnDisable() {
    if (routine_.IsRunning()) StopRoutine(routine_);
}

platform::Routine DateUpdater::UpdateRoutine() {
    const platform::WeakRef<DateUpdater> self(this);
    if (platform::Text* label = text_.Get(); label && !haveTemplate_) {
        template_ = label->GetText();
        haveTemplate_ = true;
    }
    while (self.Get()) {
        if (platform::Text* label = text_.Get(); label && haveTemplate_)
            label->SetText(Fill(template_, services::TimeService::UtcNow()));
        co_await platform::WaitRealtime(kInterval);
    }
}

} // namespace game
