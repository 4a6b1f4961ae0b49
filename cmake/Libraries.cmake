# The libraries, all from Debian 12 (scripts/packages.txt).

foreach(package glm fmt spdlog yaml-cpp nlohmann_json CLI11 PkgConfig)
    find_package(${package} REQUIRED)
endforeach()
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_ttf SDL2_image glesv2 egl openal sndfile sqlite3 libcurl)

# These ship no usable package description.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(name Recast Detour DetourCrowd tinygltf)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    list(APPEND plain_libraries ${${name}_LIBRARY})
endforeach()

find_file(INTERFACE_FONT Lato-Black.ttf
    PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/fonts/truetype/lato REQUIRED)
set_source_files_properties(src/engine/ui/draw/Font.cpp PROPERTIES
    COMPILE_DEFINITIONS INTERFACE_FONT="${INTERFACE_FONT}" SKIP_PRECOMPILE_HEADERS ON)

# What every layer may use.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE glm::glm fmt::fmt)

# What only the engine may use.
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(platform_libraries INTERFACE
    PkgConfig::PLATFORM ${plain_libraries} spdlog::spdlog yaml-cpp nlohmann_json::nlohmann_json)
