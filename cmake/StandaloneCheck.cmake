# Each source and header compiled on its own.
#
# The unity batches (ORVIA_UNITY) compile a folder's sources as one translation unit, so a source
# that uses what only a batch-mate declares still compiles there and fails in a build one file at
# a time, the way an integrator builds the project. The target `standalone-check` has every source
# of the module, the stand-in host and the CLI, the tests, the benchmarks, the fuzz targets and the
# tools compiled on its own: it builds those targets, whose sources outside unity batches and
# whose first source of each batch are compiled with nothing before them, and parses each other
# source on its own (-fsyntax-only: no code is made); and it parses every header of their folders
# that no such source includes first (a probe that includes the header and nothing else). It is
# excluded from `all`; ./dev test builds it.
#
# Precompiled headers, without hiding a missing include. A unit (a source or a header's probe
# parsed by the check, or a source the build compiles alone) may come after a precompiled set of
# headers (standard headers, GoogleTest, a test program's fixture) only when it includes each of
# them itself before its first line of code: in its leading #include lines, directly or through
# the leading #include lines of the project headers those name, and so on down. Then every line of
# the unit's own code sees the same declarations with the set precompiled as without it, and each
# header it includes gets its own check (its probe, or a unit it is the first include of). A
# header is checked by a unit it is the first include of only when the unit's set is reached the
# same way from the header's own leading lines. A leading line is an #include, a `#pragma once`, a
# `//` comment or a blank line; any other line (code, another directive, a block comment) ends
# them, and so does a quoted include that names no file of the project's folders. The leading
# lines are read from the files when the build is configured.
if(NOT TARGET standalone-check)
    add_custom_target(standalone-check)
endif()

# The sets of standard headers precompiled for the units whose leading lines reach all of them,
# the first that fits taken; chosen for the headers that most units reach (clang only: GCC uses a
# precompiled header only where the flags match exactly, and the check under GCC parses without).
set(ORVIA_STANDALONE_STD_SETS 1 2 3 4 5)
set(ORVIA_STANDALONE_STD_SET_1 algorithm any array climits cmath cstddef cstdint exception
    initializer_list limits map memory optional set string type_traits unordered_map utility vector)
set(ORVIA_STANDALONE_STD_SET_2 array cstddef cstdint functional initializer_list iterator map
    memory optional set string type_traits unordered_map utility vector)
set(ORVIA_STANDALONE_STD_SET_3 memory set string unordered_map vector)
set(ORVIA_STANDALONE_STD_SET_4 string vector)
set(ORVIA_STANDALONE_STD_SET_5 string)

# The parse in one process for many units. A clang process spends about as long starting (its
# libraries loaded and relocated) as it spends on a small unit, so with clang the check's units run
# through clang-check, the syntax-only tool of the compiler's own installation, some tens to a
# process: each unit still parses on its own, with the compile line CMake writes for it into
# compile_commands.json (its object library below, which nothing builds). Without clang-check of
# the compiler's own version, or without compile_commands.json, the object libraries parse them.
set(ORVIA_STANDALONE_CHUNK 32)
# Looked for at every configuration, so that one installed later is taken up.
set(ORVIA_STANDALONE_CLANG_CHECK "" CACHE INTERNAL
    "clang-check of the compiler's installation, for the standalone check's parse")
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_EXPORT_COMPILE_COMMANDS)
    get_filename_component(_orvia_compiler "${CMAKE_CXX_COMPILER}" REALPATH)
    get_filename_component(_orvia_compiler_dir "${_orvia_compiler}" DIRECTORY)
    find_program(_orvia_clang_check clang-check HINTS "${_orvia_compiler_dir}" NO_DEFAULT_PATH)
    if(_orvia_clang_check)
        execute_process(COMMAND "${_orvia_clang_check}" --version OUTPUT_VARIABLE _orvia_version
                        ERROR_QUIET RESULT_VARIABLE _orvia_result)
        string(REPLACE "." "\\." _orvia_want "${CMAKE_CXX_COMPILER_VERSION}")
        if(_orvia_result EQUAL 0 AND _orvia_version MATCHES "version ${_orvia_want}([^0-9.]|$)")
            set_property(CACHE ORVIA_STANDALONE_CLANG_CHECK PROPERTY VALUE "${_orvia_clang_check}")
        endif()
    endif()
endif()

# _orvia_include_roots(target out): the project's folders among the include directories of the
# target and of the libraries it links, in the order the compiler searches them.
function(_orvia_include_roots target out)
    set(roots "")
    set(pending ${target})
    set(seen "")
    while(pending)
        list(POP_FRONT pending item)
        if(item IN_LIST seen OR NOT TARGET ${item})
            continue()
        endif()
        list(APPEND seen ${item})
        get_target_property(aliased ${item} ALIASED_TARGET)
        if(aliased)
            list(APPEND pending ${aliased})
            continue()
        endif()
        get_target_property(type ${item} TYPE)
        set(dirs "")
        set(libraries "")
        if(item STREQUAL target)
            get_target_property(dirs ${item} INCLUDE_DIRECTORIES)
            get_target_property(libraries ${item} LINK_LIBRARIES)
        else()
            get_target_property(dirs ${item} INTERFACE_INCLUDE_DIRECTORIES)
            get_target_property(libraries ${item} INTERFACE_LINK_LIBRARIES)
        endif()
        foreach(dir IN LISTS dirs)
            if(dir MATCHES "^${PROJECT_SOURCE_DIR}/" AND NOT dir MATCHES "\\$<"
               AND NOT dir IN_LIST roots)
                list(APPEND roots "${dir}")
            endif()
        endforeach()
        foreach(library IN LISTS libraries)
            if(NOT library MATCHES "\\$<")
                list(APPEND pending ${library})
            endif()
        endforeach()
    endwhile()
    set(${out} "${roots}" PARENT_SCOPE)
endfunction()

# _orvia_leading(file out): the headers that the file's leading lines reach (a system header by its
# name, a project file by its absolute path), read with the
# include folders `roots` (a variable of the caller, `rootsKey` its digest); the project file its
# first line includes, if any, is kept as ORVIA_FIRST_<rootsKey>:<file>.
function(_orvia_leading file out)
    set(key "${rootsKey}:${file}")
    get_property(known GLOBAL PROPERTY "ORVIA_LEADING_${key}" SET)
    if(known)
        get_property(reach GLOBAL PROPERTY "ORVIA_LEADING_${key}")
        set(${out} "${reach}" PARENT_SCOPE)
        return()
    endif()
    # A file that includes itself again reaches nothing more through that line.
    set_property(GLOBAL PROPERTY "ORVIA_LEADING_${key}" "")
    set_property(GLOBAL PROPERTY "ORVIA_FIRST_${key}" "")
    get_filename_component(dir "${file}" DIRECTORY)
    file(STRINGS "${file}" lines LIMIT_COUNT 400)
    set(reach "")
    set(first TRUE)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*$" OR line MATCHES "^[ \t]*//"
           OR line MATCHES "^[ \t]*#[ \t]*pragma[ \t]+once[ \t]*$")
            continue()
        endif()
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"][ \t]*(//.*)?$")
            break()
        endif()
        set(quote "${CMAKE_MATCH_1}")
        set(name "${CMAKE_MATCH_2}")
        set(found "")
        set(candidates "${roots}")
        if(quote STREQUAL "\"")
            list(PREPEND candidates "${dir}")
        endif()
        foreach(root IN LISTS candidates)
            if(EXISTS "${root}/${name}" AND NOT IS_DIRECTORY "${root}/${name}")
                get_filename_component(found "${root}/${name}" ABSOLUTE)
                break()
            endif()
        endforeach()
        if(found)
            if(first)
                set_property(GLOBAL PROPERTY "ORVIA_FIRST_${key}" "${found}")
            endif()
            _orvia_leading("${found}" more)
            list(APPEND reach "${found}" ${more})
        elseif(quote STREQUAL "\"")
            # A file made by the build, or none: what it includes is not known here.
            break()
        else()
            list(APPEND reach "${name}")
        endif()
        set(first FALSE)
    endforeach()
    list(REMOVE_DUPLICATES reach)
    set_property(GLOBAL PROPERTY "ORVIA_LEADING_${key}" "${reach}")
    set(${out} "${reach}" PARENT_SCOPE)
endfunction()

# _orvia_fits(headers reach out): whether every one of headers is in reach.
function(_orvia_fits headers reach out)
    foreach(header IN LISTS headers)
        if(NOT header IN_LIST reach)
            set(${out} FALSE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} TRUE PARENT_SCOPE)
endfunction()

# _orvia_choose(reach out): the first precompiled set of the caller's `pchSets` (each a target of
# orvia_standalone_pch, or std<n> for a set of ORVIA_STANDALONE_STD_SETS) that reach holds, or "".
function(_orvia_choose reach out)
    foreach(candidate IN LISTS pchSets)
        if(candidate MATCHES "^std([0-9]+)$")
            set(headers ${ORVIA_STANDALONE_STD_SET_${CMAKE_MATCH_1}})
        else()
            get_target_property(headers ${candidate} ORVIA_PCH_HEADERS)
        endif()
        _orvia_fits("${headers}" "${reach}" fits)
        if(fits)
            set(${out} ${candidate} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()

# _orvia_std_pch(set visibility out): the target that precompiles standard set std<n> for units
# of that default visibility (a precompiled header holds it), made on first use.
function(_orvia_std_pch choice visibility out)
    string(REGEX REPLACE "^std" "" index "${choice}")
    set(pch orvia_std_pch_${index}_${visibility})
    if(NOT TARGET ${pch})
        set(headers "")
        foreach(header IN LISTS ORVIA_STANDALONE_STD_SET_${index})
            list(APPEND headers "<${header}>")
        endforeach()
        orvia_standalone_pch(${pch} ${headers})
        if(NOT visibility STREQUAL "default")
            set_target_properties(${pch} PROPERTIES CXX_VISIBILITY_PRESET ${visibility})
        endif()
    endif()
    set(${out} ${pch} PARENT_SCOPE)
endfunction()

# _orvia_copy_flags(name target): the target's own include directories, definitions and options
# given to name as they stand when the build is generated (a directory may add to them after this
# call); its libraries and visibility as they stand now.
function(_orvia_copy_flags name target)
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
        set_property(TARGET ${name} PROPERTY ${property}
                     "$<TARGET_PROPERTY:${target},${property}>")
    endforeach()
    foreach(property LINK_LIBRARIES CXX_VISIBILITY_PRESET VISIBILITY_INLINES_HIDDEN)
        get_target_property(value ${target} ${property})
        if(value)
            set_property(TARGET ${name} PROPERTY ${property} "${value}")
        endif()
    endforeach()
endfunction()

# _orvia_alone_library(name target pch files...): an object library outside `all` that parses the
# files with the target's include directories, definitions and options, after pch's headers when
# pch is not "".
function(_orvia_alone_library name target pch)
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${ARGN})
    _orvia_copy_flags(${name} ${target})
    # No object is made; the compile line's -c and -o go unused.
    target_compile_options(${name} PRIVATE -fsyntax-only
        $<$<CXX_COMPILER_ID:Clang>:-Wno-unused-command-line-argument>)
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    if(pch)
        target_precompile_headers(${name} REUSE_FROM ${pch})
    endif()
endfunction()

# _orvia_alone_parse(group target units...): the units, each "library|pch|file" (an object library
# of _orvia_alone_library that holds the file, the precompiled set's target or ""), parsed each on
# its own as part of group: by their object libraries or, with clang-check, in processes of up to
# ORVIA_STANDALONE_CHUNK units each, on the libraries' compile lines. Like the libraries' objects,
# which make no file, they parse at every build of the group.
function(_orvia_alone_parse group target)
    if(NOT ORVIA_STANDALONE_CLANG_CHECK OR NOT CMAKE_EXPORT_COMPILE_COMMANDS)
        set(libraries "")
        foreach(unit IN LISTS ARGN)
            string(REGEX REPLACE "[|].*" "" library "${unit}")
            list(APPEND libraries ${library})
        endforeach()
        list(REMOVE_DUPLICATES libraries)
        foreach(library IN LISTS libraries)
            add_dependencies(${group} ${library})
        endforeach()
        return()
    endif()
    list(LENGTH ARGN count)
    if(count EQUAL 0)
        return()
    endif()
    math(EXPR chunks "(${count} + ${ORVIA_STANDALONE_CHUNK} - 1) / ${ORVIA_STANDALONE_CHUNK}")
    # In runs of nearly one size, in the units' order, so that a chunk waits for few sets.
    set(start 0)
    foreach(chunk RANGE 1 ${chunks})
        math(EXPR end "${count} * ${chunk} / ${chunks}")
        math(EXPR length "${end} - ${start}")
        list(SUBLIST ARGN ${start} ${length} taken)
        set(start ${end})
        set(files "")
        set(sets "")
        foreach(unit IN LISTS taken)
            string(REGEX MATCH "^[^|]*[|]([^|]*)[|](.*)$" matched "${unit}")
            list(APPEND sets ${CMAKE_MATCH_1})
            list(APPEND files "${CMAKE_MATCH_2}")
        endforeach()
        list(REMOVE_DUPLICATES sets)
        set(parse ${target}_parse_${chunk})
        add_custom_target(${parse}
            COMMAND "${ORVIA_STANDALONE_CLANG_CHECK}" -p "${CMAKE_BINARY_DIR}" ${files}
            COMMENT "Parsing ${length} units of ${target}, each on its own (${parse})"
            VERBATIM)
        # A unit may include what the target's build generates.
        add_dependencies(${parse} ${target} ${sets})
        add_dependencies(${group} ${parse})
    endforeach()
endfunction()

# _orvia_local_pch(target pch sources out): for a target whose parsed sources share heavy project
# headers (a test program's fixture, the reader's model for the import), precompiled sets of its
# own, made with the target's own directories, definitions and options, each pch's headers and one
# project header. A set's size is the number of files its header stands behind. The first set's
# header is the largest that a third of the sources (at least four) reach with pch's headers; each
# further set's, the one that at least eight sources reach and would parse after a larger set than
# they now do, and that spares the most parsing over the sets before it (for each such source, the
# set's size less that of the largest set before it that the source reaches), up to
# ORVIA_STANDALONE_LOCAL_SETS sets. A set may stand on an earlier one (a header that includes
# another set's header), for the sources that reach both. out lists the sets' targets largest
# first, so that a unit, which takes the first set that fits, takes the largest; or is "".
set(ORVIA_STANDALONE_LOCAL_SETS 10)
function(_orvia_local_pch target pch sources out)
    set(${out} "" PARENT_SCOPE)
    set(base "")
    if(pch)
        get_target_property(base ${pch} ORVIA_PCH_HEADERS)
    endif()
    set(pending "")
    foreach(source IN LISTS sources)
        _orvia_leading("${source}" reach)
        _orvia_fits("${base}" "${reach}" fits)
        if(fits)
            list(APPEND pending "${source}")
            string(MD5 id "${source}")
            # The size of the largest set so far that the source reaches.
            set(now_${id} 0)
        endif()
    endforeach()
    list(LENGTH pending total)
    math(EXPR least "(${total} + 2) / 3")
    if(least LESS 4)
        set(least 4)
    endif()
    set(ranked "")
    set(index 0)
    while(index LESS ORVIA_STANDALONE_LOCAL_SETS)
        # For each project header: the sources that would gain by a set of it, and the gain.
        set(counted "")
        foreach(source IN LISTS pending)
            string(MD5 sourceId "${source}")
            _orvia_leading("${source}" reach)
            foreach(file IN LISTS reach)
                if(NOT IS_ABSOLUTE "${file}" OR NOT file MATCHES "\\.h$")
                    continue()
                endif()
                string(MD5 id "${file}")
                if(NOT DEFINED size_${id})
                    _orvia_leading("${file}" fileReach)
                    list(LENGTH fileReach size_${id})
                    math(EXPR size_${id} "${size_${id}} + 1")
                endif()
                if(NOT size_${id} GREATER now_${sourceId})
                    continue()
                endif()
                if(NOT DEFINED count_${index}_${id})
                    set(count_${index}_${id} 0)
                    set(gain_${index}_${id} 0)
                    list(APPEND counted "${file}")
                endif()
                math(EXPR count_${index}_${id} "${count_${index}_${id}} + 1")
                math(EXPR gain_${index}_${id}
                     "${gain_${index}_${id}} + ${size_${id}} - ${now_${sourceId}}")
            endforeach()
        endforeach()
        set(best "")
        set(bestScore 0)
        foreach(file IN LISTS counted)
            string(MD5 id "${file}")
            if(count_${index}_${id} LESS least)
                continue()
            endif()
            set(score ${gain_${index}_${id}})
            if(index EQUAL 0)
                set(score ${size_${id}})
            endif()
            if(score GREATER bestScore)
                set(best "${file}")
                set(bestScore ${score})
            endif()
        endforeach()
        if(NOT best)
            break()
        endif()
        # Named after its header: a set whose header changes is another target, never a stale
        # precompiled file of the same name.
        string(MD5 bestId "${best}")
        string(SUBSTRING "${bestId}" 0 8 id)
        set(local ${target}_check_pch_${id})
        set(headers "")
        foreach(header IN LISTS base)
            list(APPEND headers "<${header}>")
        endforeach()
        orvia_standalone_pch(${local} ${headers} "${best}")
        _orvia_copy_flags(${local} ${target})
        # Ranked by size, ten digits wide, so that a sort of the text sorts the sizes.
        string(LENGTH "${size_${bestId}}" digits)
        math(EXPR pad "10 - ${digits}")
        string(REPEAT "0" ${pad} zeros)
        list(APPEND ranked "${zeros}${size_${bestId}}:${local}")
        foreach(source IN LISTS pending)
            _orvia_leading("${source}" reach)
            string(MD5 sourceId "${source}")
            if(best IN_LIST reach AND size_${bestId} GREATER now_${sourceId})
                set(now_${sourceId} ${size_${bestId}})
            endif()
        endforeach()
        set(least 8)
        math(EXPR index "${index} + 1")
    endwhile()
    list(SORT ranked ORDER DESCENDING)
    list(TRANSFORM ranked REPLACE "^[0-9]+:" "")
    set(${out} "${ranked}" PARENT_SCOPE)
endfunction()

# orvia_standalone(target [GROUP target] [HEADERS dir ...] [FILES header ...] [PCH target]
#                  [LOCAL_PCH]):
# the target's C++ sources, the headers under each dir and each header of FILES, parsed each on
# its own with the target's own include directories, definitions and options, as part of the group
# (default standalone-check). Call it from the directory that creates the target, so that
# source-file properties apply, and after orvia_unity. PCH (a target of orvia_standalone_pch,
# GoogleTest's for the tests, Google Benchmark's for the benchmarks) is precompiled for the units
# that reach its headers (above), before the standard sets; with LOCAL_PCH (clang), sets of the
# target's own before it, each PCH's headers and a project header many of the target's units reach.
function(orvia_standalone target)
    cmake_parse_arguments(arg "LOCAL_PCH" "GROUP;PCH" "HEADERS;FILES" ${ARGN})
    if(NOT arg_GROUP)
        set(arg_GROUP standalone-check)
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(sourceDir ${target} SOURCE_DIR)
    _orvia_include_roots(${target} roots)
    string(MD5 rootsKey "${roots}")
    set(pchSets ${arg_PCH})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        foreach(index IN LISTS ORVIA_STANDALONE_STD_SETS)
            list(APPEND pchSets std${index})
        endforeach()
    endif()
    get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
    if(NOT visibility)
        set(visibility default)
    endif()
    # What the build already compiles on its own is not parsed again: every source of a target
    # without unity batches, and of one with them the first source of each batch and the sources
    # kept out of the batches (orvia_unity, which is called before this). Such a source checks the
    # header it includes first; so does a parsed source whose precompiled set that header reaches.
    get_target_property(unity ${target} UNITY_BUILD)
    get_target_property(alone ${target} ORVIA_COMPILED_ALONE)
    foreach(dir IN LISTS arg_HEADERS)
        file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${dir}/*.h")
        list(APPEND arg_FILES ${headers})
    endforeach()
    set(ownHeaders "")
    foreach(header IN LISTS arg_FILES)
        get_filename_component(header "${header}" ABSOLUTE)
        list(APPEND ownHeaders "${header}")
    endforeach()
    # A target whose build precompiles headers (ORVIA_BUILD_PCH, a target whose ORVIA_PCH_HEADERS
    # names them) compiles a source on its own only where the source reaches them, by the rule
    # above; its header, likewise.
    get_target_property(buildPch ${target} ORVIA_BUILD_PCH)
    set(buildHeaders "")
    if(buildPch)
        get_target_property(buildHeaders ${buildPch} ORVIA_PCH_HEADERS)
    endif()
    set(parsed "")
    set(checked "")
    foreach(source IN LISTS sources)
        get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${sourceDir}")
        if(NOT path MATCHES "\\.cpp$" OR NOT EXISTS "${path}")
            continue()
        endif()
        _orvia_leading("${path}" reach)
        get_property(first GLOBAL PROPERTY "ORVIA_FIRST_${rootsKey}:${path}")
        _orvia_fits("${buildHeaders}" "${reach}" fits)
        if(fits AND (NOT unity OR path IN_LIST alone))
            if(first)
                _orvia_leading("${first}" firstReach)
                _orvia_fits("${buildHeaders}" "${firstReach}" fits)
                if(fits)
                    list(APPEND checked "${first}")
                endif()
            endif()
        else()
            list(APPEND parsed "${path}")
        endif()
    endforeach()
    # A parsed source whose first include is a header of the target that nothing above checks
    # takes the precompiled set that header reaches (a smaller one, if need be), and so checks it:
    # a probe of its own would parse the header again. A header that reaches no set gets its probe,
    # and the source keeps its own set.
    if(arg_LOCAL_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        _orvia_local_pch(${target} "${arg_PCH}" "${parsed}" local)
        if(local)
            list(PREPEND pchSets ${local})
        endif()
    endif()
    set(units "")
    foreach(path IN LISTS parsed)
        _orvia_leading("${path}" reach)
        _orvia_choose("${reach}" choice)
        get_property(first GLOBAL PROPERTY "ORVIA_FIRST_${rootsKey}:${path}")
        if(first AND first IN_LIST ownHeaders AND NOT first IN_LIST checked)
            _orvia_leading("${first}" firstReach)
            _orvia_choose("${firstReach}" firstChoice)
            if(firstChoice OR NOT choice)
                set(choice "${firstChoice}")
                list(APPEND checked "${first}")
            endif()
        endif()
        list(APPEND units "${path}")
        set(setOf_${path} "${choice}")
    endforeach()
    foreach(header IN LISTS ownHeaders)
        if(header IN_LIST checked)
            continue()
        endif()
        _orvia_leading("${header}" reach)
        file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${header}")
        set(probe "${CMAKE_CURRENT_BINARY_DIR}/standalone/${relative}.cpp")
        file(GENERATE OUTPUT "${probe}" CONTENT "#include \"${header}\"\n")
        _orvia_choose("${reach}" choice)
        list(APPEND units "${probe}")
        set(setOf_${probe} "${choice}")
    endforeach()
    # The check includes the build of the target, which compiles those sources alone.
    add_dependencies(${arg_GROUP} ${target})
    set(groups "")
    set(parses "")
    foreach(unit IN LISTS units)
        set(choice "${setOf_${unit}}")
        if(NOT choice)
            set(choice none)
        endif()
        if(NOT choice IN_LIST groups)
            list(APPEND groups ${choice})
            set(group_${choice} "")
        endif()
        list(APPEND group_${choice} "${unit}")
    endforeach()
    foreach(choice IN LISTS groups)
        set(name ${target}_alone)
        set(pch "")
        if(choice MATCHES "^std")
            _orvia_std_pch(${choice} ${visibility} pch)
            string(APPEND name _${choice})
        elseif(choice MATCHES "^${target}_check_pch_([0-9a-f]+)$")
            set(pch ${choice})
            string(APPEND name _local_${CMAKE_MATCH_1})
        elseif(NOT choice STREQUAL "none")
            set(pch ${choice})
            string(APPEND name _pch)
        endif()
        _orvia_alone_library(${name} ${target} "${pch}" ${group_${choice}})
        foreach(unit IN LISTS group_${choice})
            list(APPEND parses "${name}|${pch}|${unit}")
        endforeach()
    endforeach()
    _orvia_alone_parse(${arg_GROUP} ${target} ${parses})
endfunction()

# orvia_standalone_pch(target header ...): an object library, outside `all`, whose precompiled
# header is the headers (a system header as <name>, a project header by its path), for
# orvia_standalone's PCH and sets. Link the libraries that reach the headers to it.
function(orvia_standalone_pch target)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    file(GENERATE OUTPUT ${source} CONTENT "")
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${source})
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set(names "")
    foreach(header IN LISTS ARGN)
        if(header MATCHES "^<(.*)>$")
            set(header "${CMAKE_MATCH_1}")
        else()
            get_filename_component(header "${header}" ABSOLUTE)
        endif()
        list(APPEND names "${header}")
    endforeach()
    set_property(TARGET ${target} PROPERTY ORVIA_PCH_HEADERS "${names}")
endfunction()
