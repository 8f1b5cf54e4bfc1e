# Each source and header compiled on its own.
#
# The unity batches (ORVIA_UNITY) compile a folder's sources as one translation unit, so a source
# that uses what only a batch-mate declares still compiles there and fails in a build one file at
# a time, the way an integrator builds the project. The target `standalone-check` parses every
# source of the module, the stand-in host and the CLI, the tests, the benchmarks, the fuzz targets
# and the tools on its own (-fsyntax-only: no code is made), and every header of their folders
# that has no source of the same name (a header that has one is the first include of that source,
# so its source checks it). It is excluded from `all`; ./dev test builds it.
if(NOT TARGET standalone-check)
    add_custom_target(standalone-check)
endif()

# orvia_standalone(target [GROUP target] [HEADERS dir ...] [FILES header ...] [PCH target]): the
# target's C++ sources, the headers without a source under each dir, and each header of FILES,
# parsed with the target's own include directories, definitions and options, as part of the group
# (default standalone-check). Call it from the directory that creates the target, so that
# source-file properties apply. With PCH, a source whose own first lines include GoogleTest
# (<gtest/gtest.h> or <gmock/gmock.h>) reuses that target's precompiled header: most of a test
# source's parse is GoogleTest's headers, which the source names itself, so nothing the source
# lacks is hidden; every other source and header is parsed without it.
function(orvia_standalone target)
    cmake_parse_arguments(arg "" "GROUP;PCH" "HEADERS;FILES" ${ARGN})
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
        list(APPEND arg_FILES ${headers})
    endforeach()
    foreach(header IN LISTS arg_FILES)
        string(REGEX REPLACE "\\.h$" ".cpp" twin "${header}")
        if(EXISTS "${twin}")
            continue()
        endif()
        file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${header}")
        set(probe "${CMAKE_CURRENT_BINARY_DIR}/standalone/${relative}.cpp")
        file(GENERATE OUTPUT "${probe}" CONTENT "#include \"${header}\"\n")
        list(APPEND files "${probe}")
    endforeach()
    set(alone ${target}_alone)
    add_library(${alone} OBJECT EXCLUDE_FROM_ALL ${files})
    # The target's own directories, definitions and options as they stand when the build is
    # generated (a directory may add to them after this call); its libraries as they stand now.
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
        set_property(TARGET ${alone} PROPERTY ${property}
                     "$<TARGET_PROPERTY:${target},${property}>")
    endforeach()
    foreach(property LINK_LIBRARIES CXX_VISIBILITY_PRESET VISIBILITY_INLINES_HIDDEN)
        get_target_property(value ${target} ${property})
        if(value)
            set_property(TARGET ${alone} PROPERTY ${property} "${value}")
        endif()
    endforeach()
    # No object is made; the compile line's -c and -o go unused.
    target_compile_options(${alone} PRIVATE -fsyntax-only
        $<$<CXX_COMPILER_ID:Clang>:-Wno-unused-command-line-argument>)
    set_target_properties(${alone} PROPERTIES UNITY_BUILD OFF)
    if(arg_PCH)
        target_precompile_headers(${alone} REUSE_FROM ${arg_PCH})
        foreach(file IN LISTS files)
            # A header's probe is written when the build is generated, after this reads: it
            # includes its header alone, never GoogleTest.
            set(includesTest "")
            if(EXISTS "${file}")
                file(STRINGS "${file}" includesTest
                     REGEX "^#include <g(test/gtest|mock/gmock)\\.h>")
            endif()
            if(NOT includesTest)
                set_source_files_properties("${file}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
            endif()
        endforeach()
    endif()
    add_dependencies(${arg_GROUP} ${alone})
endfunction()
