# Compiler settings, and the one way in which every target is made.

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Fused multiply-adds would make a battle end differently from one processor to the next.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT BANNERHOLD_VERSION="${PROJECT_VERSION}")
include_directories(src tests tools)

if(BANNERHOLD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(-Wno-maybe-uninitialized) # the instrumented standard library trips it
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# add_folder(LIBRARY|PROGRAM name folder... [LINK target...]) makes a target of the sources beneath the folders.
function(add_folder kind name)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" LINK)
    list(TRANSFORM ARG_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(kind STREQUAL LIBRARY)
        add_library(${name} STATIC ${sources})
    else()
        add_executable(${name} ${sources} $<$<BOOL:${BANNERHOLD_SANITIZE}>:tests/sanitize/LeakCheck.cpp>)
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_LINK} common_libraries)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
        <stdexcept> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endfunction()
