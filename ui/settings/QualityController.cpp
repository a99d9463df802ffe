#include "ui/settings/QualityController.h"

#include <algorithm>
#include <string>

#include "framework/events/EventManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/QualitySettings.h"
#include "platform/runtime/Log.h"
#include "ui/settings/SettingsEvents.h"

namespace game::settings {
namespace {

template <class Listener>
void Remove(std::vector<Listener>& list, const Listener& listener) {
    auto found = std::find(list.begin(), list.end(), listener);
    if (found != list.end()) list.erase(found);
}

template <class Listener, class Value>
void Raise(const std::vector<Listener>& list, Value value) {
    // A copy: a listener may edit the list.
    std::vector<Listener> listeners = list;
    for (const auto& listener : listeners)
        if (listener.IsAlive()) listener(value);
}

}  // namespace

void QualityController::Initialize() {
    QualityPlayerData& data = GetModel()->Data();
    if (data.QualityLevel == -1) {
        data.QualityLevel = platform::QualitySettings::GetQualityLevel();
        // Written at once: a run without a save point before its quit would
        // otherwise write it after the quit's flush.
        GetModel()->Save();
    } else {
        // A record from a build with more levels (or an edited one) keeps to the levels there are.
        const int last = static_cast<int>(platform::QualitySettings::names().size()) - 1;
        const int clamped = std::clamp(data.QualityLevel, 0, last);
        if (clamped != data.QualityLevel) {
            platform::Log::Warning("[Quality] The stored quality level " + std::to_string(data.QualityLevel) +
                                       " is not one of the " + std::to_string(last + 1) + " levels; using " +
                                       std::to_string(clamped),
                                   this);
            data.QualityLevel = clamped;
            GetModel()->Save();
        }
        platform::QualitySettings::SetQualityLevel(data.QualityLevel, true);
    }
    ApplyFrameRate(data.IsFrameRateClamped);
}

void QualityController::Refresh() {
    const QualityPlayerData& data = GetModel()->Data();
    Raise(qualityListeners_, data.QualityLevel);
    Raise(frameRateListeners_, !data.IsFrameRateClamped);
}

void QualityController::ChangeQuality(int newQualityLevel) {
    QualityPlayerData& data = GetModel()->Data();
    SettingsGraphicChanged changed;
    changed.OldValue = std::to_string(data.QualityLevel);
    changed.NewValue = std::to_string(newQualityLevel);
    if (GetEventManager()) GetEventManager()->Publish(changed);
    platform::QualitySettings::SetQualityLevel(newQualityLevel, true);
    // The engine keeps to its levels: store the level that took effect.
    data.QualityLevel = platform::QualitySettings::GetQualityLevel();
    GetModel()->Save();
}

void QualityController::SetFrameRateClamped(bool isClamped) {
    GetModel()->Data().IsFrameRateClamped = isClamped;
    GetModel()->Save();
    ApplyFrameRate(isClamped);
}

void QualityController::ApplyFrameRate(bool isClamped) {
    platform::Application::SetTargetFrameRate(isClamped ? kClampedFrameRate : -1);
}

void QualityController::AddQualityListener(QualityListener listener) { qualityListeners_.push_back(std::move(listener)); }
void QualityController::RemoveQualityListener(const QualityListener& listener) { Remove(qualityListeners_, listener); }
void QualityController::AddFrameRateListener(FrameRateListener listener) {
    frameRateListeners_.push_back(std::move(listener));
}
void QualityController::RemoveFrameRateListener(const FrameRateListener& listener) {
    Remove(frameRateListeners_, listener);
}

}  // namespace game::settings
