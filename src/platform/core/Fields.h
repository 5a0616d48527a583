#pragma once

#include "platform/core/Json.h"
#include "platform/core/Object.h"

#include <functional>
#include <variant>

namespace velkaro {

class Field;

/// The field table of one object, which it borrows from. A class that is copied to or from plain data by name lists
/// its fields in a method, virtual if a subclass adds some:
///
///     Fields fields() { return {{"id", id}, {"goals", goals}, {"score", score}}; }
///     Fields fields() override { return Base::fields() + Fields{{"extra", extra}}; }
using Fields = std::vector<Field>;

template <class T>
concept HasFields = requires(T& entity) {
    entity.fields();
};

/// A named, typed place in an object.
class Field {
public:
    /// A variable: `int`, `unsigned`, `double`, `bool`, a text, an optional text or a list of texts or integers.
    template <class T>
    requires(!HasFields<T>) Field(std::string name, T& variable) : _name(std::move(name)), _variable(&variable) {}

    /// A nested record.
    template <HasFields T>
    Field(std::string name, T& record)
        : _name(std::move(name)), _nested([&record](bool renew) -> std::optional<Fields> {
              if (renew)
                  record = T();
              return record.fields();
          }) {}

    /// A nested record that may be none.
    template <HasFields T>
    Field(std::string name, std::optional<T>& record)
        : _name(std::move(name)), _nested([&record](bool renew) -> std::optional<Fields> {
              if (renew)
                  record.emplace();
              return record ? std::optional(record->fields()) : std::nullopt;
          }) {}

    /// A nested object.
    template <HasFields T>
    Field(std::string name, Ref<T>& object)
        : _name(std::move(name)), _nested([&object](bool renew) -> std::optional<Fields> {
              if (renew)
                  object = make<T>();
              return object ? std::optional(object->fields()) : std::nullopt;
          }) {}

    /// A setter or a method of one simple argument. It is written and never read.
    template <class O, class T, class Param>
    Field(std::string name, O* object, void (T::*setter)(Param))
        : _name(std::move(name)), _setter([object, setter](const Json& value) {
              if (std::remove_cvref_t<Param> argument{}; store(&argument, value))
                  (object->*setter)(std::move(argument));
          }) {}

    /// A table without declared fields. It reads as an empty object and is never written.
    static Field opaque(std::string name);

    const std::string& name() const { return _name; }
    bool isReadable() const { return !_setter; }
    bool isNested() const { return static_cast<bool>(_nested); }

    /// The value of a variable.
    Json read() const;
    /// Stores a text, number or flag of exactly the field's type, and ignores anything else.
    void write(const Json& value) const;
    /// Stores the empty text, 0 or false, or empties a list.
    void writeDefault() const;

    /// The fields of the nested object; nothing when it is none.
    std::optional<Fields> nested() const { return _nested(false); }
    /// Replaces the nested object by a new one, and gives its fields.
    Fields renewNested() const { return *_nested(true); }

private:
    using Variable = std::variant<std::monostate, int*, unsigned*, double*, bool*, std::string*,
                                  std::optional<std::string>*, std::vector<std::string>*, std::vector<int>*>;

    explicit Field(std::string name) : _name(std::move(name)) {}
    static bool store(Variable variable, const Json& value);

    std::string _name;
    Variable _variable;
    std::function<std::optional<Fields>(bool renew)> _nested;
    std::function<void(const Json&)> _setter;
};

Fields operator+(Fields inherited, const Fields& own);

} // namespace velkaro
