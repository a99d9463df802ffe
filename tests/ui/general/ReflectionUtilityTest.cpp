/*
 * Checks type queries over a registry and field access over described records. The registry is
 * filled by hand in each query test's body, so the expected lists depend only on the four types
 * registered there and on their order. The record half lists inherited fields and copies values
 * between two unrelated structs.
 */
#include <gtest/gtest.h>

#include "ui/general/ReflectionUtility.h"

#include <string>

#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace game::general {
namespace {

// A marker type and a family of types carrying it directly or through a base.
class ISaveModel {
public:
    virtual ~ISaveModel() = default;
};
class ModelBase : public platform::Object, public ISaveModel {
    HF_TYPE_BODY(ModelBase)
};
class ChestModel : public ModelBase {
    HF_TYPE_BODY(ChestModel)
};
class LooseObject : public platform::Object {
    HF_TYPE_BODY(LooseObject)
};
// Not creatable, so the query that must include the marker passes false; it then yields three
// types: the marker, ModelBase and ChestModel.
HF_TYPE(ISaveModel, "Tests.Ui.ISaveModel", HF_BASES(), .creatable = false)
HF_TYPE(ModelBase, "Tests.Ui.ModelBase", HF_BASES(platform::Object, ISaveModel))
HF_TYPE(ChestModel, "Tests.Ui.ChestModel", HF_BASES(ModelBase))
HF_TYPE(LooseObject, "Tests.Ui.LooseObject", HF_BASES(platform::Object))

TEST(ReflectionUtilityTest, TypesAreFoundByBaseAndByMarker) {
    platform::TypeRegistry registry;
    registry.Register<ISaveModel>();
    registry.Register<ModelBase>();
    registry.Register<ChestModel>();
    registry.Register<LooseObject>();
    using List = std::vector<const platform::TypeInfo*>;
    const auto& marker = platform::TypeOf<ISaveModel>();
    // With true, a type that inherits the marker through a base counts, so ChestModel is listed.
    // With false only ModelBase, which names the marker among its own bases, remains.
    EXPECT_EQ(ReflectionUtility::GetTypesWithAttribute(registry, marker, true),
              (List{&platform::TypeOf<ModelBase>(), &platform::TypeOf<ChestModel>()}));
    EXPECT_EQ(ReflectionUtility::GetTypesWithAttribute(registry, marker, false), (List{&platform::TypeOf<ModelBase>()}));
    EXPECT_EQ(ReflectionUtility::GetAllTypesThatImplement(registry, platform::TypeOf<ModelBase>()),
              (List{&platform::TypeOf<ModelBase>(), &platform::TypeOf<ChestModel>()}));
    EXPECT_EQ(ReflectionUtility::GetAllTypesThatImplement(registry, marker, false).size(), 3u)
        << "the marker itself is not creatable but implements itself";
}

struct Base {
    int id = 0;
    std::string label;
};
HF_RECORD(Base, id, label)
struct Derived : Base {
    std::string label;  // hides Base::label
    float weight = 0;
};
// Names only the fields Derived declares itself; id comes in through Base. The label declared in
// both must appear once in the combined list.
HF_RECORD_DERIVED(Derived, Base, label, weight)
struct Other {
    int id = 0;
    double weight = 0;  // same name, another type: not copied
};
HF_RECORD(Other, id, weight)

TEST(ReflectionUtilityTest, AHiddenFieldIsListedOnceAndValuesCopyByNameAndType) {
    EXPECT_EQ(ReflectionUtility::GetAllFieldsInherited<Derived>(),
              (std::vector<std::string_view>{"id", "label", "weight"}));
    EXPECT_TRUE(ReflectionUtility::GetFieldInherited<Derived>("weight"));
    EXPECT_FALSE(ReflectionUtility::GetFieldInherited<Derived>("colour"));

    Derived from;
    from.id = 7;
    from.weight = 2.5f;
    Other to;
    // The id is an int on both sides and is copied as 7. The weight is a float here and a double
    // there, so it keeps its 0, and label has no counterpart.
    ReflectionUtility::CopySerializableValues(from, to);
    EXPECT_EQ(to.id, 7);
    EXPECT_EQ(to.weight, 0.0);
}

}  // namespace
}  // namespace game::general
