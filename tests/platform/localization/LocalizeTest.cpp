// Labels driven by terms: the fallback to the term, relabelling on every
// language switch, "{[NAME]}" parameters (local, global, terms translated in
// the current language) and the text target on the label's object.

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationDatabase.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizationParamsManager.h"
#include "platform/localization/Localize.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

namespace {

// The texts of a term stand in the order of the languages array: index 0 is English, index 1
// German. "Menu/OnlyGerman" has an empty English text on purpose, as an empty text must fall back
// to the term just as a missing one does. "Items_Name/Item_5" is not shown by a label of its own;
// it serves as a parameter value inside "Hud/Reward".
constexpr const char* kTable = R"({
  "languages": [
    {"name": "English", "code": "en", "enabled": true},
    {"name": "German", "code": "de", "enabled": true}
  ],
  "terms": {
    "Menu/Play": ["Play", "Spielen"],
    "Menu/OnlyGerman": ["", "Nur Deutsch"],
    "Hud/Count": ["{[count]} of {[total]}", "{[count]} von {[total]}"],
    "Hud/Reward": ["You got {[ItemName]}", "Du hast {[ItemName]}"],
    "Items_Name/Item_5": ["Planks", "Bretter"]
  }
})";

// Stands in for the UI text the label writes to.
class TextProbe : public Behaviour, public ILocalizeTarget {
    HF_TYPE_BODY(TextProbe)
public:
    // Writes are appended, not overwritten, so a test can tell a label that was left alone from
    // one that was written again with the same text.
    void SetLocalizedText(const std::string& text) override { written.push_back(text); }
    std::vector<std::string> written;
};
HF_TYPE(TextProbe, "Tests.Localization.TextProbe", HF_BASES(Behaviour))

class Labels : public TestWorld {
protected:
    Labels() {
        // The table has to be in place before a starting language is chosen from it, and both
        // before the first label asks for its text. The tests count on English being current from
        // here on.
        engine.Localization() = LocalizationDatabase::FromJson(kTable);
        engine.Localization().ChooseStartingLanguage();
    }
    Localize& Label(std::string_view term, const char* name = "Label") {
        auto& go = GameObject::Create(name);
        // The probe goes on before the Localize, so the target is already on the object whenever
        // the label first writes. The term is set last, on a label that is already live.
        go.AddComponent<TextProbe>();
        auto& label = go.AddComponent<Localize>();
        label.SetTerm(term);
        return label;
    }
};

TEST_F(Labels, ShowTheTranslationOrElseTheTerm) {
    struct Case {
        const char* term;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {"Menu/Play", "Play", "Spielen"},
        {"Menu/Missing", "Menu/Missing", "Menu/Missing"},      // no such term
        {"Menu/OnlyGerman", "Menu/OnlyGerman", "Nur Deutsch"},  // empty text in English
    };
    // All the labels exist before the switch, so one SetCurrentLanguage call has to relabel every
    // one of them.
    std::vector<Localize*> labels;
    for (const Case& c : cases) labels.push_back(&Label(c.term));
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->Text(), cases[i].english) << cases[i].term;
    LocalizationManager::SetCurrentLanguage("German");
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->Text(), cases[i].german) << cases[i].term;
        // The label's own text and the last text handed to its target must agree.
        EXPECT_EQ(labels[i]->GetComponent<TextProbe>()->written.back(), cases[i].german);
    }
}

TEST_F(Labels, AnEmptyTermLeavesTheLabel) {
    Localize& label = Label("Menu/Play");
    // An empty term neither clears the text nor writes to the target again: the probe still holds
    // the single "Play" from the first SetTerm.
    label.SetTerm("");
    EXPECT_EQ(label.Text(), "Play");
    EXPECT_EQ(label.GetComponent<TextProbe>()->written, std::vector<std::string>{"Play"});
}

TEST_F(Labels, ASwitchRelabelsActiveLabelsBeforeItsEvent) {
    Localize& shown = Label("Menu/Play", "Shown");
    Localize& hidden = Label("Menu/Play", "Hidden");
    hidden.GetGameObject().SetActive(false);
    std::string seenInEvent;
    // The handler reads the label's text at the moment the event fires. Were the event sent before
    // the relabelling, it would record "Play" instead of "Spielen". It captures locals by
    // reference, so it must not outlive this test.
    auto connection = LocalizationManager::OnLocalizeEvent.Connect([&] { seenInEvent = shown.Text(); });
    LocalizationManager::SetCurrentLanguage("German");
    EXPECT_EQ(seenInEvent, "Spielen");
    // An inactive label is skipped by the switch and keeps its English text until it is activated.
    EXPECT_EQ(hidden.Text(), "Play");
    hidden.GetGameObject().SetActive(true);  // relabelled when it shows again
    EXPECT_EQ(hidden.Text(), "Spielen");
}

TEST_F(Labels, ParametersFillTheText) {
    Localize& label = Label("Hud/Count");
    auto& params = label.GetGameObject().AddComponent<LocalizationParamsManager>();
    // With its default arguments SetParameterValue relabels at once, so no OnLocalize call is
    // needed before the text is read.
    params.SetParameterValue("count", "3");
    EXPECT_EQ(label.Text(), "3 of {[total]}");  // a parameter nobody set stays
    // The value looks like a placeholder itself. Filling is a single pass: "{[total]}" becomes
    // "{[count]}" and stays so, although count is set to 3.
    params.SetParameterValue("total", "{[count]}", false);
    EXPECT_EQ(label.Text(), "3 of {[total]}");  // not relabelled without localize
    label.OnLocalize();
    EXPECT_EQ(label.Text(), "3 of {[count]}");  // values are not expanded again
    LocalizationManager::SetCurrentLanguage("German");
    EXPECT_EQ(label.Text(), "3 von {[count]}");
}

TEST_F(Labels, ATermParameterFollowsTheLanguage) {
    Localize& label = Label("Hud/Reward");
    auto& params = label.GetGameObject().AddComponent<LocalizationParamsManager>();
    // The last argument marks the value as a term. The parameter keeps the term and not its
    // translation, so the switch to German turns "Planks" into "Bretter" without the parameter
    // being set again.
    params.SetParameterValue("ItemName", "Items_Name/Item_5", true, true);
    EXPECT_EQ(label.Text(), "You got Planks");
    LocalizationManager::SetCurrentLanguage("German");
    EXPECT_EQ(label.Text(), "Du hast Bretter");
    // A term the table lacks falls back to itself inside a parameter too, as it does for a whole
    // label.
    params.SetParameterValue("ItemName", "Items_Name/Item_404", true, true);
    EXPECT_EQ(label.Text(), "Du hast Items_Name/Item_404");
}

TEST_F(Labels, ACopyKeepsItsTermAndParameters) {
    Localize& label = Label("Hud/Count");
    auto& params = label.GetGameObject().AddComponent<LocalizationParamsManager>();
    params.SetParameterValue("count", "2");
    params.SetParameterValue("total", "5");
    // The copy has to bring both components along: with the Localize alone its text would still
    // show the placeholders.
    Localize& copy = Instantiate(label);
    EXPECT_EQ(copy.GetTerm(), "Hud/Count");
    EXPECT_EQ(copy.Text(), "2 of 5");
    EXPECT_EQ(copy.GetComponent<LocalizationParamsManager>()->parameters.size(), 2u);
}

TEST_F(Labels, GlobalParametersServeEveryLabelAndTheLookup) {
    auto& globals = GameObject::Create("Globals").AddComponent<LocalizationParamsManager>();
    globals.isGlobal = true;
    globals.SetParameterValue("count", "1");
    globals.SetParameterValue("total", "9");
    Localize& plain = Label("Hud/Count", "Plain");
    Localize& own = Label("Hud/Count", "Own");
    // Only count is set on the label's own object, so total still comes from the globals: 7 from
    // here, 9 from there.
    own.GetGameObject().AddComponent<LocalizationParamsManager>().SetParameterValue("count", "7");
    EXPECT_EQ(plain.Text(), "1 of 9");
    EXPECT_EQ(own.Text(), "7 of 9");  // its own parameters first

    std::string text;
    // No label is involved here, so only global parameters can fill the text. With its default
    // arguments GetTranslation, below, returns the text with its placeholders untouched.
    ASSERT_TRUE(LocalizationManager::TryGetTranslation("Hud/Count", text, true, 0, true, true));
    EXPECT_EQ(text, "1 of 9");
    EXPECT_EQ(LocalizationManager::GetTranslation("Hud/Count"), "{[count]} of {[total]}");
}

}  // namespace

}  // namespace platform::testing
