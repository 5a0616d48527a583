#pragma once

#include "platform/audio/Sound.h"

#include <algorithm>

namespace velkaro {

/// Notes every sound that starts while it lives. Declare it after the runtime.
class PlayedSounds {
public:
    PlayedSounds() {
        Sound::observePlaying([this](const Ref<SoundChannel>& channel) { _channels.push_back(channel); });
    }
    PlayedSounds(const PlayedSounds&) = delete;
    PlayedSounds& operator=(const PlayedSounds&) = delete;
    ~PlayedSounds() { Sound::observePlaying(nullptr); }

    /// In the order in which they started.
    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const auto& channel : _channels)
            names.push_back(channel->soundName());
        return names;
    }

    int count(std::string_view name) const { return static_cast<int>(std::ranges::count(names(), name)); }

    bool isPlaying(std::string_view name) const {
        return std::ranges::any_of(
            _channels, [&](const auto& channel) { return channel->isPlaying() && channel->soundName() == name; });
    }

    void clear() { _channels.clear(); }

private:
    std::vector<Ref<SoundChannel>> _channels;
};

} // namespace velkaro
