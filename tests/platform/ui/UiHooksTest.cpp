// The toolkit's own types plug into the tween shortcuts and the localised
// labels: a faded image keeps its tint, a canvas group, a fill and an anchored
// position reach their ends, and a label on a Text relabels on a language
// switch.

#include "platform/localization/LocalizationDatabase.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/Localize.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Text.h"
#include "tests/platform/ui/UiTestWorld.h"

namespace platform::testing {
namespace {

class UiHooks : public UiTestWorld {};

TEST_F(UiHooks, TweenShortcutsDriveTheToolkitsTypes) {
    Image& image = MakeImage("Icon", Vector2(100, 100), Vector2(50, 50));
    image.SetColor(Color(1, 0.5f, 0.25f, 1));
    image.SetFillAmount(0);
    CanvasGroup& group = image.GetGameObject().AddComponent<CanvasGroup>();
    RectTransform& rect = *image.GetGameObject().GetComponent<RectTransform>();

    Tweens::Fade(image, 0, 1).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.5f, 1).SetEase(Ease::Linear);
    Tweens::FillAmount(image, 1, 1).SetEase(Ease::Linear);
    Tweens::AnchorPos(rect, Vector2(300, 40), 1).SetEase(Ease::Linear);
    engine.StepFrames(12, 0.1f);

    EXPECT_FLOAT_EQ(image.GetColor().a, 0);
    EXPECT_FLOAT_EQ(image.GetColor().g, 0.5f);  // the tint stays
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(300, 40));
}

TEST_F(UiHooks, ALabelOnATextRelabelsOnEverySwitch) {
    engine.Localization() = LocalizationDatabase::FromJson(R"({
      "languages": [{"name": "English", "code": "en", "enabled": true},
                    {"name": "German", "code": "de", "enabled": true}],
      "terms": {"Menu/Play": ["Play", "Spielen"]}})");
    engine.Localization().ChooseStartingLanguage();
    RectTransform& rect = MakeRect("Caption", Vector2(0, 0), Vector2(200, 40));
    Text& text = rect.GetGameObject().AddComponent<Text>();
    rect.GetGameObject().AddComponent<Localize>().SetTerm("Menu/Play");
    EXPECT_EQ(text.GetText(), "Play");

    LocalizationManager::SetCurrentLanguage("German");
    EXPECT_EQ(text.GetText(), "Spielen");
}

}  // namespace
}  // namespace platform::testing
