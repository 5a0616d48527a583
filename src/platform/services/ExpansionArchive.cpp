/*
 * Answers named calls from an in-memory copy of a zip, which "init" fills and the other queries
 * read. Problems are reported through `notify`, not through the returned value.
 */
#include "platform/services/ExpansionArchive.h"

#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Zip.h"

namespace velkaro {

Value ExpansionArchive::call(std::string_view function, const Arguments& arguments) {
    // A missing argument, or one that is not a string, becomes the empty path, for which
    // "getFiles" lists everything.
    const std::string path = arguments.empty() ? "" : arguments.front().find<std::string>().value_or("");
    if (function == "exists")
        return path.ends_with('/') ? !filesBeneath(path).empty() : _files.contains(path);
    if (function == "getFile")
        return _files.contains(path) ? Value(_files.at(path)) : Value();
    if (function == "getFiles")
        return filesBeneath(path);

    if (function == "init")
        open(path);
    else if (function == "enableDebug")
        _debug = true;
    else
        notify(Status::ERROR, "Unknown function " + std::string(function));
    return {};
}

void ExpansionArchive::open(const std::string& url) {
    // Cleared first, so a failed open leaves the archive empty instead of keeping the previous
    // files.
    _files.clear();
    const std::optional<std::string> bytes = runtime().files().read(url);
    auto entries = bytes ? zip::read(*bytes) : std::nullopt;
    if (!entries)
        return notify(Status::ERROR, "Cannot open " + url);
    for (zip::Entry& entry : *entries)
        if (!entry.isDirectory())
            _files[entry.name] = std::move(entry.bytes);
    if (_debug)
        notify(Status::INFO, "Opened " + url);
}

std::vector<std::string> ExpansionArchive::filesBeneath(const std::string& folder) const {
    std::vector<std::string> names;
    // The map is sorted, so names with a common prefix are adjacent: for "a/", the files "a/x" and
    // "a/y" are taken and the walk stops at "b".
    for (auto file = _files.lower_bound(folder); file != _files.end() && file->first.starts_with(folder); ++file)
        names.push_back(file->first);
    return names;
}

} // namespace velkaro
