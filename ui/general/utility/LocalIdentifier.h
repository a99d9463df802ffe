#pragma once
// String identifiers. Two LocalIdentifiers are equal when their ids are
// (ordinal); against any ILocalIdentifier the ids are compared; as plain
// objects only the same exact type can be equal.

#include <functional>
#include <string>
#include <typeinfo>

namespace game::general {

class ILocalIdentifier {
public:
    virtual ~ILocalIdentifier() = default;
    virtual const std::string& ID() const = 0;
    virtual std::string ToString() const = 0;
};

class LocalIdentifier : public ILocalIdentifier {
public:
    LocalIdentifier() = default;
    explicit LocalIdentifier(std::string id) : id_(std::move(id)) {}

    const std::string& ID() const override { return id_; }
    std::string ToString() const override { return id_; }

    bool Equals(const LocalIdentifier& other) const { return id_ == other.id_; }
    bool Equals(const ILocalIdentifier& other) const { return id_ == other.ID(); }
    // The object form: another type with the same id is not equal.
    bool EqualsObject(const ILocalIdentifier& other) const {
        return typeid(*this) == typeid(other) && id_ == other.ID();
    }
    std::size_t Hash() const { return std::hash<std::string>{}(id_); }

    friend bool operator==(const LocalIdentifier& a, const LocalIdentifier& b) { return a.Equals(b); }

private:
    std::string id_;
};

}  // namespace game::general

template <>
struct std::hash<game::general::LocalIdentifier> {
    std::size_t operator()(const game::general::LocalIdentifier& id) const { return id.Hash(); }
};
