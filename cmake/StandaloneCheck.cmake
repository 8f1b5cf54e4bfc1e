# Each source and header compiled on its own.
#
# The unity batches (ORVIA_UNITY) compile a folder's sources as one translation unit, so a source
# that uses what only a batch-mate declares still compiles there and fails in a build one file at
# a time, the way an integrator builds the project. The target `standalone-check` has every source
# of the module, the stand-in host and the CLI, the tests, the benchmarks, the fuzz targets and the
# tools compiled on its own: it builds those targets, whose sources outside unity batches and
# whose first source of each batch are compiled with nothing before them, and parses each other
# source on its own (-fsyntax-only: no code is made); and it parses every header of their folders
# that has no source of the same name (a header that has one is the first include of that source,
# so its source checks it). It is excluded from `all`; ./dev test builds it.
if(NOT TARGET standalone-check)
    add_custom_target(standalone-check)
endif()

# orvia_standalone(target [GROUP target] [HEADERS dir ...] [FILES header ...] [PCH target]): the
# target's C++ sources, the headers without a source under each dir, and each header of FILES,
# parsed with the target's own include directories, definitions and options, as part of the group
# (default standalone-check). Call it from the directory that creates the target, so that
# source-file properties apply, and after orvia_unity. With PCH (a target of orvia_standalone_pch),
# a source or header whose own lines include the precompiled headers (GoogleTest's for the tests,
# Google Benchmark's for the benchmarks) reuses them: most of such a file's parse is those headers,
# which the file names itself, so nothing the file lacks is hidden; every other source and header
# is parsed without them.
function(orvia_standalone target)
    cmake_parse_arguments(arg "" "GROUP;PCH" "HEADERS;FILES" ${ARGN})
    if(NOT arg_GROUP)
        set(arg_GROUP standalone-check)
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(sourceDir ${target} SOURCE_DIR)
    # What the build already compiles on its own is not parsed again: every source of a target
    # without unity batches, and of one with them the first source of each batch and the sources
    # kept out of the batches (orvia_unity, which is called before this).
    get_target_property(unity ${target} UNITY_BUILD)
    get_target_property(alone ${target} ORVIA_COMPILED_ALONE)
    set(files "")
    foreach(source IN LISTS sources)
        get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${sourceDir}")
        if(NOT path MATCHES "\\.cpp$" OR NOT unity OR path IN_LIST alone)
            continue()
        endif()
        list(APPEND files "${path}")
    endforeach()
    foreach(dir IN LISTS arg_HEADERS)
        file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${dir}/*.h")
        list(APPEND arg_FILES ${headers})
    endforeach()
    set(pchIncludes "")
    if(arg_PCH)
        get_target_property(pchIncludes ${arg_PCH} ORVIA_PCH_INCLUDES)
    endif()
    foreach(header IN LISTS arg_FILES)
        string(REGEX REPLACE "\\.h$" ".cpp" twin "${header}")
        if(EXISTS "${twin}")
            # A source parsed here with the precompiled headers before its own header checks that
            # header only when the header includes them itself; otherwise the header gets a probe.
            set(twinPch "")
            set(headerPch "")
            if(pchIncludes AND twin IN_LIST files)
                file(STRINGS "${twin}" twinPch REGEX "${pchIncludes}")
                file(STRINGS "${header}" headerPch REGEX "${pchIncludes}")
            endif()
            if(NOT twinPch OR headerPch)
                continue()
            endif()
        endif()
        file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${header}")
        set(probe "${CMAKE_CURRENT_BINARY_DIR}/standalone/${relative}.cpp")
        file(GENERATE OUTPUT "${probe}" CONTENT "#include \"${header}\"\n")
        list(APPEND files "${probe}")
        set(probeOf_${probe} "${header}")
    endforeach()
    # The check includes the build of the target, which compiles those sources alone.
    add_dependencies(${arg_GROUP} ${target})
    if(NOT files)
        return()
    endif()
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
            # A header's probe (made when the build is generated) is read as its header.
            set(read "${file}")
            if(DEFINED probeOf_${file})
                set(read "${probeOf_${file}}")
            endif()
            file(STRINGS "${read}" includesPch REGEX "${pchIncludes}")
            if(NOT includesPch)
                set_source_files_properties("${file}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
            endif()
        endforeach()
    endif()
    add_dependencies(${arg_GROUP} ${alone})
endfunction()

# orvia_standalone_pch(target INCLUDES regex header ...): an object library, outside `all`, whose
# precompiled header is HEADERs, for orvia_standalone's PCH; a source reuses it when a line of its
# own matches INCLUDES (the #include lines of those headers). Link the libraries that reach the
# headers to it.
function(orvia_standalone_pch target)
    cmake_parse_arguments(arg "" "INCLUDES" "" ${ARGN})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    file(GENERATE OUTPUT ${source} CONTENT "")
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${source})
    target_precompile_headers(${target} PRIVATE ${arg_UNPARSED_ARGUMENTS})
    set_property(TARGET ${target} PROPERTY ORVIA_PCH_INCLUDES "${arg_INCLUDES}")
endfunction()
