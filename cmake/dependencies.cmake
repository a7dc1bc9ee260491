find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
foreach(library SDL2 SDL2_image SDL2_mixer SDL2_ttf)
    find_package(${library} REQUIRED)
endforeach()
pkg_check_modules(SQLCipher REQUIRED IMPORTED_TARGET sqlcipher)
target_compile_definitions(PkgConfig::SQLCipher INTERFACE SQLITE_HAS_CODEC)

# What every target may include. Parsing these headers is most of a file's compile time, so it is done once.
set(COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT common.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/common.cpp)
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common PUBLIC GLM_FORCE_CTOR_INIT)
target_link_libraries(common PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)
target_precompile_headers(common PRIVATE ${COMMON_HEADERS})

# The sources of a folder and its subfolders.
function(find_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
