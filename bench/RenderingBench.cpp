#include "Allocations.h"
#include "platform/display/Image.h"
#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Window.h"
#include "support/TestStage.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <vector>

namespace velkaro {

namespace {

constexpr Size SCREEN{640, 1136};
constexpr int ATLAS_SIDE = 512;
constexpr int SPRITE_SIDE = 32;
constexpr int SPRITES_IN_A_ROW = ATLAS_SIDE / SPRITE_SIDE;
constexpr int WARM_UP_FRAMES = 3;
constexpr int CROWD = 5000;
constexpr int TYPICAL_LAYERS = 3;
constexpr int TYPICAL_SPRITES = 300;

Bitmap pattern(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.at(x, y) = premultiplied(static_cast<Color>(x * 977 + y * 65599), 0.8);
    return bitmap;
}

SDL_Rect regionOf(int sprite) {
    return {sprite % SPRITES_IN_A_ROW * SPRITE_SIDE, sprite / SPRITES_IN_A_ROW % SPRITES_IN_A_ROW * SPRITE_SIDE,
            SPRITE_SIDE, SPRITE_SIDE};
}

Point placeOf(int sprite, int frame) {
    return {std::fmod(sprite * 37.3 + frame, SCREEN.width), std::fmod(sprite * 91.7 + frame, SCREEN.height)};
}

double angleOf(int sprite, int frame) {
    return sprite * 0.1 + frame * 0.02;
}

/// Full-screen layers beneath moving, turning sprites of one atlas.
class Scene {
public:
    Scene(int layers, int sprites) {
        for (int layer = 0; layer < layers; ++layer)
            _app.add<Image>(Texture::fromBitmap(pattern(toInt(SCREEN.width), toInt(SCREEN.height))));
        const auto atlas = Texture::fromBitmap(pattern(ATLAS_SIDE, ATLAS_SIDE));
        for (int sprite = 0; sprite < sprites; ++sprite) {
            const SDL_Rect region = regionOf(sprite);
            _sprites.push_back(
                _app.add<Image>(atlas->part({1.0 * region.x, 1.0 * region.y, SPRITE_SIDE, SPRITE_SIDE})));
            _sprites.back()->alignPivot();
        }
        // The driver compiles its shaders during the first frames.
        for (int frame = 0; frame < WARM_UP_FRAMES; ++frame)
            drawFrame();
    }

    Stage& stage() { return _app.stage(); }

    void drawFrame() {
        ++_frame;
        for (int sprite = 0; sprite < countOf(_sprites); ++sprite) {
            _sprites[sprite]->setPosition(placeOf(sprite, _frame));
            _sprites[sprite]->setRotation(angleOf(sprite, _frame));
        }
        stage().update(TestRuntime::FRAME);
        stage().draw();
        glFinish();
    }

private:
    TestStage _app{{.window = std::make_shared<Window>(WindowOptions{.size = SCREEN, .offscreen = true})}};
    std::vector<Ref<Image>> _sprites;
    int _frame = 0;
};

void countFrames(benchmark::State& state) {
    state.counters["fps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}

void throughTheDisplayList(benchmark::State& state, int layers, int sprites) {
    Scene scene(layers, sprites);
    std::size_t allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        const std::size_t before = allocationsOnThisThread();
        scene.drawFrame();
        allocations += allocationsOnThisThread() - before;
    }
    countFrames(state);
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["draws"] = scene.stage().drawCalls();
}

/// The quads of a frame, noted down once and handed straight to the card. What the display list costs is the rest.
void asABareBatch(benchmark::State& state, int layers, int sprites) {
    Scene scene(layers, sprites);
    DrawList list;
    Painter painter(list, SCREEN);
    scene.stage().render(painter);
    for ([[maybe_unused]] auto frame : state) {
        Renderer::current().forgetPicture();
        Renderer::current().drawToWindow(list, SCREEN, true);
        glFinish();
    }
    countFrames(state);
}

void crowdAsABareBatch(benchmark::State& state) {
    asABareBatch(state, 0, CROWD);
}

void typicalFrameAsABareBatch(benchmark::State& state) {
    asABareBatch(state, TYPICAL_LAYERS, TYPICAL_SPRITES);
}

/// The same crowd through SDL's own renderer, in a window and context of its own made with the library's defaults.
class SdlCrowd {
public:
    SdlCrowd() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_GL_ResetAttributes();
        _window = SDL_CreateWindow("", 0, 0, toInt(SCREEN.width), toInt(SCREEN.height), SDL_WINDOW_OPENGL);
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
        if (!_renderer)
            return;
        _atlas =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, ATLAS_SIDE, ATLAS_SIDE);
        SDL_UpdateTexture(_atlas, nullptr, pattern(ATLAS_SIDE, ATLAS_SIDE).pixels.data(), ATLAS_SIDE * 4);
        SDL_SetTextureBlendMode(_atlas, SDL_BLENDMODE_BLEND);
    }
    SdlCrowd(const SdlCrowd&) = delete;
    SdlCrowd& operator=(const SdlCrowd&) = delete;
    ~SdlCrowd() {
        if (_renderer)
            SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Nothing when the renderer could not be made.
    const char* error() const { return _renderer ? nullptr : SDL_GetError(); }

    /// The renderer makes its context current again by itself.
    void drawFrame() {
        SDL_RenderClear(_renderer);
        for (int sprite = 0; sprite < CROWD; ++sprite) {
            const SDL_Rect region = regionOf(sprite);
            const Point corner = placeOf(sprite, _frame) - Point{SPRITE_SIDE, SPRITE_SIDE} * 0.5;
            const SDL_FRect place{static_cast<float>(corner.x), static_cast<float>(corner.y), SPRITE_SIDE, SPRITE_SIDE};
            SDL_RenderCopyExF(_renderer, _atlas, &region, &place, angleOf(sprite, _frame) * 180 / PI, nullptr,
                              SDL_FLIP_NONE);
        }
        SDL_RenderFlush(_renderer);
        glFinish();
        ++_frame;
    }

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _atlas = nullptr;
    int _frame = 0;
};

void crowdThroughSdlRenderer(benchmark::State& state) {
    SdlCrowd crowd;
    if (const char* error = crowd.error())
        state.SkipWithError(error);
    for ([[maybe_unused]] auto frame : state)
        crowd.drawFrame();
    countFrames(state);
}

/// Seconds that each frame took.
class FrameTimes {
public:
    template <class Draw> void time(Draw&& drawFrame) {
        const auto start = std::chrono::steady_clock::now();
        drawFrame();
        _seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    /// 0 before the first frame.
    double median() {
        if (_seconds.empty())
            return 0;
        const auto middle = _seconds.begin() + std::ssize(_seconds) / 2;
        std::ranges::nth_element(_seconds, middle);
        return *middle;
    }

private:
    std::vector<double> _seconds;
};

/// For two ways of drawing that took turns, frame by frame, so that a machine busy with other work slows both alike:
/// the frames per second of each, and `ratio`, the first's median frame over the second's.
void reportSideBySide(benchmark::State& state, FrameTimes& first, const char* firstName, FrameTimes& second,
                      const char* secondName) {
    const double firstFrame = first.median();
    const double secondFrame = second.median();
    if (firstFrame == 0 || secondFrame == 0)
        return;
    state.counters[firstName] = 1 / firstFrame;
    state.counters[secondName] = 1 / secondFrame;
    state.counters["ratio"] = firstFrame / secondFrame;
}

/// `ratio` is how many times as many frames per second the display list draws.
void crowdSideBySide(benchmark::State& state) {
    Scene scene(0, CROWD);
    SDL_Window* ourWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext ourContext = SDL_GL_GetCurrentContext();
    FrameTimes ours;
    FrameTimes sdl;
    {
        SdlCrowd theirs;
        if (const char* error = theirs.error())
            state.SkipWithError(error);
        for ([[maybe_unused]] auto frame : state) {
            SDL_GL_MakeCurrent(ourWindow, ourContext);
            ours.time([&] { scene.drawFrame(); });
            sdl.time([&] { theirs.drawFrame(); });
        }
    }
    // The scene lets go of its textures in its own context.
    SDL_GL_MakeCurrent(ourWindow, ourContext);
    reportSideBySide(state, sdl, "sdlFps", ours, "fps");
}

/// `ratio` is how many times as long the display list takes as the bare batch of its quads.
void typicalFrameSideBySide(benchmark::State& state) {
    Scene scene(TYPICAL_LAYERS, TYPICAL_SPRITES);
    DrawList list;
    Painter painter(list, SCREEN);
    scene.stage().render(painter);
    FrameTimes ours;
    FrameTimes bare;
    for ([[maybe_unused]] auto frame : state) {
        ours.time([&] { scene.drawFrame(); });
        bare.time([&] {
            Renderer::current().forgetPicture();
            Renderer::current().drawToWindow(list, SCREEN, true);
            glFinish();
        });
    }
    reportSideBySide(state, ours, "fps", bare, "bareFps");
}

/// The CPU column counts the driver's threads too, and so stays comparable on a busy machine.
void inMilliseconds(benchmark::internal::Benchmark* timed) {
    timed->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(throughTheDisplayList, crowd, 0, CROWD)->Apply(inMilliseconds);
BENCHMARK(crowdAsABareBatch)->Apply(inMilliseconds);
BENCHMARK(crowdThroughSdlRenderer)->Apply(inMilliseconds);
BENCHMARK(crowdSideBySide)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(throughTheDisplayList, typicalFrame, TYPICAL_LAYERS, TYPICAL_SPRITES)->Apply(inMilliseconds);
BENCHMARK(typicalFrameAsABareBatch)->Apply(inMilliseconds);
BENCHMARK(typicalFrameSideBySide)->Apply(inMilliseconds);

} // namespace

} // namespace velkaro
