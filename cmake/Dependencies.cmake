# Everything comes from the Debian packages in tools/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image libpng glesv2 wayland-client pangocairo pangoft2 fontconfig libcurl libzip pugixml libmpg123)
# Only their headers: the platform opens the libraries when a video, or a sound that is no MP3 at the mixer's rate,
# first needs them.
pkg_check_modules(MEDIA REQUIRED libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(BACKEND REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libzip)
# These are only feature macros that our own flags imply, and they would make the compiler refuse the precompiled header.
set_property(TARGET PkgConfig::PLATFORM PROPERTY INTERFACE_COMPILE_OPTIONS "")
