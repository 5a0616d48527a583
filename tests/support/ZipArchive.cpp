/*
 * Writes the entries to a real archive in a temporary folder and returns the file's bytes.
 */
#include "support/ZipArchive.h"

#include "platform/core/Disk.h"
#include "support/TestRuntime.h"

#include <zip.h>

namespace velkaro {

std::string makeZip(const std::vector<zip::Entry>& entries) {
    const TemporaryFolder folder;
    const auto path = folder.path() / "archive.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const zip::Entry& entry : entries)
        zip_file_add(archive, entry.name.c_str(), zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0),
                     0);
    // libzip reads the buffers only here, so `entries` must stay alive until this call.
    zip_close(archive);
    return disk::read(path).value();
}

} // namespace velkaro
