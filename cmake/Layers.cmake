# rs_layer(target dir DEPS ...): one object library per architectural layer, made of every
# .cpp under the directory, so adding a file needs no CMake edit. Object libraries keep the
# component types' static self-registration from being dropped by the linker.
function(rs_layer target dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    if(NOT _sources)
        set(_sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(${target} OBJECT ${_sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} Threads::Threads)
endfunction()

# Links an executable with every layer's objects.
function(rs_link_game target)
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
