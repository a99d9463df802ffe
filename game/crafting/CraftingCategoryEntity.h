#pragma once
// A crafting category at run time: a station kind or a list shown in a window
// ("Building", "Furniture", "Mechanism", "Trader", a workbench, a station), with
// its blueprint lists in the order of the ids in its row.

#include <string>
#include <vector>

#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingRows.h"

namespace platform {
class AudioClip;
class Sprite;
}

namespace game {

// The four sounds of a crafting job; any may be empty (no sound). The clip
// belongs to the asset database.
struct CraftingSounds {
    struct Clip {
        const platform::AudioClip* clip = nullptr;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
    };
    Clip SuccessClip;
    Clip CraftingClip;
    Clip CanceledClip;
    Clip FailedClip;
};

// What the scene gives the blueprint model: icons by name, and the sounds every category gets.
struct CraftingAssets {
    std::vector<const platform::Sprite*> CategoryIcons;
    CraftingSounds DefaultSounds;
};

class ICraftingCategory {
public:
    virtual ~ICraftingCategory() = default;
    virtual const std::string& CategoryId() const = 0;
    // Null when the row names no icon or no icon has its name.
    virtual const platform::Sprite* Icon() const = 0;
    virtual const CraftingCategoryConfig& Config() const = 0;
    virtual const BlueprintListEntity& Blueprints() const = 0;
    virtual const BlueprintListEntity& UpgradeBlueprints() const = 0;
    virtual const CraftingSounds& Sounds() const = 0;
    // The localised text of the row's KeyLocalize, used whole.
    virtual std::string NameLocalize() const = 0;
};

class CraftingCategoryEntity final : public ICraftingCategory {
public:
    // The row outlives the entity (the model keeps both).
    explicit CraftingCategoryEntity(const CraftingCategoryConfig& config)
        : config_(&config), categoryId_(config.CategoryId) {}

    const std::string& CategoryId() const override { return categoryId_; }
    const platform::Sprite* Icon() const override { return icon_; }
    const CraftingCategoryConfig& Config() const override { return *config_; }
    const BlueprintListEntity& Blueprints() const override { return blueprints_; }
    const BlueprintListEntity& UpgradeBlueprints() const override { return upgradeBlueprints_; }
    const CraftingSounds& Sounds() const override { return sounds_; }
    std::string NameLocalize() const override;

    void SetCategoryId(std::string value) { categoryId_ = std::move(value); }
    void SetIcon(const platform::Sprite* value) { icon_ = value; }
    void SetConfig(const CraftingCategoryConfig& value) { config_ = &value; }
    void SetBlueprints(BlueprintListEntity value) { blueprints_ = std::move(value); }
    void SetUpgradeBlueprints(BlueprintListEntity value) { upgradeBlueprints_ = std::move(value); }
    void SetSounds(CraftingSounds value) { sounds_ = value; }

private:
    const CraftingCategoryConfig* config_;
    std::string categoryId_;
    const platform::Sprite* icon_ = nullptr;
    BlueprintListEntity blueprints_;
    BlueprintListEntity upgradeBlueprints_;
    CraftingSounds sounds_;
};

} // namespace game
