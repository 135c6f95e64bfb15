set(FLOORS "")

# Makes src/<name> a target that stands on the floor added before it. Further arguments are its libraries.
# Floors are object libraries because components register themselves: an archive would drop those that
# only a layout names.
function(add_floor name)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS src/${name}/*.cpp src/${name}/*.h)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    if(NOT files MATCHES "\\.cpp")
        return()
    endif()

    add_library(${name} OBJECT ${files})
    target_include_directories(${name} PUBLIC src)
    target_link_libraries(${name} PUBLIC fmt::fmt glm::glm PRIVATE nlohmann_json::nlohmann_json ${ARGN})

    list(APPEND FLOORS ${name})
    list(JOIN FLOORS "|" allowed)
    add_custom_command(
        OUTPUT ${name}.checked
        COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-floor ${name} ${allowed}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.checked
        DEPENDS ${files}
        COMMENT "Checking that ${name} includes only downward"
        VERBATIM)
    set(FLOORS ${FLOORS} PARENT_SCOPE)
endfunction()

# All the floors as the one library that stands under the game, its tools and its tests.
function(add_game_library name)
    list(TRANSFORM FLOORS APPEND .checked OUTPUT_VARIABLE checks)
    add_custom_target(floor_order DEPENDS ${checks})

    add_library(${name} INTERFACE)
    add_dependencies(${name} floor_order)
    foreach(floor IN LISTS FLOORS)
        target_link_libraries(${name} INTERFACE ${floor} $<TARGET_OBJECTS:${floor}>)
    endforeach()
endfunction()
