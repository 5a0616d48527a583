#pragma once

#include <string>

namespace velkaro {

/// How far the download cache has come with one file.
struct LCLProgress {
    static constexpr const char* READING_STEP = "readingStep";
    static constexpr const char* DOWNLOADING_STEP = "downloadingStep";
    static constexpr const char* UNCOMPRESSING_STEP = "uncompressingStep";
    static constexpr const char* WRITING_STEP = "writingStep";

    std::string toString() const;

    std::string step;
    std::string url;
    /// From 0 to 1.
    double progress = 0;
    /// The archive's entry that was just read or written; empty for a download.
    std::string processedFile;
};

} // namespace velkaro
