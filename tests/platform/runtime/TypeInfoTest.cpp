/*
 * Declares a small family of types with the HF_TYPE macros and checks the TypeInfo records that
 * result, then the TypeRegistry that looks them up by name or id. The records are compared by
 * address, because TypeOf hands out one instance per type. The class shapes below are chosen for
 * the tests: multiple bases, a nested type, a missing default constructor, a missing declaration
 * and a template. Changing one of them changes what several tests mean.
 */
#include "platform/runtime/TypeInfo.h"

#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"

namespace typeinfo_test {

// A plain interface that does not derive from platform::Object. It can still be declared and named
// as a base, which the assignability tests rely on.
class IGreeter {
public:
    virtual ~IGreeter() = default;
};
HF_TYPE(IGreeter, "Scripts.Test.IGreeter", HF_NO_BASES)

class Animal : public platform::Object {
    HF_TYPE_BODY(Animal)
};
HF_TYPE(Animal, "Scripts.Test.Animal", HF_BASES(platform::Object), .module = "Game", .executionOrder = -100)

class Dog : public Animal, public IGreeter {
    HF_TYPE_BODY(Dog)
public:
    // The declared name joins a nested type to its outer class with '+', and the short name is
    // what follows it: "Tail".
    struct Tail {
        int wags = 0;
    };
};
HF_TYPE(Dog, "Scripts.Test.Dog", HF_BASES(Animal, IGreeter), .module = "Game", .eventOrder = 3, .priority = 7)
HF_TYPE(Dog::Tail, "Scripts.Test.Dog+Tail", HF_NO_BASES)

class Cat : public Animal {
    HF_TYPE_BODY(Cat)
public:
    // As the only declared constructor, this leaves Cat without a default one, so its TypeInfo has
    // no factory.
    explicit Cat(int lives) : lives_(lives) {}

private:
    int lives_;
};
// No module is given here, unlike for Animal and Dog: options may be left out.
HF_TYPE(Cat, "Scripts.Test.Cat", HF_BASES(Animal))

class Undeclared : public Dog {};

struct Opened {
    int id = 0;
};
// A full name without any dot is its own short name.
HF_TYPE(Opened, "Opened", HF_NO_BASES)

template <class K, class V>
struct Pair {
    K key;
    V value;
};
using NamedCount = Pair<std::string, int>;
// The alias is needed because the preprocessor would split Pair<std::string, int> at its comma and
// pass two macro arguments.
HF_TYPE(NamedCount, "Scripts.Test.NamedCount", HF_NO_BASES)

}  // namespace typeinfo_test

namespace {

using namespace typeinfo_test;
using platform::TypeInfo;
using platform::TypeOf;

TEST(TypeInfoTest, DeclaredNamesAndOptions) {
    const TypeInfo& dog = TypeOf<Dog>();
    EXPECT_EQ(dog.fullName, "Scripts.Test.Dog");
    EXPECT_EQ(dog.shortName, "Dog");
    EXPECT_EQ(dog.moduleName, "Game");
    // The qualified name is the full name, a comma and a blank, then the module. Opened has no
    // module, so its qualified name is just the full name.
    EXPECT_EQ(dog.QualifiedName(), "Scripts.Test.Dog, Game");
    EXPECT_EQ(dog.eventOrder, 3);
    EXPECT_EQ(dog.priority, 7u);
    EXPECT_EQ(TypeOf<Animal>().executionOrder, -100);
    EXPECT_EQ(TypeOf<Dog::Tail>().shortName, "Tail");
    EXPECT_EQ(TypeOf<Opened>().shortName, "Opened");
    EXPECT_EQ(TypeOf<Opened>().QualifiedName(), "Opened");
    EXPECT_EQ(TypeOf<platform::Object>().fullName, "Platform.Object");
    // ASSERT stops the test here if the count is wrong, before the two elements are read. The
    // bases keep the order given in HF_BASES.
    ASSERT_EQ(dog.bases.size(), 2u);
    EXPECT_EQ(dog.bases[0], &TypeOf<Animal>());
    EXPECT_EQ(dog.bases[1], &TypeOf<IGreeter>());
}

TEST(TypeInfoTest, UndeclaredTypesAreNotDeclared) {
    // These are compile-time checks: a wrong answer stops the build instead of failing the test. A
    // const type counts as declared when the plain type is.
    static_assert(platform::DeclaredType<Dog>);
    static_assert(platform::DeclaredType<const Opened>);
    static_assert(!platform::DeclaredType<Undeclared>);  // its base's declaration does not count
    static_assert(!platform::DeclaredType<int>);
}

TEST(TypeInfoTest, TemplateSpecialisationsDeclareThroughAnAlias) {
    // The alias is the same type as the specialisation, so looking up either finds one record. The
    // declaration covers that specialisation alone; Pair<int, int> stays undeclared. The extra
    // parentheses keep the template's comma from splitting the macro arguments.
    EXPECT_EQ((TypeOf<Pair<std::string, int>>().fullName), "Scripts.Test.NamedCount");
    static_assert(!platform::DeclaredType<Pair<int, int>>);
}

TEST(TypeInfoTest, OneInstancePerTypeWithDistinctIds) {
    // Callers may compare types by address, and const does not produce a second record.
    EXPECT_EQ(&TypeOf<Dog>(), &TypeOf<Dog>());
    EXPECT_EQ(&TypeOf<const Dog>(), &TypeOf<Dog>());
    EXPECT_NE(TypeOf<Dog>().id, TypeOf<Cat>().id);
    EXPECT_NE(TypeOf<Dog>().id, 0u);
}

TEST(TypeInfoTest, DynamicTypeComesFromTheMostDerivedDeclaration) {
    Dog dog;
    // The static type is now only Object, so both ways of asking must go through the object itself
    // to reach Dog.
    const platform::Object& asObject = dog;
    EXPECT_EQ(&asObject.GetTypeInfo(), &TypeOf<Dog>());
    EXPECT_EQ(&platform::TypeOf(asObject), &TypeOf<Dog>());
    platform::Object plain;
    EXPECT_EQ(&plain.GetTypeInfo(), &TypeOf<platform::Object>());
}

TEST(TypeInfoTest, FactoryOnlyForDefaultConstructibleObjects) {
    // The factory hands back a pointer to Object, yet the object made reports Dog as its dynamic
    // type.
    auto made = TypeOf<Dog>().Create();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->GetTypeInfo(), &TypeOf<Dog>());
    EXPECT_EQ(TypeOf<Cat>().factory, nullptr);     // no default constructor
    EXPECT_EQ(TypeOf<Opened>().factory, nullptr);  // not an Object
    // Object has no factory either, although it can be default constructed, as the test above
    // does.
    EXPECT_EQ(TypeOf<platform::Object>().factory, nullptr);
}

TEST(TypeInfoTest, AssignabilityIsTransitiveAndOneWay) {
    struct Case {
        const TypeInfo& from;
        const TypeInfo& to;
        bool expected;
    };
    // A type is assignable to itself and to anything reached by following bases upward. Dog
    // reaches Object through Animal, but neither the way down nor the one across to a sibling is
    // allowed.
    const Case cases[] = {
        {TypeOf<Dog>(), TypeOf<Dog>(), true},      {TypeOf<Dog>(), TypeOf<Animal>(), true},
        {TypeOf<Dog>(), TypeOf<IGreeter>(), true}, {TypeOf<Dog>(), TypeOf<platform::Object>(), true},  // through Animal
        {TypeOf<Animal>(), TypeOf<Dog>(), false},  {TypeOf<Cat>(), TypeOf<IGreeter>(), false},
        {TypeOf<Cat>(), TypeOf<Dog>(), false},     {TypeOf<Opened>(), TypeOf<platform::Object>(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.from.IsAssignableTo(c.to), c.expected) << c.from.fullName << " -> " << c.to.fullName;
        // The same question is asked twice because the second answer may come from a cache filled
        // by the first.
        EXPECT_EQ(c.from.IsAssignableTo(c.to), c.expected) << "cached answer differs";
    }
    EXPECT_TRUE(TypeOf<Dog>().IsAssignableTo<Animal>());
}

// With its bases replaced by Cat, the copy reaches Animal through Cat but no longer IGreeter.
// Ancestors carried over from Dog would make the second check fail, and results shared with the
// copy could spoil Dog's own, which the last check covers.
TEST(TypeInfoTest, CopiedInfoComputesItsOwnAncestors) {
    TypeInfo copy = TypeOf<Dog>();
    copy.bases = {&TypeOf<Cat>()};
    EXPECT_TRUE(copy.IsAssignableTo(TypeOf<Animal>()));
    EXPECT_FALSE(copy.IsAssignableTo(TypeOf<IGreeter>()));
    EXPECT_TRUE(TypeOf<Dog>().IsAssignableTo(TypeOf<IGreeter>()));
}

TEST(TypeRegistryTest, FindsByEveryNameForm) {
    platform::TypeRegistry registry;
    // Dog is registered before its base Animal, so a base need not come first.
    registry.Register<Dog>();
    registry.Register<Animal>();
    registry.Register<Dog::Tail>();

    EXPECT_EQ(registry.FindFull("Scripts.Test.Dog"), &TypeOf<Dog>());
    // Each lookup takes its own form of name: a short name is not found as a full one.
    EXPECT_EQ(registry.FindFull("Dog"), nullptr);
    EXPECT_EQ(registry.FindSimple("Dog"), &TypeOf<Dog>());
    EXPECT_EQ(registry.FindSimple("Tail"), &TypeOf<Dog::Tail>());
    EXPECT_EQ(registry.FindFull("Scripts.Test.Dog+Tail"), &TypeOf<Dog::Tail>());
    EXPECT_EQ(registry.FindId(TypeOf<Animal>().id), &TypeOf<Animal>());

    struct Case {
        const char* name;
        const TypeInfo* expected;
    };
    // The blank after the comma is optional and parts after the module, such as a version, are
    // ignored. Without a module the full name alone decides; a module that differs from the
    // declared one gives null, and so does the unregistered Cat.
    const Case qualified[] = {
        {"Scripts.Test.Dog, Game", &TypeOf<Dog>()},
        {"Scripts.Test.Dog,Game", &TypeOf<Dog>()},
        {"Scripts.Test.Dog, Game, Version=1.0.0.0", &TypeOf<Dog>()},
        {"Scripts.Test.Dog", &TypeOf<Dog>()},
        {"Scripts.Test.Dog, Framework", nullptr},
        {"Scripts.Test.Cat, Game", nullptr},
        {"Scripts.Test.Dog+Tail", &TypeOf<Dog::Tail>()},
    };
    for (const auto& c : qualified) EXPECT_EQ(registry.FindQualified(c.name), c.expected) << c.name;

    // The list keeps the order of registration, not an order by name or id.
    auto all = registry.All();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], &TypeOf<Dog>());
    EXPECT_EQ(all[1], &TypeOf<Animal>());
    EXPECT_EQ(all[2], &TypeOf<Dog::Tail>());
}

TEST(TypeRegistryTest, DuplicateFullNameIsRefusedAndNothingChanges) {
    platform::TypeRegistry registry;
    registry.Register<Dog>();
    // A copy of Cat's record under Dog's full name: a different record, but the same key, which is
    // what must be refused.
    TypeInfo impostor = TypeOf<Cat>();
    impostor.fullName = "Scripts.Test.Dog";
    try {
        registry.Register(impostor);
        FAIL() << "expected ArgumentError";
    } catch (const platform::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Duplicate type: Scripts.Test.Dog");
    }
    // Registering the very same type twice is refused as well, not quietly ignored. After both
    // refusals the registry still holds one entry, and the name still leads to Dog.
    EXPECT_THROW(registry.Register<Dog>(), platform::ArgumentError);
    EXPECT_EQ(registry.Size(), 1u);
    EXPECT_EQ(registry.FindFull("Scripts.Test.Dog"), &TypeOf<Dog>());
}

}  // namespace
