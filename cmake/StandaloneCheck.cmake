# Each source and header compiled on its own.
#
# The unity batches (ORVIA_UNITY) compile a folder's sources as one translation unit, so a source
# that uses what only a batch-mate declares still compiles there and fails in a build one file at
# a time, the way an integrator builds the project. The target `standalone-check` parses every
# source of the module on its own (-fsyntax-only: no code is made), and every header of its folders
# that has no source of the same name (a header that has one is the first include of that source,
# so its source checks it); `standalone-check-host` does the same for the stand-in host and the
# CLI. Both are excluded from `all`; ./dev test builds the module's (the host's would add about
# two minutes on two cores to CI).
foreach(group standalone-check standalone-check-host)
    if(NOT TARGET ${group})
        add_custom_target(${group})
    endif()
endforeach()

# orvia_standalone(target [GROUP target] [HEADERS dir ...]): the target's C++ sources, and the
# headers without a source under each dir, parsed with the target's own include directories,
# definitions and options, as part of the group (default standalone-check). Call it from the
# directory that creates the target, so that source-file properties apply.
function(orvia_standalone target)
    cmake_parse_arguments(arg "" "GROUP" "HEADERS" ${ARGN})
    if(NOT arg_GROUP)
        set(arg_GROUP standalone-check)
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(sourceDir ${target} SOURCE_DIR)
    set(files "")
    foreach(source IN LISTS sources)
        get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${sourceDir}")
        if(path MATCHES "\\.cpp$")
            list(APPEND files "${path}")
        endif()
    endforeach()
    foreach(dir IN LISTS arg_HEADERS)
        file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${dir}/*.h")
        foreach(header IN LISTS headers)
            string(REGEX REPLACE "\\.h$" ".cpp" twin "${header}")
            if(EXISTS "${twin}")
                continue()
            endif()
            file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${header}")
            set(probe "${CMAKE_CURRENT_BINARY_DIR}/standalone/${relative}.cpp")
            file(GENERATE OUTPUT "${probe}" CONTENT "#include \"${header}\"\n")
            list(APPEND files "${probe}")
        endforeach()
    endforeach()
    set(alone ${target}_alone)
    add_library(${alone} OBJECT EXCLUDE_FROM_ALL ${files})
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS LINK_LIBRARIES
                     CXX_VISIBILITY_PRESET VISIBILITY_INLINES_HIDDEN)
        get_target_property(value ${target} ${property})
        if(value)
            set_property(TARGET ${alone} PROPERTY ${property} "${value}")
        endif()
    endforeach()
    # No object is made; the compile line's -c and -o go unused.
    target_compile_options(${alone} PRIVATE -fsyntax-only
        $<$<CXX_COMPILER_ID:Clang>:-Wno-unused-command-line-argument>)
    set_target_properties(${alone} PROPERTIES UNITY_BUILD OFF)
    add_dependencies(${arg_GROUP} ${alone})
endfunction()
