#pragma once

#include "platform/services/ExpansionArchive.h"

namespace velkaro {

/// Reads files out of an Android expansion file, by their paths inside it. On any other device it finds nothing.
class ExpansionFileReaderExtension final : public Object {
public:
    static constexpr const char* CONTEXT_ID = ExpansionArchive::CONTEXT_ID;

    explicit ExpansionFileReaderExtension(bool debug = false) : _debug(debug) {}

    /// Opens the expansion file at that place on the device.
    void init(const std::string& path) { call("init", path); }
    /// A folder's path ends in "/".
    bool exists(const std::string& path) const { return call("exists", path).find<bool>().value_or(false); }
    std::optional<std::string> getFile(const std::string& path) const {
        return call("getFile", path).find<std::string>();
    }
    std::optional<std::vector<std::string>> getFilenames(const std::string& path) const {
        return call("getFiles", path).find<std::vector<std::string>>();
    }

private:
    void construct() override;
    Value call(std::string_view function, const std::string& path) const;
    void onStatus(Event& event);
    void trace(std::string_view line) const;

    bool _debug;
    Ref<ExtensionContext> _context;
};

} // namespace velkaro
