/*
 * Keeps shared objects in one map by key and hands them out once the key is known to exist. The
 * container is built on first use, and disposing it disposes the models it holds.
 */
#include "framework/zngameengine/models/ZNGEModelContainer.h"

#include "platform/core/ApplicationState.h"
#include "platform/core/TypeName.h"

#include <fmt/core.h>
#include <stdexcept>

namespace velkaro {

namespace {

struct State {
    Ref<ZNGEModelContainer> instance;
    bool mayConstruct = false;
};

} // namespace

ZNGEModelContainer& ZNGEModelContainer::instance() {
    auto& state = applicationState<State>();
    if (!state.instance) {
        // The flag is up only around this construction, so making a container anywhere else
        // throws.
        state.mayConstruct = true;
        state.instance = make<ZNGEModelContainer>();
        state.mayConstruct = false;
        state.instance->keepUntilDisposed();
    }
    return *state.instance;
}

ZNGEModelContainer::ZNGEModelContainer() {
    if (!applicationState<State>().mayConstruct)
        throw std::logic_error("ZNGEModelContainer IS SINGLETON!!!");
}

// A replaced model is not disposed here; the table merely lets go of its reference.
void ZNGEModelContainer::setModel(std::string_view key, Ref<Object> model) {
    _models.insert_or_assign(std::string(key), std::move(model));
}

void ZNGEModelContainer::onDispose() {
    // The table stays whole, because a model may look another up as it ends.
    const auto models = _models;
    for (const auto& [key, model] : models)
        if (model)
            model->dispose();
    Object::onDispose();
}

const Ref<Object>& ZNGEModelContainer::find(std::string_view key) const {
    const auto found = _models.find(key);
    if (found == _models.end())
        throw std::out_of_range(fmt::format("{} model not found", key));
    // The reference may itself be empty, since a key can hold none.
    return found->second;
}

// Reached only for a model that is there, so the result of `find` can be dereferenced.
void ZNGEModelContainer::throwWrongType(std::string_view key, const std::type_info& wanted) const {
    throw std::logic_error(fmt::format("{} model is a {}, not a {}", key, find(key)->className(), typeName(wanted)));
}

} // namespace velkaro
