#pragma once

#include "framework/zngameengine/models/adapters/FileValues.h"
#include "framework/zngameengine/models/adapters/IZNGEAdapter.h"
#include "framework/zngameengine/utils/ReflectionUtil.h"

#include <algorithm>
#include <functional>
#include <map>

namespace velkaro {

/// Builds collections of templates from the entries of an object or a list. Anything else has no entries.
class ZNGEAdapterUtil {
public:
    /// One template. A null entry rejects the file.
    template <class Adapter>
    static auto executeAdapter(const Adapter& modelParser, const Json& element, const std::string& key = {}) {
        if (json::isNull(element))
            rejectFile("the entry \"" + key + "\" is null");
        auto model = modelParser.modelFactory(element);
        modelParser.initModel(contentOf(model), element, key);
        return model;
    }

    /// In the order of the file.
    template <class Adapter> static auto elementsWithAdapter(const Adapter& parser, const Json& data) {
        std::vector<typename Adapter::Model> models;
        for (const auto& [key, element] : entriesOf(data))
            models.push_back(executeAdapter(parser, element, key));
        return models;
    }

    /// Ascending by each template's `order`.
    template <class Adapter> static auto orderedElementsWithAdapter(const Adapter& parser, const Json& data) {
        auto models = elementsWithAdapter(parser, data);
        std::ranges::stable_sort(models, {}, [](auto& model) { return contentOf(model).order; });
        return models;
    }

    /// Of two templates with one key, the later stays.
    template <class Adapter> static auto dictionaryWithAdapter(const Adapter& modelAdapter, const Json& data) {
        using Model = typename Adapter::Model;
        const auto keyOf = [](Model& model) { return contentOf(model).*Adapter::getPropertyId(); };
        using Key = std::invoke_result_t<decltype(keyOf), Model&>;

        std::map<Key, Model, std::less<>> models;
        for (Model& model : elementsWithAdapter(modelAdapter, data))
            models[keyOf(model)] = model;
        return models;
    }

    /// Fills fields by name, with "key" standing for `id`.
    static void initializeEntityByReflection(const ReflectionUtil::Entity& entity, const Json& data,
                                             bool deepInitialization = false) {
        ReflectionUtil reflection;
        reflection.setMapping({{"key", "id"}});
        reflection.initEntityByReflection(entity, data, deepInitialization);
    }

private:
    template <class T> static T& contentOf(Ref<T>& model) { return *model; }
    template <class T> static T& contentOf(const Ref<T>& model) { return *model; }
    template <class T> static T& contentOf(T& model) { return model; }
};

/// Reads any template that has a field table.
template <HasFields T> class ZNGEReflectionAdapter : public IZNGEComponentAdapter<T> {
public:
    void initModel(T& model, const Json& element, const std::string& /*id*/) const override {
        ZNGEAdapterUtil::initializeEntityByReflection(model, element);
    }
};

} // namespace velkaro
