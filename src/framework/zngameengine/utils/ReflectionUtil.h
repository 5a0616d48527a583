#pragma once

#include "platform/core/Fields.h"

#include <map>

namespace velkaro {

/// Copies between plain data and objects that have a field table.
class ReflectionUtil {
public:
    /// A record, an object, or a `Ref` to one, which may be empty.
    struct Entity {
        template <HasFields T> Entity(T& entity) : fields(entity.fields()) {}
        template <HasFields T> Entity(const Ref<T>& entity) {
            if (entity)
                fields = entity->fields();
        }

        std::optional<Fields> fields;
    };

    /// From a key of the data to the name that stands for it.
    void setMapping(std::map<std::string, std::string> mapping) { _mapping = std::move(mapping); }
    /// Fields that are not read, and keys of the data, before mapping, that are not written.
    void setExceptsKeysField(std::vector<std::string> names) { _exceptsKeysField = std::move(names); }

    /// The entity's variables under their own names, at every depth; null for none.
    Json getObjectFromEntity(const Entity& entity) const;

    /// Sets the fields that the keys of `data` name, in snake case or as declared. Arrays and values of the wrong type
    /// are skipped. So are objects and nulls, unless `deepInitialization` makes a new value for each, one level down.
    void initEntityByReflection(const Entity& entity, const Json& data, bool deepInitialization = false) const;

private:
    bool isExcepted(const std::string& name) const;
    Json read(const std::optional<Fields>& fields) const;
    void fill(const Fields& fields, const Json& data, bool deep) const;
    void assign(const Field& field, const Json& value, bool deep) const;

    std::map<std::string, std::string> _mapping;
    std::vector<std::string> _exceptsKeysField;
};

} // namespace velkaro
