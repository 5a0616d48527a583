#include "platform/audio/AudioDevice.h"

#include "platform/audio/Sound.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <atomic>
#include <dlfcn.h>

namespace velkaro {

namespace {

/// 23 ms: short enough for a tap to sound at once.
constexpr int BUFFER_FRAMES = 1024;

std::atomic<Mixer*> openMixer = nullptr;

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->mix(
        {reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
}

/// The ALSA library writes each error of its own, such as a card that is not there, to the standard error, some ten
/// lines before SDL reports the one failure that the game logs.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    // SDL opens the same library by the same name; it stays open, so that the handler holds for SDL's opening too.
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return;
    if (const auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(ignoreAlsaError);
}

} // namespace

AudioDevice::AudioDevice(Output output) {
    if (output == Output::CALLER) {
        openMixer = &_mixer;
        return;
    }
    SDL_AudioSpec format{};
    format.freq = SoundData::SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = SoundData::CHANNELS;
    format.samples = BUFFER_FRAMES;
    format.callback = fillBuffer;
    format.userdata = &_mixer;

    silenceAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver)
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device == 0) {
        log::info("Playing without sound: {}", SDL_GetError());
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    openMixer = &_mixer;
    SDL_PauseAudioDevice(_device, 0);
}

AudioDevice::~AudioDevice() {
    if (openMixer == &_mixer)
        openMixer = nullptr;
    if (_device == 0)
        return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer* AudioDevice::mixer() {
    return openMixer;
}

} // namespace velkaro
