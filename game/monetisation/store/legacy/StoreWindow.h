#pragma once
// The older store's pack-opening window. Open(packId) shows the window with
// the pack's name and unopened count, takes one unopened pack ("Store_" + id),
// dresses the pack model that lists the pack in its skin, plays its
// animation and, after the reveal delay, reveals the pack's items (or the
// special item of "pack_113"). Close (also when the window is disabled) puts
// every slot back to empty.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/MessageArg.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioSource;
class GameObject;
class Image;
class ScrollRect;
class Sprite;
class Text;
}  // namespace platform

namespace game::legacystore {

class LegacyItemView;
class PackSkin;
struct LegacyStorePack;

class StoreWindow : public platform::Behaviour {
    HF_TYPE_BODY(StoreWindow)
public:
    static constexpr const char* kSpecialPack = "pack_113";
    static constexpr const char* kCountKeyPrefix = "Store_";
    static constexpr const char* kOpenButtonEventPrefix = "SelectOpenButton_";

    platform::WeakRef<platform::GameObject> packObject;
    platform::WeakRef<platform::Text> title;
    platform::WeakRef<platform::GameObject> firstAlternativeText;
    platform::WeakRef<platform::GameObject> secondAlternativeText;
    std::vector<platform::WeakRef<platform::Image>> itemImages;
    std::vector<platform::WeakRef<platform::Image>> itemFrames;
    std::vector<platform::WeakRef<platform::Text>> countTexts;
    // The item views the revealed pack is laid out in (guaranteed items in the
    // first row of six, framed extras after it).
    std::vector<platform::WeakRef<LegacyItemView>> itemSlots;
    platform::WeakRef<platform::Image> specialItemImage;
    std::vector<platform::Sprite*> frameSprites;
    platform::WeakRef<platform::GameObject> normalLayout;
    platform::WeakRef<platform::GameObject> specialLayout;
    platform::WeakRef<platform::ScrollRect> scrollView;
    platform::WeakRef<platform::GameObject> windowRoot;
    platform::WeakRef<PackSkin> firstModel;
    platform::WeakRef<PackSkin> secondModel;
    platform::WeakRef<platform::GameObject> countBadge;
    platform::WeakRef<platform::AudioSource> openingSound;
    float revealDelay = 0.5f;

    void Open(const std::string& packId);
    void Close();
    void ShowSpecialItem();
    // Open for a control that names the pack in its argument.
    void OpenMessage(const platform::MessageArg& packId);

    const std::string& CurrentPackId() const { return packId_; }
    bool SpecialMode() const { return special_; }
    PackSkin* CurrentModel() const { return model_.Get(); }
    static std::string CountKey(std::string_view packId) { return kCountKeyPrefix + std::string(packId); }

    void OnDisable() override;

private:
    void RefreshTitle();
    void OpenPack();
    platform::Routine Reveal();
    void RevealItems();
    LegacyStorePack* CurrentPack() const;

    std::string packId_;
    bool closing_ = false;
    bool special_ = false;
    platform::WeakRef<PackSkin> model_;
};
HF_TYPE(StoreWindow, "Survival.Store.StoreWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(StoreWindow, packObject, title, firstAlternativeText, secondAlternativeText, itemImages, itemFrames,
          countTexts, itemSlots, specialItemImage, frameSprites, normalLayout, specialLayout, scrollView, windowRoot, firstModel,
          secondModel, countBadge, openingSound, revealDelay)

}  // namespace game::legacystore
