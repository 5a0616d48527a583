// An OpenGL ES window that shows nothing, opened as the game opens its own: what the game's memory is measured against,
// and, shown, what it costs to send the X server a whole picture at the rate of ambient motion.

#include "platform/core/Numbers.h"
#include "platform/runtime/Window.h"

#include <GLES3/gl3.h>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

namespace {

constexpr int FRAMES = 60;
constexpr double FRAMES_A_SECOND = 30;

double secondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Clears and sends the whole window at the rate of ambient motion, and gives the share of a core that it took.
double sendWholeFrames(velkaro::Window& window, double seconds) {
    using namespace std::chrono;
    const double start = secondsOn(CLOCK_MONOTONIC);
    const double computed = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
    auto due = steady_clock::now();
    for (int frame = 0; secondsOn(CLOCK_MONOTONIC) - start < seconds; ++frame) {
        // A colour that changes, so that nothing on the way could keep the last picture.
        glClearColor(static_cast<float>(frame % 2), 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        window.present();
        due += duration_cast<steady_clock::duration>(duration<double>(1 / FRAMES_A_SECOND));
        std::this_thread::sleep_until(due);
    }
    return (secondsOn(CLOCK_PROCESS_CPUTIME_ID) - computed) / (secondsOn(CLOCK_MONOTONIC) - start) * 100;
}

} // namespace

int main(int argc, char** argv) {
    using namespace velkaro;
    if (argc != 3 && argc != 4) {
        std::cerr << "Usage: velkaro-empty-window WIDTH HEIGHT [SECONDS]\n"
                     "Without SECONDS, draws a few frames offscreen and prints the most memory held, in KiB. With\n"
                     "them, sends the whole window to the display 30 times a second for that long and prints the\n"
                     "share of a core taken, in percent.\n";
        return 2;
    }
    const Size size{parseLeadingNumber(argv[1]), parseLeadingNumber(argv[2])};
    if (argc == 4) {
        Window window(WindowOptions{.size = size});
        std::cout << sendWholeFrames(window, parseLeadingNumber(argv[3])) << "\n";
        return 0;
    }
    Window window(WindowOptions{.size = size, .offscreen = true});
    for (int frame = 0; frame < FRAMES; ++frame) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        window.present();
        glFinish();
    }
    // The most memory that the process has held, in KiB.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            std::cout << parseLeadingNumber(line.substr(6)) << "\n";
}
