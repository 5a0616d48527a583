/*
 * Looks extensions up by id in a table of factories kept in the application state, and makes a new
 * context at each request. Two extensions are in the table from the start, and `provide` adds to
 * it or replaces an entry.
 */
#include "platform/services/ExtensionContext.h"

#include "platform/core/ApplicationState.h"
#include "platform/services/ExpansionArchive.h"
#include "platform/services/desktop/AnalyticsJournal.h"

namespace velkaro {

namespace {

struct Extensions {
    std::map<std::string, ExtensionContext::Factory> factories{
        {ExpansionArchive::CONTEXT_ID, [] { return make<ExpansionArchive>(); }},
        {JournaledGameAnalytics::CONTEXT_ID, [] { return make<JournaledGameAnalytics>(); }},
    };
};

} // namespace

Ref<ExtensionContext> ExtensionContext::create(const std::string& id) {
    const auto& factories = applicationState<Extensions>().factories;
    const auto found = factories.find(id);
    return found == factories.end() ? nullptr : found->second();
}

void ExtensionContext::provide(const std::string& id, Factory factory) {
    // Bears on later calls of `create`: a context that was already made stays as it is.
    applicationState<Extensions>().factories[id] = std::move(factory);
}

void ExtensionContext::notify(std::string code, std::string level) {
    dispatchEventWith(STATUS, false, Status{std::move(code), std::move(level)});
}

} // namespace velkaro
