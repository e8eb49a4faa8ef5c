# Third-party libraries. All but fmt and GLM are private to the engine.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Wrapped REQUIRED IMPORTED_TARGET
    sdl2 SDL2_ttf SDL2_image glesv2 bullet yaml-0.1 zlib libcurl)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(EngineLibraries INTERFACE)
target_include_directories(EngineLibraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(EngineLibraries INTERFACE PkgConfig::Wrapped Recast Detour DetourCrowd)
