#pragma once
// The run-time description of one balance row type: how a table of it is parsed
// and how a model's IBalanceHandler<T> for it is reached. BalanceTypes is the
// registry the balance layer resolves table names in and walks, in registration
// order, to find the tables a model declares.
//
// A row type T needs HF_TYPE, a field list (HF_RECORD) and its JSON templates for
// std::vector<T> instantiated in one .cpp of its family:
//   HF_JSON_INSTANTIATE(std::vector<game::LotConfig>);
// and is registered with types.Add<game::LotConfig>().

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/IModel.h"
#include "platform/codec/Json.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

class BalanceRowType;

// One parsed table: the rows of one row type, in the order of the JSON array.
class BalanceTable {
public:
    virtual ~BalanceTable() = default;
    virtual const BalanceRowType& RowType() const = 0;
    virtual std::size_t Size() const = 0;
};

template <class T>
class TypedBalanceTable final : public BalanceTable {
public:
    const BalanceRowType& RowType() const override;
    std::size_t Size() const override { return rows.size(); }
    std::vector<T> rows;
};

class BalanceRowType {
public:
    virtual ~BalanceRowType() = default;
    BalanceRowType(const BalanceRowType&) = delete;
    BalanceRowType& operator=(const BalanceRowType&) = delete;

    const platform::TypeInfo& Type() const { return type_; }

    // Parses a JSON array of rows. Keys match member names exactly, then ignoring
    // case; unknown keys and fields that do not fit are listed in the report (a
    // field that does not fit keeps its default). Text that is not JSON, or not
    // an array, throws platform::FormatError.
    virtual std::unique_ptr<BalanceTable> Parse(std::string_view text, platform::JsonReadReport& report) const = 0;
    virtual bool IsHandledBy(const IModel& model) const = 0;
    // The model's InjectBalance with the table's rows (moved out of the table).
    virtual void Inject(IModel& model, BalanceTable& table) const = 0;

protected:
    explicit BalanceRowType(const platform::TypeInfo& type) : type_(type) {}

private:
    const platform::TypeInfo& type_;
};

namespace detail {

template <class T>
class BalanceRowTypeOf final : public BalanceRowType {
public:
    BalanceRowTypeOf() : BalanceRowType(platform::TypeOf<T>()) {}

    std::unique_ptr<BalanceTable> Parse(std::string_view text, platform::JsonReadReport& report) const override {
        auto table = std::make_unique<TypedBalanceTable<T>>();
        platform::Json::ReadInto(text, table->rows, report);
        return table;
    }
    bool IsHandledBy(const IModel& model) const override {
        return dynamic_cast<const IBalanceHandler<T>*>(&model) != nullptr;
    }
    void Inject(IModel& model, BalanceTable& table) const override {
        dynamic_cast<IBalanceHandler<T>&>(model).InjectBalance(
            std::move(static_cast<TypedBalanceTable<T>&>(table).rows));
    }
};

} // namespace detail

template <class T>
const BalanceRowType& RowTypeOf() {
    static const detail::BalanceRowTypeOf<T> binding;
    return binding;
}

template <class T>
const BalanceRowType& TypedBalanceTable<T>::RowType() const {
    return RowTypeOf<T>();
}

// The registered row types, in registration order (modules in the order they
// first appear, each module's types in its own order).
class BalanceTypes {
public:
    // Adding a type twice keeps its first place.
    void Add(const BalanceRowType& type);
    template <class T>
    void Add() {
        Add(RowTypeOf<T>());
    }

    std::span<const BalanceRowType* const> All() const { return all_; }
    const BalanceRowType* Find(const platform::TypeInfo& type) const;

    // A table's stored type name to its row type:
    //  1. as a qualified name ("Full.Name, Module") or a full name;
    //  2. else as a simple name, module by module: within a module several types
    //     of the name log "[BalanceService] Multiple types In Project [name]" and
    //     one line per candidate, and the first is taken; the first module that
    //     has one wins;
    //  3. else null, logging "[BalanceService] Config Type Missed In Project [name]".
    const BalanceRowType* Resolve(std::string_view configTypeName) const;

private:
    std::vector<const BalanceRowType*> all_;
    std::unordered_map<const platform::TypeInfo*, const BalanceRowType*> byType_;
};

// What a model's IBalanceFields names: each field of type std::vector<T> whose
// row type the provider has receives a new list with the table's rows.
class BalanceFieldBinder {
public:
    template <class T>
    void Field(std::vector<T>& field) {
        Assign(RowTypeOf<T>(), [&field](BalanceTable& table) {
            field = std::move(static_cast<TypedBalanceTable<T>&>(table).rows);
        });
    }

protected:
    ~BalanceFieldBinder() = default;
    virtual void Assign(const BalanceRowType& type, const std::function<void(BalanceTable&)>& store) = 0;
};

} // namespace framework
