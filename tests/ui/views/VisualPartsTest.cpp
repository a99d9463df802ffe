// The small visual parts: canvas-group fades and their timing, the overlay
// material, colour states, the first-sibling sprite, the rect saver across a
// re-parent, the clipping registration, and the value labels with their
// refused setters.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Errors.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/widgets/Text.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/views/CompanionTypes.h"
#include "ui/visuals/CanvasGroupFader.h"
#include "ui/visuals/ColorStateGroup.h"
#include "ui/visuals/DelimiterView.h"
#include "ui/visuals/IdentifierView.h"
#include "ui/visuals/IgnoreCanvasMaskable.h"
#include "ui/visuals/MaterialSwapper.h"
#include "ui/visuals/RectParameterSaver.h"
#include "ui/visuals/SiblingUIController.h"

namespace game::visuals {
namespace {

using platform::GameObject;

// Adds three things to the UI test world: the companion component types, a clock in tenths of a
// second, and builders for the two parts whose set-up depends on order, the fader and the value
// scale. Every object a test looks at is made by that test or its helpers.
class VisualPartsTest : public platform::testing::UiTestWorld {
protected:
    // Templates are copied through the component registry.
    VisualPartsTest() { views::RegisterCompanionComponents(); }

    // Steps in tenths of a second so that the fade's end is exact.
    void StepSeconds(float seconds) { engine.StepFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

    // The group goes on first, so it is already there when the fader wakes. Nothing here assigns
    // canvasGroup, yet the fade test dereferences it: the fader has to find the group on its own
    // object.
    CanvasGroupFader& MakeFader(float duration) {
        GameObject& object = MakeRect("Faded", {0, 0}, {100, 100}).GetGameObject();
        object.AddComponent<platform::CanvasGroup>();
        auto& fader = object.AddComponent<CanvasGroupFader>();
        fader.fadeDuration = duration;
        return fader;
    }

    // The minimum's label comes first and the shown parts follow, so a scale with n delimiters
    // gives n + 1 texts. A part that is gone or has no label reads "?", which makes the comparison
    // fail with a readable row instead of a crash; minLabel has no such guard and must be set.
    std::vector<std::string> Texts(const DelimiterView& view) {
        std::vector<std::string> texts{view.minLabel->label->GetText()};
        for (const auto& part : view.ShownParts()) texts.push_back(part && part->label ? part->label->GetText() : "?");
        return texts;
    }

    // The view builds its row when it wakes, so its object stays inactive until the minimum label,
    // the template, the maximum and the count are all in place. The templates argument is an
    // output: it receives the holder of the part template.
    DelimiterView& MakeScale(GameObject*& templates) {
        GameObject& object = GameObject::Create("Scale");
        object.SetActive(false);
        auto makePart = [](const std::string& name, platform::Transform* parent) -> DelimiterPartView& {
            GameObject& go = GameObject::Create(name);
            go.GetTransform().SetParent(parent, false);
            auto& part = go.AddComponent<DelimiterPartView>();
            part.label = &go.AddComponent<platform::Text>();
            return part;
        };
        auto& view = object.AddComponent<DelimiterView>();
        view.minLabel = &makePart("Min", &object.GetTransform());
        templates = &GameObject::Create("Templates");
        // Only the holder is switched off; the template keeps its own active flag and is merely
        // hidden by its parent. As the holder stands outside the scale, the template is not one of
        // the scale's children, which a test counts.
        templates->SetActive(false);
        view.partTemplate = &makePart("Part", &templates->GetTransform());
        // The minimum keeps its default, which the first expected row shows to be 0. The step is
        // then 100 / 4 = 25.
        view.maxValue = 100;
        view.delimitersCount = 4;
        object.SetActive(true);  // wakes: the first build
        return view;
    }
};

// A fade out lasts fadeDuration times the alpha still to lose: with 1 s and an alpha of 0.5 that
// is 0.5 s. The checks at 0.4 s and 0.6 s lie on either side of that end, so they do not depend on
// the frame in which it falls.
TEST_F(VisualPartsTest, FadesTakeTheShareOfTheDurationThatTheAlphaShowsAndAlwaysCallBack) {
    CanvasGroupFader& fader = MakeFader(1);
    platform::CanvasGroup& group = *fader.canvasGroup;
    group.SetAlpha(0.5f);
    int outDone = 0, inDone = 0;
    fader.Fade(false, [&] { ++outDone; });
    // Input is shut off as soon as the fade out begins, before any frame has run, so a group that
    // is still half visible takes no more presses.
    EXPECT_FALSE(group.blocksRaycasts);
    EXPECT_FALSE(group.interactable);
    StepSeconds(0.4f);
    EXPECT_TRUE(fader.GetGameObject().ActiveSelf()) << "0.4 s into a 0.5 s fade";
    StepSeconds(0.2f);
    EXPECT_FALSE(fader.GetGameObject().ActiveSelf()) << "a half-visible group fades out in half the time";
    EXPECT_EQ(outDone, 1);
    EXPECT_EQ(fader.FadeTween(), nullptr);

    // Out again, then in before it ends: the out fade stops without its
    // callback and the in fade starts from 0 over the whole second.
    fader.GetGameObject().SetActive(true);
    // The first fade ended with the group invisible. Without a fresh alpha of 1 the next fade out
    // would have no share of its duration left, and nothing would be running for the fade in to
    // interrupt.
    group.SetAlpha(1);
    fader.Fade(false, [&] { ++outDone; });
    StepSeconds(0.3f);
    fader.Fade(true, [&] { ++inDone; });
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_TRUE(group.blocksRaycasts);
    EXPECT_TRUE(group.interactable);
    // Had the fade in gone on from the alpha that 0.3 s of fading out had left, it would be over
    // by now. Still unfinished at 0.9 s, it is taking the full second.
    StepSeconds(0.9f);
    EXPECT_EQ(inDone, 0);
    EXPECT_LT(group.Alpha(), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(inDone, 1);
    EXPECT_EQ(outDone, 1) << "the stopped fade never calls back";
    EXPECT_FLOAT_EQ(group.Alpha(), 1);

    CanvasGroupFader& instant = MakeFader(0);
    int instantDone = 0;
    instant.Fade(false, [&] { ++instantDone; });
    // Two frames pass before the check, so the test leaves open whether the callback comes inside
    // Fade or on a following frame.
    Step(2);
    EXPECT_EQ(instantDone, 1) << "a fade of duration 0 still calls back";
    EXPECT_FALSE(instant.GetGameObject().ActiveSelf());
}

TEST_F(VisualPartsTest, TheOverlayMaterialIsAddedOnceAndTakenOffAgain) {
    GameObject& crate = GameObject::Create("Crate");
    auto& body = crate.AddComponent<platform::MeshRenderer>();
    GameObject& lid = GameObject::Create("Lid");
    lid.GetTransform().SetParent(&crate.GetTransform());
    auto& lidRenderer = lid.AddComponent<platform::MeshRenderer>();
    auto wood = std::make_shared<platform::Material>("Standard");
    // The body has one material and the lid two, so adding and removing the overlay is checked on
    // lists of different lengths.
    body.SetSharedMaterials({wood});
    lidRenderer.SetSharedMaterials({wood, wood});
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.GetTransform().SetParent(&crate.GetTransform());
    hidden.AddComponent<platform::MeshRenderer>();
    hidden.SetActive(false);

    auto glow = std::make_shared<platform::Material>("Glow");
    glow->SetName("Glow");
    MaterialSwapper swapper(glow);
    // Three entries stand for two renderers, as the crate's own is listed twice. One overlay per
    // entry would leave the body with two; the check below wants exactly wood and one overlay.
    const std::vector<platform::Renderer*> found = MaterialSwapper::CollectRenderers(crate);
    ASSERT_EQ(found.size(), 3u) << "its own renderer twice and the lid's; the hidden object is left out";
    swapper.SetRenderers(found);
    swapper.Apply();
    // The second call must add nothing: the body stays at 1 + 1 = 2 materials and the lid at 2 + 1
    // = 3.
    swapper.Apply();
    ASSERT_NE(swapper.OverlayMaterial(), nullptr);
    EXPECT_NE(swapper.OverlayMaterial(), glow) << "a copy of the source";
    EXPECT_EQ(swapper.OverlayMaterial()->Shader(), "Glow");
    // Shared pointers compare by address, so this asks for the very same material objects, in
    // order, with the overlay last.
    EXPECT_EQ(body.sharedMaterials, (std::vector<std::shared_ptr<platform::Material>>{wood, swapper.OverlayMaterial()}));
    EXPECT_EQ(lidRenderer.sharedMaterials.size(), 3u);
    EXPECT_EQ(lidRenderer.sharedMaterials.back(), swapper.OverlayMaterial()) << "one copy shared by all";
    swapper.Remove();
    EXPECT_EQ(body.sharedMaterials, (std::vector<std::shared_ptr<platform::Material>>{wood}));
    EXPECT_EQ(lidRenderer.sharedMaterials, (std::vector<std::shared_ptr<platform::Material>>{wood, wood}));
    // If Remove simply dropped the last entry, this second call would take the wood as well.
    swapper.Remove();
    EXPECT_EQ(body.sharedMaterials.size(), 1u) << "removing again changes nothing";
}

TEST_F(VisualPartsTest, ColourStatesSiblingSpritesSavedRectsAndClipping) {
    platform::Image& a = MakeImage("A", {0, 0}, {10, 10});
    platform::Image& b = MakeImage("B", {0, 0}, {10, 10});
    GameObject& holder = GameObject::Create("Tints");
    auto& tints = holder.AddComponent<ColorStateGroup>();
    tints.graphics = {&a, &b};
    // This is the group's own colour state, called on the component and not on its GameObject. The
    // test assigns no colours, so the expected values are the group's defaults: white at half
    // alpha for off, opaque white for on.
    tints.SetActive(false);
    EXPECT_EQ(a.GetColor(), platform::Color(1, 1, 1, 0.5f));
    tints.SetActive(true);
    EXPECT_EQ(b.GetColor(), platform::Color(1, 1, 1, 1));

    // The first of two siblings, moved second, shows the other sprite after
    // the next change of its parent's children.
    platform::RectTransform& row = MakeRect("Row", {0, 0}, {300, 100});
    // It has to be on the row before the cards arrive, because it is the change of the row's
    // children that makes the cards look at their place again.
    row.GetGameObject().AddComponent<SiblingUIController>();
    auto first = std::make_unique<platform::Sprite>();
    auto other = std::make_unique<platform::Sprite>();
    // The image joins the row before its handler exists, so a card cannot be told of its own
    // arrival. The next child to come does that, which is why Card is checked only once Second has
    // been made.
    auto makeCard = [&](const std::string& name) -> FirstSiblingImageComponent& {
        platform::Image& image = MakeImage(name, {0, 0}, {50, 50}, &row.GetGameObject().GetTransform());
        auto& handler = image.GetGameObject().AddComponent<FirstSiblingImageComponent>();
        handler.image = &image;
        handler.firstSprite = first.get();
        handler.otherSprite = other.get();
        return handler;
    };
    FirstSiblingImageComponent& card = makeCard("Card");
    FirstSiblingImageComponent& second = makeCard("Second");
    EXPECT_EQ(card.image->sprite, first.get()) << "told when its sibling came";
    card.GetGameObject().GetTransform().SetSiblingIndex(1);
    EXPECT_EQ(card.image->sprite, first.get()) << "a move alone is no children change";
    // Third has no handler; its arrival alone is the change that counts. The order is now Second,
    // Card, Third, so Second keeps the first sprite and Card, at index 1, turns to the other.
    MakeRect("Third", {0, 0}, {50, 50}, &row.GetGameObject().GetTransform());
    EXPECT_EQ(card.image->sprite, other.get());
    EXPECT_EQ(second.image->sprite, first.get());

    platform::RectTransform& moved = MakeRect("Moved", {30, 40}, {120, 60}, &row.GetGameObject().GetTransform());
    moved.GetGameObject().GetTransform().SetLocalScale({2, 2, 2});
    // Added last, when position, size and scale already have the values that must survive the
    // move.
    moved.GetGameObject().AddComponent<RectParameterSaver>();
    platform::RectTransform& elsewhere = MakeRect("Elsewhere", {500, 500}, {10, 10});
    elsewhere.GetGameObject().GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    // Keeping the world placement would rewrite the local values: a scale of 2 under a parent
    // scaled by 0.5 would become 4. The saver has to bring back 2, along with the old position and
    // size.
    moved.GetGameObject().GetTransform().SetParent(&elsewhere.GetGameObject().GetTransform(), true);
    EXPECT_EQ(moved.anchoredPosition, platform::Vector2(30, 40));
    EXPECT_EQ(moved.sizeDelta, platform::Vector2(120, 60));
    EXPECT_EQ(moved.GetGameObject().GetTransform().LocalScale(), platform::Vector3(2, 2, 2));

    // A label below a nested canvas registers with the mask above it, and
    // follows a move out from under it.
    platform::RectTransform& list = MakeRect("List", {0, 0}, {200, 200});
    auto& mask = list.GetGameObject().AddComponent<platform::RectMask2D>();
    platform::RectTransform& nested = MakeRect("Nested", {0, 0}, {200, 200}, &list.GetGameObject().GetTransform());
    nested.GetGameObject().AddComponent<platform::Canvas>();
    GameObject& labelObject = MakeRect("Label", {0, 0}, {50, 20}, &nested.GetGameObject().GetTransform()).GetGameObject();
    auto& label = labelObject.AddComponent<platform::Text>();
    auto& clip = labelObject.AddComponent<IgnoreCanvasMaskable>();
    EXPECT_EQ(clip.ClipMask(), &mask);
    // The link is checked from both ends, the component's mask and the mask's own list, and
    // without stepping a frame: registering and leaving take effect at once.
    EXPECT_TRUE(mask.IsClipping(label));
    labelObject.SetActive(false);
    EXPECT_FALSE(mask.IsClipping(label)) << "inactive, it leaves the mask";
    labelObject.SetActive(true);
    EXPECT_TRUE(mask.IsClipping(label));
    labelObject.GetTransform().SetParent(&canvasObject->GetTransform(), false);
    EXPECT_EQ(clip.ClipMask(), nullptr);
    EXPECT_FALSE(mask.IsClipping(label));
}

TEST_F(VisualPartsTest, ValueLabelsStepFromTheMinimumAndRefusedSettersKeepTheRow) {
    GameObject* templates = nullptr;
    DelimiterView& view = MakeScale(templates);
    EXPECT_EQ(Texts(view), (std::vector<std::string>{"0", "25", "50", "75", "100"}));
    // Kept from the first build, so that the end of this block can tell whether the same objects
    // serve the new row.
    const auto firstParts = view.ShownParts();
    view.SetMaxValue(200);
    EXPECT_EQ(Texts(view), (std::vector<std::string>{"0", "50", "100", "150", "200"}));
    EXPECT_EQ(view.ShownParts().size(), 4u);
    EXPECT_EQ(view.GetGameObject().GetTransform().ChildCount(), 5) << "the hidden parts are reused, not added";
    for (std::size_t i = 0; i < firstParts.size(); ++i) EXPECT_TRUE(firstParts[i]->GetGameObject().ActiveSelf());

    struct Refusal {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    // Each call breaks one limit of the row 0 to 200 in 4 steps: -1 lies below the minimum, 300
    // above the maximum, and 0 is no usable count. The entries can share one view only because a
    // refusal leaves it as it was. Messages are compared character for character.
    const Refusal refusals[] = {
        {"max below min", [&] { view.SetMaxValue(-1); }, "Max Value Can not be less Min Value"},
        {"min above max", [&] { view.SetMinValue(300); }, "Min Value Can not be more Max Value"},
        {"no delimiters", [&] { view.SetDelimitersCount(0); }, "Delimeters count can not be less zero"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        try {
            r.call();
            ADD_FAILURE() << "not refused";
        } catch (const platform::ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()), r.message);
        }
        // A setter has to check its argument before it stores anything or rebuilds; otherwise the
        // row or one of the three values would differ here.
        EXPECT_EQ(Texts(view), (std::vector<std::string>{"0", "50", "100", "150", "200"}));
        EXPECT_EQ(view.MaxValue(), 200);
        EXPECT_EQ(view.MinValue(), 0);
        EXPECT_EQ(view.DelimitersCount(), 4);
    }
    // The setters return the view, so they chain, and the order matters: the maximum drops to 5
    // while the minimum is still 0, then the minimum rises to 4, so neither call crosses the other
    // limit.
    view.SetMaxValue(5).SetMinValue(4);
    EXPECT_THROW(view.SetMinValue(5.5f), platform::ArgumentError);
    view.SetDelimitersCount(2);
    // The step is (5 - 4) / 2 = 0.5. Going from 4 delimiters to 2 must also drop the surplus parts
    // from the shown ones, and whole numbers are written without decimals.
    EXPECT_EQ(Texts(view), (std::vector<std::string>{"4", "4.5", "5"}));
}

TEST_F(VisualPartsTest, TheIdentifierLabelIsSetOnTheMainThread) {
    GameObject& object = MakeRect("Id", {0, 0}, {200, 40}).GetGameObject();
    auto& text = object.AddComponent<platform::Text>();
    auto& id = object.AddComponent<IdentifierView>();
    // No label was assigned; the view found the text on its own object.
    ASSERT_EQ(id.label.Get(), &text);
    id.ShowIdentifier(42);
    EXPECT_EQ(text.GetText(), "ID: 42") << "at once on the main thread";
    // The number does not fit in 32 bits, so a narrowing on the way would show. Joining first
    // means that the main thread reads the text with no other thread running, and that the request
    // is already queued by the next Step.
    std::thread([&] { id.ShowIdentifier(9000000000LL); }).join();
    EXPECT_EQ(text.GetText(), "ID: 42") << "queued from another thread";
    Step();
    EXPECT_EQ(text.GetText(), "ID: 9000000000");
    id.ShowIdentifier(7);
    std::thread([&] { id.ShowIdentifier(8); }).join();
    // Destroys the label and the view while the request for 8 is still waiting. Both references
    // dangle from here on, so nothing reads them again; the test passes if the step ends without a
    // crash.
    platform::DestroyImmediate(object);
    Step();  // the queued action finds no label and does nothing
}

}  // namespace
}  // namespace game::visuals
