#pragma once

#include "platform/core/EventDispatcher.h"

#include <functional>

namespace velkaro {

/// The native side of an extension: named functions that answer at once.
class ExtensionContext : public EventDispatcher {
public:
    /// Its data is a `Status`.
    static constexpr const char* STATUS = "status";

    struct Status {
        static constexpr const char* ERROR = "ERROR";
        static constexpr const char* INFO = "INFO";
        static constexpr const char* LOGGING = "LOGGING";

        bool isLogLine() const { return code == ERROR || code == INFO || code == LOGGING; }

        std::string code;
        std::string level;
    };

    using Arguments = std::vector<Value>;
    using Factory = std::function<Ref<ExtensionContext>()>;

    /// Empty when the application has no such extension.
    static Ref<ExtensionContext> create(const std::string& id);
    /// Adds an extension, or replaces one, for this run of the application.
    static void provide(const std::string& id, Factory factory);

    /// A failure is reported as a status, and gives none.
    virtual Value call(std::string_view function, const Arguments& arguments = {}) = 0;

protected:
    void notify(std::string code, std::string level);
};

} // namespace velkaro
