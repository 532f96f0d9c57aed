find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# Finding a font for each character, the order of right-to-left text, and the script of a character.
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET fontconfig fribidi harfbuzz)

find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(ZLIB REQUIRED)
# Where text parts into what a reader takes for one character.
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
