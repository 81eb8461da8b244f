find_package(PkgConfig REQUIRED)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_mixer vorbisfile glesv2 freetype2 harfbuzz libzstd libunibreak pugixml spdlog fmt)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET sqlite3 libnotify)
