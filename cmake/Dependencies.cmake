find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

# Only the platform layer sees these.
pkg_check_modules(BACKENDS REQUIRED sdl2 SDL2_ttf SDL2_mixer libcurl)
pkg_check_modules(CODECS REQUIRED IMPORTED_TARGET stb libzstd)
find_library(MBEDCRYPTO mbedcrypto REQUIRED)
set(TOLVA_BACKEND_INCLUDES ${BACKENDS_INCLUDE_DIRS})
set(TOLVA_BACKEND_LIBRARIES ${BACKENDS_LINK_LIBRARIES} ${CODECS_LINK_LIBRARIES} ${MBEDCRYPTO})

if(TOLVA_TESTS)
    find_package(GTest REQUIRED)
    pkg_check_modules(HTTPLIB REQUIRED cpp-httplib)
endif()
