/*
 * Saves what a dead survivor wore and rebuilds it on the corpse at loading. MakeAppearance must
 * come first: it creates the body model and sets holder_, which Dress needs to hang each item on
 * and LoadData needs to hide the parts that an item covers. The item ids and the appearance index
 * are kept in fields, so a restored corpse can be saved again after the bot itself is gone.
 */
#include "game/actors/bots/SaverLoaderSurvivorDeathAppearance.h"

#include <exception>

#include "game/actors/bots/HumanBot.h"
#include "game/actors/bots/SurvivorPartsHolder.h"
#include "game/actors/character/NpcCharacterBase.h"
#include "game/actors/character/RagdollDie.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {
// A part that is not set, or no longer exists, is passed over, so a model need not have them all.
void Show(platform::WeakRef<platform::GameObject>& part, bool shown) {
    if (platform::GameObject* object = part.Get()) object->SetActive(shown);
}
} // namespace

std::string SaverLoaderSurvivorDeathAppearance::GetSaveData() {
    SavedPairs pairs;
    // While the bot exists its own fields are the source; afterwards the values read by LoadData
    // are written back.
    if (const HumanBot* bot = liveBot.Get()) {
        pairs.SetInt("HeadID", bot->headItemId);
        pairs.SetInt("BodyID", bot->bodyItemId);
        pairs.SetInt("LegsID", bot->legsItemId);
        pairs.SetInt("BootsID", bot->bootsItemId);
        pairs.SetInt("Appearance", bot->appearanceIndex);
    } else {
        pairs.SetInt("HeadID", headId);
        pairs.SetInt("BodyID", bodyId);
        pairs.SetInt("LegsID", legsId);
        pairs.SetInt("BootsID", bootsId);
        pairs.SetInt("Appearance", appearanceIndex);
    }
    return ToJson(pairs);
}

void SaverLoaderSurvivorDeathAppearance::LoadData(const std::string& jsonData) {
    // The living bot dresses itself.
    if (liveBot) return;
    if (IsNothing(jsonData)) return;
    SavedPairs pairs;
    try {
        pairs = FromJson(jsonData);
    } catch (const std::exception& error) {
        platform::Log::Error(GetGameObject().Name() + ": the corpse's saved looks do not read (" + error.what() +
                                 "); nothing restored",
                             this);
        return;
    }
    if (pairs.Empty()) return;
    // Reads an id key into its field; false when it is missing or does not read.
    auto read = [&](const char* key, std::uint32_t& field) {
        // A missing key is silent and leaves the field as it was; only a value that is present but
        // unusable is logged.
        if (!pairs.Has(key)) return false;
        const auto value = pairs.Int(key);
        // The value is checked before it is narrowed to 32 bits: 4294967295 still fits, while
        // 4294967296 would turn into 0 and a negative one into a large id.
        if (!value || *value < 0 || *value > 0xFFFFFFFFLL) {
            platform::Log::Error(GetGameObject().Name() + ": the saved \"" + key + "\" \"" + *pairs.Find(key) +
                                     "\" does not read; kept as it was",
                                 this);
            return false;
        }
        field = static_cast<std::uint32_t>(*value);
        return true;
    };
    // A record without this key makes no model here, so the items below can be worn only if
    // holder_ was already set.
    if (pairs.Has("Appearance")) {
        if (const auto index = pairs.Int("Appearance")) {
            appearanceIndex = static_cast<std::int32_t>(*index);
            MakeAppearance();
        } else {
            platform::Log::Error(GetGameObject().Name() + ": the saved \"Appearance\" \"" + *pairs.Find("Appearance") +
                                     "\" does not read; kept as it was",
                                 this);
        }
    }
    // Read after MakeAppearance, which sets holder_; taken earlier, it would miss the model just
    // made.
    SurvivorPartsHolder* holder = holder_.Get();
    // The order of the tests matters: the id is stored first, 0 means there is nothing to put on,
    // and only then is the item made. An item that cannot be shown still has its id kept for the
    // next save.
    if (read("HeadID", headId) && headId != 0) Dress(headId);
    // The body parts change only after Dress has put a visible item on; otherwise hiding Body
    // would leave a gap in the corpse.
    if (read("BodyID", bodyId) && bodyId != 0 && Dress(bodyId) && holder) {
        Show(holder->Body, false);
        Show(holder->secondBody, true);
        Show(holder->Head, true);
    }
    if (read("LegsID", legsId) && legsId != 0 && Dress(legsId) && holder) Show(holder->Legs, false);
    if (read("BootsID", bootsId) && bootsId != 0 && Dress(bootsId) && holder) Show(holder->feet, false);
}

void SaverLoaderSurvivorDeathAppearance::MakeAppearance() {
    // The sign is tested before the cast, since -1 as an unsigned size would be huge. With 5
    // templates the indexes 0 to 4 are valid; others, and an empty slot, give null.
    const platform::GameObject* model =
        appearanceIndex >= 0 && static_cast<std::size_t>(appearanceIndex) < appearanceTemplates.size()
            ? appearanceTemplates[static_cast<std::size_t>(appearanceIndex)].Get()
            : nullptr;
    // The return leaves holder_ untouched and appearanceIndex at the value that failed.
    if (!model) {
        platform::Log::Error(GetGameObject().Name() + ": no appearance " + std::to_string(appearanceIndex) + " among " +
                                 std::to_string(appearanceTemplates.size()) + "; the corpse keeps its own looks",
                             this);
        return;
    }
    platform::Transform& corpse = GetTransform();
    platform::GameObject& made = platform::Instantiate(*model, &corpse);
    // The model is a child of the corpse, but its position is set in world terms, so an offset
    // stored in the template does not shift it.
    made.GetTransform().SetPosition(corpse.Position());
    made.GetTransform().SetLocalEulerAngles(platform::Vector3(kModelTurnX, kModelTurnY, kModelTurnZ));
    made.SetActive(true);
    SurvivorPartsHolder* holder = made.GetComponentInChildren<SurvivorPartsHolder>(true);
    // Stored even when null, so that Dress finds no place to hang an item and refuses it.
    holder_ = holder;
    if (!holder) {
        platform::Log::Error(GetGameObject().Name() + ": appearance " + std::to_string(appearanceIndex) +
                                 " has no parts holder; it is not dressed",
                             this);
        return;
    }
    // The holder's root is a separate object that may sit away from the model's origin, so it is
    // brought to the corpse as well.
    if (platform::GameObject* root = holder->root.Get()) root->GetTransform().SetPosition(corpse.Position());
    NpcCharacterBase* character = GetComponentInParent<NpcCharacterBase>(true);
    RagdollDie* ragdoll = character ? character->ragdoll.Get() : nullptr;
    // A ragdoll of the surrounding character that has no parts yet is given this model's. In every
    // other case, whether there is no character, no ragdoll or one that already has parts, the
    // model's own RagdollDie is activated if it has one.
    if (ragdoll && !ragdoll->ragdollParts)
        ragdoll->ragdollParts = holder->ragdollRoot;
    else if (RagdollDie* own = holder->GetComponent<RagdollDie>())
        own->Activate();
}

// Puts one item's model on the corpse and returns true only when something visible was added;
// LoadData hides the covered parts on that answer.
bool SaverLoaderSurvivorDeathAppearance::Dress(std::uint32_t id) {
    SurvivorPartsHolder* holder = holder_.Get();
    // Items hang beside the holder's root, under the same parent, and not below the root itself. A
    // missing holder, root or parent each ends in a null parent, tested once below.
    platform::GameObject* root = holder ? holder->root.Get() : nullptr;
    platform::Transform* parent = root ? root->GetTransform().Parent() : nullptr;
    ItemController* items = ItemController::Controller();
    const IItemBase* item = items ? items->TryGetItemConfig(id) : nullptr;
    // When both are missing, the message names the unknown item, because the text is chosen by
    // item alone.
    if (!parent || !item) {
        platform::Log::Error(GetGameObject().Name() + ": item " + std::to_string(id) +
                                 (item ? " has no appearance to be worn on" : " is not a known item") +
                                 "; the corpse does not wear it",
                             this);
        return false;
    }
    const platform::Object* model = item->Prefab();
    // An item's model may be a Prefab or a plain GameObject, and each needs its own Instantiate. A
    // null model fails both casts and leaves view null.
    platform::GameObject* view = nullptr;
    if (const auto* prefab = dynamic_cast<const platform::Prefab*>(model))
        view = platform::Instantiate(*prefab, parent);
    else if (const auto* object = dynamic_cast<const platform::GameObject*>(model))
        view = &platform::Instantiate(*object, parent);
    if (!view) {
        // Worn without a model of its own (the bot showed none either): the
        // parts it would cover stay as they are.
        platform::Log::Info(GetGameObject().Name() + ": item " + std::to_string(id) +
                                " has no model to show on the corpse",
                            this);
        return false;
    }
    // Position and rotation are set in world terms before the view is switched on, so it does not
    // appear at the place its template had.
    view->GetTransform().SetPosition(GetTransform().Position());
    view->GetTransform().SetRotation(platform::Quaternion::Identity());
    view->SetActive(true);
    // Only the model's looks stay: its root keeps nothing but its placement.
    for (platform::Component* component : view->Components())
        if (component != &view->GetTransform()) platform::Destroy(*component);
    return true;
}

} // namespace game
