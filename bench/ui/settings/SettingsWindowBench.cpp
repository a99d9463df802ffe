// Opening the settings window at home. BM_SettingsWindowRefresh: a click on
// the open button of the shown window, that is the three refreshes (language
// list, quality level and frame-rate state, both volumes) repainting the
// controls, with the language dropdown filled with 15 languages and the
// quality dropdown holding 4 levels, as a build with every translation would.
// BM_SettingsWindowShow: hiding and opening it again with the shipped
// languages, which adds the views' activation. Medians of the repetitions.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/game/BenchGame.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Dropdown.h"
#include "ui/settings/DropdownLocalizationUIController.h"
#include "ui/settings/DropdownQualityUIController.h"
#include "ui/settings/LocalizationController.h"
#include "ui/settings/SettingsOpenButtonUIController.h"
#include "ui/settings/SettingsUIController.h"

namespace benchsettings {

// Stands between the language refresh and the dropdown, handing it 15 languages.
class FifteenLanguages : public platform::Object {
    HF_TYPE_BODY(FifteenLanguages)
public:
    game::settings::DropdownLocalizationUIController* view = nullptr;
    std::vector<std::string> languages;
    void Fill(const std::string& current, const std::vector<std::string>&) { view->Fill(current, languages); }
};
HF_TYPE(FifteenLanguages, "Bench.Ui.FifteenLanguages", HF_BASES(platform::Object))

namespace {

void BM_SettingsWindowRefresh(benchmark::State& state) {
    benchgame::BenchGame game;
    game.Engine().RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120);
    auto* button = platform::FindObjectOfType<game::settings::SettingsOpenButtonUIController>(true);
    auto* window = platform::FindObjectOfType<game::settings::SettingsUIController>(true);
    auto* languageView = platform::FindObjectOfType<game::settings::DropdownLocalizationUIController>(true);
    auto* qualityView = platform::FindObjectOfType<game::settings::DropdownQualityUIController>(true);
    auto* localization = game::settings::LocalizationController::Instance();
    if (!button || !window || !languageView || !qualityView || !localization) {
        state.SkipWithError("the home location has no settings window");
        return;
    }
    button->button.Get()->onClick.Invoke();  // shown once, so every view listens
    FifteenLanguages fifteen;
    fifteen.view = languageView;
    for (int i = 0; i < 15; ++i) fifteen.languages.push_back(i == 0 ? "English" : "Language " + std::to_string(i));
    localization->RemoveLanguagesListener({languageView, &game::settings::DropdownLocalizationUIController::Fill});
    localization->AddLanguagesListener({&fifteen, &FifteenLanguages::Fill});
    platform::Dropdown* levels = qualityView->dropdown.Get();
    levels->ClearOptions();
    levels->AddOptions(std::vector<std::string>{"Low", "Medium", "High", "Ultra"});

    for (auto _ : state) button->button.Get()->onClick.Invoke();
    localization->RemoveLanguagesListener({&fifteen, &FifteenLanguages::Fill});
    state.counters["languages"] = static_cast<double>(languageView->dropdown.Get()->options.size());
    state.counters["levels"] = static_cast<double>(levels->options.size());
}
BENCHMARK(BM_SettingsWindowRefresh)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SettingsWindowShow(benchmark::State& state) {
    benchgame::BenchGame game;
    game.Engine().RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120);
    auto* button = platform::FindObjectOfType<game::settings::SettingsOpenButtonUIController>(true);
    auto* window = platform::FindObjectOfType<game::settings::SettingsUIController>(true);
    if (!button || !window) {
        state.SkipWithError("the home location has no settings window");
        return;
    }
    for (auto _ : state) {
        window->Hide();
        button->button.Get()->onClick.Invoke();
    }
}
BENCHMARK(BM_SettingsWindowShow)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace benchsettings
