# The deck reader's generated sources. Included from src/CMakeLists.txt, so that the rules that
# generate them belong to the directory of the module's object library that compiles them.
#
# flex and bison (Debian packages flex and bison, installed by ./dev) write their output into the
# build tree, never into the sources. Every generated scanner and parser gets its own symbol
# prefix, and the object library hides every symbol it does not export, so none can clash with
# a scanner or parser elsewhere in the host process.
#
# A parser joins the same way: BISON_TARGET into ${ORVIA_READER_GENERATED_DIR}, then
# target_sources and orvia_generated_source_options on its outputs.
find_package(FLEX 2.6 REQUIRED)
find_package(BISON 3.0 REQUIRED)

set(ORVIA_READER_GENERATED_DIR ${CMAKE_CURRENT_BINARY_DIR}/reader)
file(MAKE_DIRECTORY ${ORVIA_READER_GENERATED_DIR})

# Generated code is not ours to tidy: only the warnings it is known to raise are silenced
# (flex keeps its own fatal-error function, which the scanner replaces). Generated code defines
# its own macros and file-local tables, so it is never batched into a unity source.
function(orvia_generated_source_options)
    set_source_files_properties(${ARGN} PROPERTIES
        COMPILE_OPTIONS "-Wno-unused-function"
        SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# The keyword list (reader/scanner/DeckTokenList.h) is the one place a keyword is spelled: the
# C++ sources read it as X-macros, and GenerateDeckKeywords.cmake writes it into the scanner's
# direct rules and the parser's %token lines. Each of the two sources is copied into the build
# tree with its marker line replaced, and flex or bison reads the copy; an edit of the list, of
# the source or of the script writes the copy again.
set(ORVIA_DECK_TOKEN_LIST ${CMAKE_CURRENT_SOURCE_DIR}/reader/scanner/DeckTokenList.h)
set(ORVIA_DECK_KEYWORD_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/reader/GenerateDeckKeywords.cmake)
function(orvia_deck_keyword_source source output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DTOKEN_LIST=${ORVIA_DECK_TOKEN_LIST} -DSOURCE=${source}
                -DOUTPUT=${output} -P ${ORVIA_DECK_KEYWORD_SCRIPT}
        DEPENDS ${source} ${ORVIA_DECK_TOKEN_LIST} ${ORVIA_DECK_KEYWORD_SCRIPT}
        COMMENT "Writing the keyword list into ${output}"
        VERBATIM)
endfunction()
orvia_deck_keyword_source(${CMAKE_CURRENT_SOURCE_DIR}/reader/scanner/DeckScanner.l
                          ${ORVIA_READER_GENERATED_DIR}/DeckScanner.l)
orvia_deck_keyword_source(${CMAKE_CURRENT_SOURCE_DIR}/reader/parser/DeckParser.y
                          ${ORVIA_READER_GENERATED_DIR}/DeckParser.y)

# -Cf: full tables, the fastest matching flex offers for a scanner of this size.
FLEX_TARGET(OrviaDeckScanner
    ${ORVIA_READER_GENERATED_DIR}/DeckScanner.l
    ${ORVIA_READER_GENERATED_DIR}/DeckScanner.yy.cpp
    COMPILE_FLAGS "-Cf")
target_sources(orvia_abaqus_obj PRIVATE ${FLEX_OrviaDeckScanner_OUTPUTS})
orvia_generated_source_options(${FLEX_OrviaDeckScanner_OUTPUTS})

# The deck parser: a pure (reentrant) LALR(1) parser with its own symbol prefix. -Wall -Werror
# turn every grammar warning, a conflict above all, into a build failure.
BISON_TARGET(OrviaDeckParser
    ${ORVIA_READER_GENERATED_DIR}/DeckParser.y
    ${ORVIA_READER_GENERATED_DIR}/DeckParser.tab.cpp
    COMPILE_FLAGS "-Wall -Werror")
target_sources(orvia_abaqus_obj PRIVATE ${BISON_OrviaDeckParser_OUTPUTS})
orvia_generated_source_options(${BISON_OrviaDeckParser_OUTPUTS})
