# Checks that the includes point the way the layers do: cmake -DROOT=<top of the repository> -P CheckIncludes.cmake
#
# - src/platform includes only src/platform; only src/platform/sdl includes SDL;
# - outside the app and the two places that choose a back end, nothing includes platform/sdl or
#   platform/standin;
# - everything src includes is in src, so the game needs neither the tools nor the tests;
# - framework/Global.h includes no manager;
# - the server's client and the store include nothing of the screens: they learn where the player is
#   from the framework.
# Prints every include that points the wrong way, and fails when there is one.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp
     ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp)

set(faults 0)
macro(refuse file included reason)
    message("${file}: ${included}: ${reason}")
    math(EXPR faults "${faults} + 1")
endmacro()

# The places that put a back end behind an interface.
set(choosers src/platform/Presentation.cpp)

foreach(file IN LISTS sources)
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
            continue()
        endif()
        set(quoted ${CMAKE_MATCH_1})
        set(included ${CMAKE_MATCH_2})

        if(included MATCHES "^SDL" AND NOT file MATCHES "^src/platform/sdl/")
            refuse(${file} ${included} "only platform/sdl includes SDL")
        endif()
        if(NOT quoted STREQUAL "\"")
            continue()
        endif()

        if(file MATCHES "^src/")
            get_filename_component(folder ${file} DIRECTORY)
            if(NOT EXISTS ${ROOT}/src/${included} AND NOT EXISTS ${ROOT}/${folder}/${included})
                refuse(${file} ${included} "the game includes only what is in src")
            endif()
        endif()
        if(file MATCHES "^src/platform/" AND NOT included MATCHES "^platform/")
            refuse(${file} ${included} "the platform layer knows nothing of the game")
        endif()
        if(included MATCHES "^platform/(sdl|standin)/" AND NOT file MATCHES "^src/(app|platform/sdl|platform/standin)/"
           AND NOT file MATCHES "^(tools|tests)/" AND NOT file IN_LIST choosers)
            refuse(${file} ${included} "only the app chooses a back end")
        endif()
        if(file MATCHES "^src/services/(net|store)/" AND included MATCHES "^ui/")
            refuse(${file} ${included} "the client and the store include nothing of the screens")
        endif()
        if(file STREQUAL "src/framework/Global.h" AND included MATCHES "Manager\\.h$")
            refuse(${file} ${included} "Global.h includes no manager")
        endif()
    endforeach()
endforeach()

list(LENGTH sources count)
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} includes point the wrong way")
endif()
message("${count} files: every include points the way the layers do")
