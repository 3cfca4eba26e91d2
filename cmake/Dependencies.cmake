# Every library comes from Debian's packages; see the package list in tools/install-deps.sh.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
find_package(glm REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(PostgreSQL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json REQUIRED CONFIG)
find_package(spdlog REQUIRED CONFIG)
find_package(GTest REQUIRED CONFIG)
find_package(benchmark REQUIRED CONFIG)

# Bullet: only the collision and dynamics libraries are used (found by name; the package config
# lists some that Debian does not ship).
set(BULLET_TARGETS)
foreach(lib BulletDynamics BulletCollision LinearMath)
    find_library(_rs_bullet_${lib} NAMES ${lib} REQUIRED)
    list(APPEND BULLET_TARGETS ${_rs_bullet_${lib}})
endforeach()
find_path(BULLET_INCLUDE_DIRS btBulletDynamicsCommon.h PATH_SUFFIXES bullet REQUIRED)

# Recast/Detour ship no CMake config on Debian.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
set(RECAST_LIBS ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})
