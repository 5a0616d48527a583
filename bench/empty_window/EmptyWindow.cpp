// An OpenGL ES window that shows nothing, opened as the game opens its own: what the game's memory is measured against.

#include "platform/core/Numbers.h"
#include "platform/runtime/Window.h"

#include <GLES3/gl3.h>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using namespace velkaro;
    constexpr int FRAMES = 60;
    if (argc != 3) {
        std::cerr << "Usage: velkaro-empty-window WIDTH HEIGHT\n";
        return 2;
    }
    const Size size{parseLeadingNumber(argv[1]), parseLeadingNumber(argv[2])};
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
