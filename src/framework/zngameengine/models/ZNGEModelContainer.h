#pragma once

#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "platform/core/Object.h"

#include <map>
#include <string_view>
#include <typeinfo>

namespace velkaro {

/// The registry of every shared model, manager and service. It disposes them when the application is torn down.
class ZNGEModelContainer final : public Object {
public:
    static ZNGEModelContainer& instance();

    /// Throws unless `instance` is the caller.
    ZNGEModelContainer();

    /// Replaces what the key held. None may be stored, and counts as present.
    void setModel(std::string_view key, Ref<Object> model);
    bool existModel(std::string_view key) const { return _models.contains(key); }

    /// Throws when the key is absent, or holds something that is no `T`.
    template <class T = Object> Ref<T> getModel(std::string_view key) const {
        const Ref<Object>& stored = find(key);
        Ref<T> model = stored.as<T>();
        if (stored && !model)
            throwWrongType(key, typeid(T));
        return model;
    }

private:
    void onDispose() override;
    const Ref<Object>& find(std::string_view key) const;
    [[noreturn]] void throwWrongType(std::string_view key, const std::type_info& wanted) const;

    std::map<std::string, Ref<Object>, std::less<>> _models;
};

/// The body of a typed getter, which each model declares in its own header:
///
///     ZNGETimingService& timingService() { return
///     registered<ZNGETimingService>(ZNGEModelContainerKeys::TIMING_SERVICE); }
///
/// Call the getter at the moment of use and never keep its result: a retry of the start-up replaces the models.
template <class T> T& registered(std::string_view key) {
    return *ZNGEModelContainer::instance().getModel<T>(key);
}

/// For a model that may not be there: empty while its key is absent.
template <class T> Ref<T> findRegistered(std::string_view key) {
    const auto& container = ZNGEModelContainer::instance();
    return container.existModel(key) ? container.getModel<T>(key) : nullptr;
}

} // namespace velkaro
