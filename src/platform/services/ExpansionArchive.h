#pragma once

#include "platform/services/ExtensionContext.h"

namespace velkaro {

/// The native side of the expansion-file reader. It opens a zip, and keeps its files in memory.
class ExpansionArchive final : public ExtensionContext {
public:
    static constexpr const char* CONTEXT_ID = "com.tavikgames.expansionFileReader";

    /// "enableDebug", "init", "exists", "getFile", and "getFiles", which lists every file beneath a folder. Each but
    /// the first takes a path, and that of a folder ends in "/".
    Value call(std::string_view function, const Arguments& arguments) override;

private:
    void open(const std::string& url);
    std::vector<std::string> filesBeneath(const std::string& folder) const;

    std::map<std::string, std::string> _files;
    bool _debug = false;
};

} // namespace velkaro
