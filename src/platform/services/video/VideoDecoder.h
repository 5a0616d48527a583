#pragma once

#include "platform/render/Bitmap.h"

#include <memory>
#include <optional>
#include <string>

namespace velkaro {

struct VideoFrame {
    /// In milliseconds from the start.
    double time = 0;
    Bitmap picture;
};

/// The pictures of an MP4 in memory, in order. It may be used on any thread, but on one at a time.
class VideoDecoder {
public:
    explicit VideoDecoder(std::string bytes);
    ~VideoDecoder();

    const std::string& bytes() const;
    /// In milliseconds; 0 for a file without a video that can be read.
    double length() const;
    /// The next frame that is not earlier than `time`. Nothing at the end, or where the file is damaged.
    std::optional<VideoFrame> nextFrom(double time);
    bool isDamaged() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace velkaro
