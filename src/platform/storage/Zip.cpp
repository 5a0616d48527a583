/*
 * Unpacks a whole archive held in memory, or refuses it as a whole. A first pass over the
 * directory checks each name and counts the declared sizes against the limit; only then does a
 * second pass unpack, holding every entry to the size that it declared. A refusal at any step logs
 * its reason and gives nothing.
 */
#include "platform/storage/Zip.h"

#include "platform/core/Disk.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <memory>
#include <zip.h>

namespace velkaro::zip {

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The source reads `bytes` in place, so they must outlive the archive. A successful open takes the
// source over; after a failed one it still belongs to the caller, and is freed here.
Archive open(std::string_view bytes) {
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!archive)
        zip_source_free(source);
    return archive;
}

bool staysInside(const std::string& name) {
    // The second test catches a drive, as in `C:/file`; `read` has turned backslashes into slashes
    // by then.
    const bool isAbsolute = name.starts_with('/') || text::contains(name, ":/");
    return !name.empty() && !isAbsolute && disk::resolveBelow({}, name);
}

/// Reads one byte more than was declared, which both checks the checksum and catches a size that lies.
bool unpack(zip_t* archive, std::size_t index, std::size_t size, std::string& bytes) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    bytes.resize(size);
    char beyond = 0;
    return file && zip_fread(file.get(), bytes.data(), size) == static_cast<zip_int64_t>(size) &&
           zip_fread(file.get(), &beyond, 1) == 0;
}

std::nullopt_t refuse(std::string_view reason) {
    log::warning("An archive was refused: {}", reason);
    return std::nullopt;
}

} // namespace

std::optional<std::vector<Entry>> read(std::string_view archive, std::uint64_t limit) {
    const Archive opened = open(archive);
    if (!opened)
        return refuse("it is unreadable");

    std::vector<Entry> entries(zip_get_num_entries(opened.get(), 0));
    std::vector<std::size_t> sizes;
    for (Entry& entry : entries) {
        zip_stat_t stat{};
        if (zip_stat_index(opened.get(), sizes.size(), 0, &stat) != 0)
            return refuse("its directory is damaged");
        entry.name = text::replaceAll(stat.name, "\\", "/");
        if (!staysInside(entry.name))
            return refuse(entry.name + " lies outside it");
        // `limit` is what remains, so there is no sum to overflow: with 100 allowed, an entry of
        // 60 leaves 40, and a next one of 50 is refused.
        if (stat.size > limit)
            return refuse("it unpacks to too much");
        limit -= stat.size;
        sizes.push_back(stat.size);
    }
    for (std::size_t index = 0; index < entries.size(); ++index)
        if (!unpack(opened.get(), index, sizes[index], entries[index].bytes))
            return refuse(entries[index].name + " is damaged");
    return entries;
}

} // namespace velkaro::zip
