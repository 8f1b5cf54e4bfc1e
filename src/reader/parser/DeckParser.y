/* The deck reader's keyword grammar. DeckParser.h says what a deck is and when the actions
   run; DeckActions.h what they receive. Each keyword is one block rule with its parameter list
   and its data lines: the parameters it lists, in the form it allows (a word PARAMVALUE, a
   number NUMBER, either as `value`, or none), each handing the action its parameter id and
   text; then its data lines in one of the forms of DeckParser.h.

   Data lines make most of a deck, so each keyword spells its line form out in its own list
   rule: a line and its line end then cost two shifts and one reduction, where a shared line
   rule would add a reduction or two per line.

   Every list is left-recursive, so the stacks stay a few entries deep for a deck of any length.
   The grammar has no conflicts (%expect 0): the order of the actions follows from the states
   alone, and the build fails on a change that would make it depend on a resolved conflict. */

%code top {
// Generated from DeckParser.y by bison. Edit the .y file.
}

%code requires {
#include "reader/parser/DeckParseContext.h"
}

%code {
#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "reader/parser/DeckParser.h"
#include "reader/records/abrParameterId.h"
#include "reader/scanner/DeckScanner.h"
#include "reader/scanner/DeckToken.h"

using namespace PelmorOrvia;  // the context, the blocks, the parameter ids

namespace {

int orvia_deck_yylex(ORVIA_DECK_YYSTYPE* value, DeckParseContext& context) {
    const int token = context.NextToken(*value);
    return token < 0 ? TOK_ORVIA_DECK_YYerror : token;
}

void orvia_deck_yyerror(DeckParseContext& context, const char* message) {
    context.ReportError(message);
}

// The scanner's token codes are the parser's.
#define ORVIA_DECK_SAME_CODE(name, ...) \
    static_assert(int{TOK_##name} == int{PelmorOrvia::name}, "token code of " #name);
ORVIA_DECK_LINE_TOKENS(ORVIA_DECK_SAME_CODE)
ORVIA_DECK_KEYWORD_TOKENS(ORVIA_DECK_SAME_CODE)
ORVIA_DECK_PARAMETER_TOKENS(ORVIA_DECK_SAME_CODE)
#undef ORVIA_DECK_SAME_CODE

}  // namespace

// An action that throws stops the parse.
#define ORVIA_ACT(call)          \
    do {                         \
        if (!(context.call)) {   \
            YYABORT;             \
        }                        \
    } while (0)
#define ON_PARAM(block, id, text) ORVIA_ACT(Parameter(DeckBlock::block, id, text))
#define ON_LINE(block, text, argument) ORVIA_ACT(DataLine(DeckBlock::block, text, argument))
#define ON_END(block) ORVIA_ACT(EndBlock(DeckBlock::block))
#define ON_CLOSE(block) ORVIA_ACT(CloseWithoutEnd(DeckBlock::block))
}

%define api.pure full
%define api.prefix {orvia_deck_yy}
%define api.token.prefix {TOK_}
%define parse.error simple
/* A reduction without a look at the next token only where it is the state's one possible move;
   elsewhere only on a token that may follow it, so that a syntax error ends no block and never
   reaches the end of the deck. */
%define lr.default-reduction consistent
%param {PelmorOrvia::DeckParseContext& context}
%expect 0

/* Every token's value is the scanner's current value when the token was read. */
%define api.value.type {const char*}

/* The tokens of DeckTokenList.h in its order, so that they get the scanner's codes: written here
   by the build (GenerateDeckKeywords.cmake). */
@ORVIA_DECK_TOKENS@

/* A token the scanner never sends (see `closed`). */
%token NEVER_SENT


%%

/* ---- The deck ---------------------------------------------------------------------------- */

deck
    : blocks                            { ORVIA_ACT(EndOfDeck()); }
    | heading blocks                    { ORVIA_ACT(EndOfDeck()); }
    ;

heading: KW_HEADING heading_params EOL titles ;
heading_params: %empty | PAR_SPARSE ;
titles: %empty | titles title ;
title
    : TEXT EOL                          { ORVIA_ACT(Title($1)); }
    | TEXTLINENOCOMMA EOL               { ORVIA_ACT(Title($1)); }
    ;

blocks: %empty | blocks block ;

block
    : unknown_block | end_step_block
    /* mesh, sets, generation and amplitudes */
    | amplitude_block | node_block | system_block | transform_block | nodal_thickness_block
    | element_block | elset_block | nset_block | mpc_block | kinematic_coupling_block
    | equation_block | ngen_block | nfill_block | ncopy_block | nmap_block | elgen_block
    | elcopy_block
    /* sections and orientations */
    | beam_general_section_block | beam_section_block | shell_section_block
    | solid_section_block | membrane_section_block | gasket_section_block | mass_block
    | rotary_inertia_block | spring_block | orientation_block | section_points_block
    /* materials */
    | material_block | elastic_block | density_block | conductivity_block | expansion_block
    | specific_heat_block | latent_heat_block | plastic_block | creep_block
    | fail_strain_block | fail_stress_block | hyperelastic_block | hyperfoam_block
    | viscoelastic_block | test_data_block | gasket_behavior_block | gasket_elasticity_block
    | gasket_thickness_behavior_block
    /* interactions and constraints */
    | surface_block | contact_pair_block | surface_interaction_block | surface_behavior_block
    | friction_block | change_friction_block | clearance_block | tie_block | coupling_block
    | kinematic_block | distributing_block | gap_conductance_block
    | contact_interference_block | rigid_body_block | pre_tension_section_block
    | physical_constants_block
    /* history */
    | step_block | static_block | buckle_block | frequency_block | heat_transfer_block
    | boundary_block | cload_block | dload_block | dsload_block | cflux_block | dflux_block
    | cfilm_block | film_block | sfilm_block | film_property_block | radiate_block
    | temperature_block
    | initial_conditions_block | model_change_block | controls_block | node_output_block
    | element_output_block | contact_output_block | output_block
    ;

/* ---- Shared pieces ----------------------------------------------------------------------- */

/* NAME= : a number or a word */
value: PARAMVALUE | NUMBER ;

/* A name the tokenizer does not know, with or without a value. */
unknown_name: UNKNOWNPARAMETER | UNKNOWNPARAMETER value ;

line_end: EOL | ONEBLANKLINE ;

/* The "comma lines" form. */
comma_line: TEXT | TEXT EOL ;

/* The data lines of a block whose lines no action reads (*MATERIAL, *STEP, ...): lines, and
   lines and line ends. Each goes to DeckActions::LineOfBlockWithoutLines, which names it or
   lets it pass. The action runs as the line is read: nothing after it decides the reduction. */
ignored_line
    : TEXT                              { ORVIA_ACT(LineOfBlockWithoutLines()); }
    | TEXTLINENOCOMMA                   { ORVIA_ACT(LineOfBlockWithoutLines()); }
    ;
ignored_lines
    : %empty
    | ignored_lines ignored_line
    | ignored_lines ignored_line EOL
    ;
ignored_loose_lines
    : %empty
    | ignored_loose_lines ignored_line
    | ignored_loose_lines EOL
    ;

/* The end of a block whose lines have a fixed count (none, one): like every other block it
   ends only once the token after it has been read and found to start the next block. Without
   the alternative that can never be taken, the state after the last line would end the block
   at once, and a deck refused on the token after it would have closed the block. */
closed: %empty | NEVER_SENT ;

/* The block line counter of the counted forms. */
counted_step
    : EOL                               { context.AdvanceBlockLine(1); }
    | ONEBLANKLINE                      { context.AdvanceBlockLine(2); }
    | TWOBLANKLINES                     { context.AdvanceBlockLine(3); }
    ;

/* ---- Unknown keywords and *END STEP ------------------------------------------------------ */

/* The action runs once the token after the keyword (or its value) has been read, with the
   text buffer as it then stands. */
unknown_block: unknown_head unknown_body ;
unknown_head
    : UNKNOWNKEYWORD                    { ORVIA_ACT(UnknownKeyword()); }
    | UNKNOWNKEYWORD value              { ORVIA_ACT(UnknownKeyword()); }
    ;
unknown_body: %empty | unknown_names line_end unknown_rest ;
unknown_names: %empty | unknown_names unknown_name ;
unknown_rest: %empty | unknown_rest unknown_item ;
unknown_item
    : TEXT                              { ORVIA_ACT(LineOfSkippedBlock()); }
    | TEXTLINENOCOMMA                   { ORVIA_ACT(LineOfSkippedBlock()); }
    | EOL | ONEBLANKLINE | unknown_names_1 line_end
    ;
unknown_names_1: unknown_name | unknown_names_1 unknown_name ;

end_step_block
    : KW_END_STEP closed                { ON_END(EndStep); }
    | KW_END_STEP line_end closed       { ON_END(EndStep); }
    ;

/* ---- Mesh, sets, generation and amplitudes ----------------------------------------------- */

amplitude_block: KW_AMPLITUDE amplitude_params EOL amplitude_lines { ON_END(Amplitude); } ;
amplitude_params: %empty | amplitude_params amplitude_param ;
amplitude_param
    : PAR_NAME value                    { ON_PARAM(Amplitude, PARAM_NAME, $2); }
    | PAR_DEFINITION PARAMVALUE         { ON_PARAM(Amplitude, PARAM_DEFINITION, $2); }
    | PAR_INPUT PARAMVALUE              { ON_PARAM(Amplitude, PARAM_INPUT, $2); }
    | PAR_TIME PARAMVALUE               { ON_PARAM(Amplitude, PARAM_TIME, $2); }
    | PAR_VALUE PARAMVALUE              { ON_PARAM(Amplitude, PARAM_VALUE, $2); }
    | PAR_FIXEDINTERVAL value           { ON_PARAM(Amplitude, PARAM_FIXEDINTERVAL, $2); }
    | PAR_BEGIN value                   { ON_PARAM(Amplitude, PARAM_BEGIN, $2); }
    | PAR_SMOOTH value                  { ON_PARAM(Amplitude, PARAM_SMOOTH, $2); }
    ;
amplitude_lines
    : %empty
    | amplitude_lines TEXT              { ON_LINE(Amplitude, $2, 0); }
    | amplitude_lines TEXT EOL          { ON_LINE(Amplitude, $2, 0); }
    | amplitude_lines TEXTLINENOCOMMA   { ON_LINE(Amplitude, $2, 1); }
    | amplitude_lines TEXTLINENOCOMMA EOL { ON_LINE(Amplitude, $2, 1); }
    ;

node_block: KW_NODE node_params EOL node_lines { ON_END(Node); } ;
node_params: %empty | node_params node_param ;
node_param
    : PAR_INPUT PARAMVALUE              { ON_PARAM(Node, PARAM_INPUT, $2); }
    | PAR_NSET value               { ON_PARAM(Node, PARAM_NSET, $2); }
    | PAR_SYSTEM PARAMVALUE             { ON_PARAM(Node, PARAM_SYSTEM, $2); }
    ;
node_lines
    : %empty
    | node_lines TEXT                   { ON_LINE(Node, $2, 0); }
    | node_lines TEXT EOL               { ON_LINE(Node, $2, 0); }
    | node_lines TEXTLINENOCOMMA        { ON_LINE(Node, $2, 1); }
    | node_lines TEXTLINENOCOMMA EOL    { ON_LINE(Node, $2, 1); }
    ;

system_block: KW_SYSTEM EOL system_lines { ON_END(System); } ;
system_lines: %empty | system_lines comma_line { ON_LINE(System, $2, 0); } ;

/* Without its line, the block is named at its keyword line by its end (the solver needs it). */
transform_block: KW_TRANSFORM transform_params EOL transform_line closed { ON_END(Transform); } ;
transform_line: %empty | comma_line     { ON_LINE(Transform, $1, 0); } ;
transform_params: %empty | transform_params transform_param ;
transform_param
    : PAR_NSET value               { ON_PARAM(Transform, PARAM_NSET, $2); }
    | PAR_TYPE PARAMVALUE               { ON_PARAM(Transform, PARAM_TYPE, $2); }
    ;

nodal_thickness_block: KW_NODAL_THICKNESS EOL nodal_thickness_lines { ON_END(NodalThickness); } ;
nodal_thickness_lines
    : %empty
    | nodal_thickness_lines TEXT        { ON_LINE(NodalThickness, $2, 0); }
    | nodal_thickness_lines TEXT EOL    { ON_LINE(NodalThickness, $2, 0); }
    | nodal_thickness_lines TEXTLINENOCOMMA { ON_LINE(NodalThickness, $2, 1); }
    | nodal_thickness_lines TEXTLINENOCOMMA EOL { ON_LINE(NodalThickness, $2, 1); }
    ;

element_block: KW_ELEMENT element_params EOL element_lines { ON_END(Element); } ;
element_params: %empty | element_params element_param ;
element_param
    : PAR_TYPE PARAMVALUE               { ON_PARAM(Element, PARAM_TYPE, $2); }
    | PAR_ELSET value              { ON_PARAM(Element, PARAM_ELSET, $2); }
    | PAR_INPUT PARAMVALUE              { ON_PARAM(Element, PARAM_INPUT, $2); }
    | PAR_OFFSET value                  { ON_PARAM(Element, PARAM_OFFSET_ELEMENT, $2); }
    | PAR_FILE PARAMVALUE               { ON_PARAM(Element, PARAM_FILE, $2); }
    ;
element_lines
    : %empty
    | element_lines TEXT                { ON_LINE(Element, $2, 0); }
    | element_lines TEXT EOL            { ON_LINE(Element, $2, 0); }
    | element_lines TEXTLINENOCOMMA     { ON_LINE(Element, $2, 1); }
    | element_lines TEXTLINENOCOMMA EOL { ON_LINE(Element, $2, 1); }
    ;

/* ELSET comes first. */
elset_block: KW_ELSET elset_name elset_params EOL elset_lines { ON_END(Elset); } ;
elset_name: PAR_ELSET value        { ON_PARAM(Elset, PARAM_ELSET, $2); } ;
elset_params: %empty | elset_params elset_param ;
elset_param
    : PAR_GENERATE                      { ON_PARAM(Elset, PARAM_GENERATE, nullptr); }
    | PAR_INSTANCE PARAMVALUE           { ON_PARAM(Elset, PARAM_INSTANCE, $2); }
    | unknown_name
    ;
elset_lines
    : %empty
    | elset_lines TEXT                  { ON_LINE(Elset, $2, 0); }
    | elset_lines TEXT EOL              { ON_LINE(Elset, $2, 0); }
    | elset_lines TEXTLINENOCOMMA       { ON_LINE(Elset, $2, 1); }
    | elset_lines TEXTLINENOCOMMA EOL   { ON_LINE(Elset, $2, 1); }
    ;

nset_block: KW_NSET nset_params EOL nset_lines { ON_END(Nset); } ;
nset_params: %empty | nset_params nset_param ;
nset_param
    : PAR_NSET value               { ON_PARAM(Nset, PARAM_NSET, $2); }
    | PAR_ELSET value              { ON_PARAM(Nset, PARAM_ELSET, $2); }
    | PAR_GENERATE                      { ON_PARAM(Nset, PARAM_GENERATE, nullptr); }
    | PAR_UNSORTED                      { ON_PARAM(Nset, PARAM_UNSORTED, nullptr); }
    | PAR_INSTANCE PARAMVALUE           { ON_PARAM(Nset, PARAM_INSTANCE, $2); }
    | unknown_name
    ;
nset_lines
    : %empty
    | nset_lines TEXT                   { ON_LINE(Nset, $2, 0); }
    | nset_lines TEXT EOL               { ON_LINE(Nset, $2, 0); }
    | nset_lines TEXTLINENOCOMMA        { ON_LINE(Nset, $2, 1); }
    | nset_lines TEXTLINENOCOMMA EOL    { ON_LINE(Nset, $2, 1); }
    ;

mpc_block: KW_MPC mpc_params EOL mpc_lines { ON_END(Mpc); } ;
mpc_params: %empty | mpc_params mpc_param ;
mpc_param
    : PAR_INPUT PARAMVALUE              { ON_PARAM(Mpc, PARAM_INPUT, $2); }
    | PAR_MODE PARAMVALUE               { ON_PARAM(Mpc, PARAM_MODE, $2); }
    | PAR_USER                          { ON_PARAM(Mpc, PARAM_USER, nullptr); }
    ;
mpc_lines
    : %empty
    | mpc_lines TEXT                    { ON_LINE(Mpc, $2, 0); }
    | mpc_lines TEXT EOL                { ON_LINE(Mpc, $2, 0); }
    | mpc_lines TEXTLINENOCOMMA         { ON_LINE(Mpc, $2, 1); }
    | mpc_lines TEXTLINENOCOMMA EOL     { ON_LINE(Mpc, $2, 1); }
    ;

kinematic_coupling_block
    : KW_KINEMATIC_COUPLING kinematic_coupling_params EOL kinematic_coupling_lines
                                        { ON_END(KinematicCoupling); }
    ;
kinematic_coupling_params: %empty | kinematic_coupling_params kinematic_coupling_param ;
kinematic_coupling_param
    : PAR_REFNODE value                 { ON_PARAM(KinematicCoupling, PARAM_REFNODE, $2); }
    | PAR_ORIENTATION value             { ON_PARAM(KinematicCoupling, PARAM_ORIENTATION, $2); }
    ;
kinematic_coupling_lines
    : %empty
    | kinematic_coupling_lines TEXT     { ON_LINE(KinematicCoupling, $2, 0); }
    | kinematic_coupling_lines TEXT EOL { ON_LINE(KinematicCoupling, $2, 0); }
    | kinematic_coupling_lines TEXTLINENOCOMMA { ON_LINE(KinematicCoupling, $2, 1); }
    | kinematic_coupling_lines TEXTLINENOCOMMA EOL { ON_LINE(KinematicCoupling, $2, 1); }
    ;

equation_block: KW_EQUATION equation_params EOL equation_lines { ON_END(Equation); } ;
equation_params: %empty | equation_params PAR_INPUT PARAMVALUE
                                        { ON_PARAM(Equation, PARAM_INPUT, $3); } ;
equation_lines
    : %empty
    | equation_lines TEXT               { ON_LINE(Equation, $2, 0); }
    | equation_lines TEXT EOL           { ON_LINE(Equation, $2, 0); }
    | equation_lines TEXTLINENOCOMMA    { ON_LINE(Equation, $2, 1); }
    | equation_lines TEXTLINENOCOMMA EOL { ON_LINE(Equation, $2, 1); }
    ;

ngen_block: KW_NGEN ngen_params EOL ngen_lines { ON_END(Ngen); } ;
ngen_params: %empty | ngen_params ngen_param ;
ngen_param
    : PAR_LINE PARAMVALUE               { ON_PARAM(Ngen, PARAM_LINE, $2); }
    | PAR_NSET value               { ON_PARAM(Ngen, PARAM_NSET, $2); }
    | PAR_SYSTEM PARAMVALUE             { ON_PARAM(Ngen, PARAM_SYSTEM, $2); }
    ;
ngen_lines
    : %empty
    | ngen_lines TEXT                   { ON_LINE(Ngen, $2, 0); }
    | ngen_lines TEXT EOL               { ON_LINE(Ngen, $2, 0); }
    | ngen_lines TEXTLINENOCOMMA        { ON_LINE(Ngen, $2, 1); }
    | ngen_lines TEXTLINENOCOMMA EOL    { ON_LINE(Ngen, $2, 1); }
    ;

nfill_block: KW_NFILL nfill_params EOL nfill_lines { ON_END(Nfill); } ;
nfill_params: %empty | nfill_params nfill_param ;
nfill_param
    : PAR_BIAS value                    { ON_PARAM(Nfill, PARAM_BIAS, $2); }
    | PAR_NSET value               { ON_PARAM(Nfill, PARAM_NSET, $2); }
    | PAR_SINGULAR value                { ON_PARAM(Nfill, PARAM_SINGULAR, $2); }
    | PAR_TWOSTEP                       { ON_PARAM(Nfill, PARAM_TWOSTEP, nullptr); }
    ;
nfill_lines
    : %empty
    | nfill_lines TEXT                  { ON_LINE(Nfill, $2, 0); }
    | nfill_lines TEXT EOL              { ON_LINE(Nfill, $2, 0); }
    | nfill_lines TEXTLINENOCOMMA       { ON_LINE(Nfill, $2, 1); }
    | nfill_lines TEXTLINENOCOMMA EOL   { ON_LINE(Nfill, $2, 1); }
    ;

ncopy_block: KW_NCOPY ncopy_params EOL ncopy_lines { ON_END(Ncopy); } ;
ncopy_params: %empty | ncopy_params ncopy_param ;
ncopy_param
    : PAR_CHANGENUMBER value            { ON_PARAM(Ncopy, PARAM_CHANGENUMBER, $2); }
    | PAR_OLDSET value             { ON_PARAM(Ncopy, PARAM_OLDSET, $2); }
    | PAR_POLE                          { ON_PARAM(Ncopy, PARAM_POLE, nullptr); }
    | PAR_REFLECT PARAMVALUE            { ON_PARAM(Ncopy, PARAM_REFLECT, $2); }
    | PAR_SHIFT                         { ON_PARAM(Ncopy, PARAM_SHIFT, nullptr); }
    | PAR_MULTIPLE value                { ON_PARAM(Ncopy, PARAM_MULTIPLE, $2); }
    | PAR_NEWSET value             { ON_PARAM(Ncopy, PARAM_NEWSET, $2); }
    ;
ncopy_lines
    : %empty
    | ncopy_lines TEXT                  { ON_LINE(Ncopy, $2, 0); }
    | ncopy_lines TEXT EOL              { ON_LINE(Ncopy, $2, 0); }
    | ncopy_lines TEXTLINENOCOMMA       { ON_LINE(Ncopy, $2, 1); }
    | ncopy_lines TEXTLINENOCOMMA EOL   { ON_LINE(Ncopy, $2, 1); }
    ;

nmap_block: KW_NMAP nmap_params EOL nmap_lines { ON_END(Nmap); } ;
nmap_params: %empty | nmap_params nmap_param ;
nmap_param
    : PAR_NSET value               { ON_PARAM(Nmap, PARAM_NSET, $2); }
    | PAR_TYPE PARAMVALUE               { ON_PARAM(Nmap, PARAM_TYPE, $2); }
    ;
nmap_lines
    : %empty
    | nmap_lines TEXT                   { ON_LINE(Nmap, $2, 0); }
    | nmap_lines TEXT EOL               { ON_LINE(Nmap, $2, 0); }
    | nmap_lines TEXTLINENOCOMMA        { ON_LINE(Nmap, $2, 1); }
    | nmap_lines TEXTLINENOCOMMA EOL    { ON_LINE(Nmap, $2, 1); }
    ;

elgen_block: KW_ELGEN elgen_params EOL elgen_lines { ON_END(Elgen); } ;
elgen_params: %empty | elgen_params elgen_param ;
elgen_param
    : PAR_ELSET value              { ON_PARAM(Elgen, PARAM_ELSET, $2); }
    | PAR_ALLNODES PARAMVALUE           { ON_PARAM(Elgen, PARAM_ALLNODES, nullptr); }
    ;
elgen_lines
    : %empty
    | elgen_lines TEXT                  { ON_LINE(Elgen, $2, 0); }
    | elgen_lines TEXT EOL              { ON_LINE(Elgen, $2, 0); }
    | elgen_lines TEXTLINENOCOMMA       { ON_LINE(Elgen, $2, 1); }
    | elgen_lines TEXTLINENOCOMMA EOL   { ON_LINE(Elgen, $2, 1); }
    ;

elcopy_block: KW_ELCOPY elcopy_params EOL closed { ON_END(Elcopy); } ;
elcopy_params: %empty | elcopy_params elcopy_param ;
elcopy_param
    : PAR_ELEMENTSHIFT value            { ON_PARAM(Elcopy, PARAM_ELEMENTSHIFT, $2); }
    | PAR_OLDSET value             { ON_PARAM(Elcopy, PARAM_OLDSET, $2); }
    | PAR_SHIFTNODES value              { ON_PARAM(Elcopy, PARAM_SHIFTNODES, $2); }
    | PAR_NEWSET value             { ON_PARAM(Elcopy, PARAM_NEWSET, $2); }
    | PAR_REFLECT PARAMVALUE            { ON_PARAM(Elcopy, PARAM_REFLECT, $2); }
    | unknown_name
    ;

/* ---- Sections and orientations ----------------------------------------------------------- */

/* *CENTROID and *SHEAR CENTER blocks end before the section that holds them; the section's
   end sets the block line counter back to 1. */
beam_general_section_block
    : KW_BEAM_GENERAL_SECTION beam_general_section_params EOL beam_general_section_lines
      beam_general_section_parts
                                        { ON_END(BeamGeneralSection); context.ResetBlockLine(); }
    ;
beam_general_section_params: %empty | beam_general_section_params beam_general_section_param ;
beam_general_section_param
    : PAR_ELSET value              { ON_PARAM(BeamGeneralSection, PARAM_ELSET, $2); }
    | PAR_DENSITY value                 { ON_PARAM(BeamGeneralSection, PARAM_DENSITY, $2); }
    | PAR_POISSON value                 { ON_PARAM(BeamGeneralSection, PARAM_POISSON, $2); }
    | PAR_SECTION PARAMVALUE            { ON_PARAM(BeamGeneralSection, PARAM_SECTION, $2); }
    | PAR_ZERO value                    { ON_PARAM(BeamGeneralSection, PARAM_ZERO, $2); }
    ;
beam_general_section_lines
    : %empty
    | beam_general_section_lines TEXT   { ON_LINE(BeamGeneralSection, $2, context.BlockLine()); }
    | beam_general_section_lines TEXTLINENOCOMMA
                                        { ON_LINE(BeamGeneralSection, $2, context.BlockLine()); }
    | beam_general_section_lines counted_step
    ;
beam_general_section_parts: %empty | beam_general_section_parts beam_general_section_part ;
beam_general_section_part
    : KW_CENTROID EOL centroid_lines    { ON_END(Centroid); }
    | KW_SHEAR_CENTER EOL shear_center_lines { ON_END(ShearCenter); }
    ;
centroid_lines
    : %empty
    | centroid_lines TEXT               { ON_LINE(Centroid, $2, 0); }
    | centroid_lines TEXT EOL           { ON_LINE(Centroid, $2, 0); }
    | centroid_lines TEXTLINENOCOMMA    { ON_LINE(Centroid, $2, 1); }
    | centroid_lines TEXTLINENOCOMMA EOL { ON_LINE(Centroid, $2, 1); }
    ;
shear_center_lines
    : %empty
    | shear_center_lines comma_line     { ON_LINE(ShearCenter, $2, 0); }
    | shear_center_lines TEXTLINENOCOMMA { ON_LINE(ShearCenter, $2, 1); }
    | shear_center_lines TEXTLINENOCOMMA EOL { ON_LINE(ShearCenter, $2, 1); }
    ;

beam_section_block
    : KW_BEAM_SECTION beam_section_params EOL beam_section_lines
                                        { ON_END(BeamSection); context.ResetBlockLine(); }
    ;
beam_section_params: %empty | beam_section_params beam_section_param ;
beam_section_param
    : PAR_ELSET value              { ON_PARAM(BeamSection, PARAM_ELSET, $2); }
    | PAR_MATERIAL value           { ON_PARAM(BeamSection, PARAM_MATERIAL, $2); }
    | PAR_SECTION PARAMVALUE            { ON_PARAM(BeamSection, PARAM_SECTION, $2); }
    | PAR_POISSON value                 { ON_PARAM(BeamSection, PARAM_POISSON, $2); }
    | PAR_TEMPERATURE PARAMVALUE        { ON_PARAM(BeamSection, PARAM_TEMPERATURE_BEAM, $2); }
    ;
beam_section_lines
    : %empty
    | beam_section_lines TEXT           { ON_LINE(BeamSection, $2, context.BlockLine()); }
    | beam_section_lines TEXTLINENOCOMMA { ON_LINE(BeamSection, $2, context.BlockLine()); }
    | beam_section_lines counted_step
    ;

shell_section_block: KW_SHELL_SECTION shell_section_params EOL shell_section_lines
                                        { ON_END(ShellSection); } ;
shell_section_params: %empty | shell_section_params shell_section_param ;
shell_section_param
    : PAR_ELSET value              { ON_PARAM(ShellSection, PARAM_ELSET, $2); }
    | PAR_COMPOSITE                     { ON_PARAM(ShellSection, PARAM_COMPOSITE, nullptr); }
    | PAR_MATERIAL value           { ON_PARAM(ShellSection, PARAM_MATERIAL, $2); }
    | PAR_NODALTHICKNESS                { ON_PARAM(ShellSection, PARAM_NODALTHICKNESS, nullptr); }
    | PAR_OFFSET NUMBER                 { ON_PARAM(ShellSection, PARAM_OFFSET_SHELL_NUMBER, $2); }
    | PAR_OFFSET PARAMVALUE             { ON_PARAM(ShellSection, PARAM_OFFSET_SHELL_NAME, $2); }
    | PAR_ORIENTATION value        { ON_PARAM(ShellSection, PARAM_ORIENTATION, $2); }
    | PAR_POISSON value                 { ON_PARAM(ShellSection, PARAM_POISSON, $2); }
    | PAR_SECTIONINTEGRATION PARAMVALUE { ON_PARAM(ShellSection, PARAM_SECTIONINTEGRATION, $2); }
    | PAR_TEMPERATURE value             { ON_PARAM(ShellSection, PARAM_TEMPERATURE_SHELL, $2); }
    | PAR_STACKDIRECTION value          { ON_PARAM(ShellSection, PARAM_STACKDIRECTION, $2); }
    | PAR_DENSITY value                 { ON_PARAM(ShellSection, PARAM_DENSITY, $2); }
    | PAR_THICKNESSMODULUS value        { ON_PARAM(ShellSection, PARAM_THICKNESSMODULUS, $2); }
    | UNKNOWNPARAMETER value
    ;
shell_section_lines
    : %empty
    | shell_section_lines TEXT          { ON_LINE(ShellSection, $2, 0); }
    | shell_section_lines TEXT EOL      { ON_LINE(ShellSection, $2, 0); }
    | shell_section_lines TEXTLINENOCOMMA { ON_LINE(ShellSection, $2, 0); }
    | shell_section_lines TEXTLINENOCOMMA EOL { ON_LINE(ShellSection, $2, 0); }
    ;

solid_section_block: KW_SOLID_SECTION solid_section_params EOL solid_section_lines
                                        { ON_END(SolidSection); } ;
solid_section_params: %empty | solid_section_params solid_section_param ;
solid_section_param
    : PAR_ELSET value              { ON_PARAM(SolidSection, PARAM_ELSET, $2); }
    | PAR_COMPOSITE                     { ON_PARAM(SolidSection, PARAM_COMPOSITE, nullptr); }
    | PAR_MATERIAL value           { ON_PARAM(SolidSection, PARAM_MATERIAL, $2); }
    | PAR_ORIENTATION value        { ON_PARAM(SolidSection, PARAM_ORIENTATION, $2); }
    | PAR_STACKDIRECTION value          { ON_PARAM(SolidSection, PARAM_STACKDIRECTION, $2); }
    | PAR_REFNODE value                 { ON_PARAM(SolidSection, PARAM_REFNODE, $2); }
    ;
solid_section_lines
    : %empty
    | solid_section_lines TEXT          { ON_LINE(SolidSection, $2, 0); }
    | solid_section_lines TEXT EOL      { ON_LINE(SolidSection, $2, 0); }
    | solid_section_lines TEXTLINENOCOMMA { ON_LINE(SolidSection, $2, 0); }
    | solid_section_lines TEXTLINENOCOMMA EOL { ON_LINE(SolidSection, $2, 0); }
    ;

membrane_section_block: KW_MEMBRANE_SECTION membrane_section_params EOL membrane_section_lines
                                        { ON_END(MembraneSection); } ;
membrane_section_params: %empty | membrane_section_params membrane_section_param ;
membrane_section_param
    : PAR_ELSET value              { ON_PARAM(MembraneSection, PARAM_ELSET, $2); }
    | PAR_MATERIAL value           { ON_PARAM(MembraneSection, PARAM_MATERIAL, $2); }
    | PAR_NODALTHICKNESS
                            { ON_PARAM(MembraneSection, PARAM_NODALTHICKNESS, nullptr); }
    | PAR_ORIENTATION value        { ON_PARAM(MembraneSection, PARAM_ORIENTATION, $2); }
    | PAR_POISSON value                 { ON_PARAM(MembraneSection, PARAM_POISSON, $2); }
    ;
membrane_section_lines
    : %empty
    | membrane_section_lines TEXT       { ON_LINE(MembraneSection, $2, 0); }
    | membrane_section_lines TEXT EOL   { ON_LINE(MembraneSection, $2, 0); }
    | membrane_section_lines TEXTLINENOCOMMA { ON_LINE(MembraneSection, $2, 0); }
    | membrane_section_lines TEXTLINENOCOMMA EOL { ON_LINE(MembraneSection, $2, 0); }
    ;

gasket_section_block: KW_GASKET_SECTION gasket_section_params EOL gasket_section_lines
                                        { ON_END(GasketSection); } ;
gasket_section_params: %empty | gasket_section_params gasket_section_param ;
gasket_section_param
    : PAR_ELSET value              { ON_PARAM(GasketSection, PARAM_ELSET, $2); }
    | PAR_MATERIAL value           { ON_PARAM(GasketSection, PARAM_MATERIAL, $2); }
    | PAR_BEHAVIOR PARAMVALUE           { ON_PARAM(GasketSection, PARAM_BEHAVIOR, $2); }
    | PAR_ORIENTATION value        { ON_PARAM(GasketSection, PARAM_ORIENTATION, $2); }
    | PAR_STABILIZATIONSTIFFNESS value
                            { ON_PARAM(GasketSection, PARAM_STABILIZATIONSTIFFNESS, $2); }
    ;
gasket_section_lines
    : %empty
    | gasket_section_lines TEXT         { ON_LINE(GasketSection, $2, 0); }
    | gasket_section_lines TEXT EOL     { ON_LINE(GasketSection, $2, 0); }
    | gasket_section_lines TEXTLINENOCOMMA { ON_LINE(GasketSection, $2, 0); }
    | gasket_section_lines TEXTLINENOCOMMA EOL { ON_LINE(GasketSection, $2, 0); }
    ;

mass_block: KW_MASS mass_params EOL mass_lines { ON_END(Mass); } ;
mass_params: %empty | mass_params mass_param ;
mass_param
    : PAR_ELSET value              { ON_PARAM(Mass, PARAM_ELSET, $2); }
    | PAR_ALPHA value                   { ON_PARAM(Mass, PARAM_ALPHA, $2); }
    | PAR_COMPOSITE value               { ON_PARAM(Mass, PARAM_COMPOSITE, $2); }
    ;
mass_lines
    : %empty
    | mass_lines TEXT                   { ON_LINE(Mass, $2, 0); }
    | mass_lines TEXT EOL               { ON_LINE(Mass, $2, 0); }
    | mass_lines TEXTLINENOCOMMA        { ON_LINE(Mass, $2, 0); }
    | mass_lines TEXTLINENOCOMMA EOL    { ON_LINE(Mass, $2, 0); }
    ;

rotary_inertia_block: KW_ROTARY_INERTIA rotary_inertia_params EOL rotary_inertia_lines
                                        { ON_END(RotaryInertia); } ;
rotary_inertia_params: %empty | rotary_inertia_params rotary_inertia_param ;
rotary_inertia_param
    : PAR_ELSET value              { ON_PARAM(RotaryInertia, PARAM_ELSET, $2); }
    | PAR_ALPHA value                   { ON_PARAM(RotaryInertia, PARAM_ALPHA, $2); }
    | PAR_COMPOSITE value               { ON_PARAM(RotaryInertia, PARAM_COMPOSITE, $2); }
    | PAR_ORIENTATION value        { ON_PARAM(RotaryInertia, PARAM_ORIENTATION, $2); }
    ;
rotary_inertia_lines
    : %empty
    | rotary_inertia_lines TEXT         { ON_LINE(RotaryInertia, $2, 0); }
    | rotary_inertia_lines TEXT EOL     { ON_LINE(RotaryInertia, $2, 0); }
    | rotary_inertia_lines TEXTLINENOCOMMA { ON_LINE(RotaryInertia, $2, 0); }
    | rotary_inertia_lines TEXTLINENOCOMMA EOL { ON_LINE(RotaryInertia, $2, 0); }
    ;

/* The keyword line may end with a blank line. */
spring_block: KW_SPRING spring_params line_end spring_lines { ON_END(Spring); } ;
spring_params: %empty | spring_params spring_param ;
spring_param
    : PAR_ELSET value              { ON_PARAM(Spring, PARAM_ELSET, $2); }
    | PAR_DEPENDENCIES value            { ON_PARAM(Spring, PARAM_DEPENDENCIES, $2); }
    /* No NONLINEAR: its lines are force and elongation pairs, not a stiffness. The keyword line
       gate skips such a block, named. */
    | PAR_ORIENTATION value        { ON_PARAM(Spring, PARAM_ORIENTATION, $2); }
    ;
spring_lines
    : %empty
    | spring_lines TEXT                 { ON_LINE(Spring, $2, 0); }
    | spring_lines TEXT EOL             { ON_LINE(Spring, $2, 0); }
    | spring_lines TEXTLINENOCOMMA      { ON_LINE(Spring, $2, 0); }
    | spring_lines TEXTLINENOCOMMA EOL  { ON_LINE(Spring, $2, 0); }
    ;

/* Counted lines without TWOBLANKLINES. */
orientation_block: KW_ORIENTATION orientation_params EOL orientation_lines
                                        { ON_END(Orientation); context.ResetBlockLine(); } ;
orientation_params: %empty | orientation_params orientation_param ;
orientation_param
    : PAR_NAME value                    { ON_PARAM(Orientation, PARAM_NAME, $2); }
    | PAR_DEFINITION PARAMVALUE         { ON_PARAM(Orientation, PARAM_DEFINITION, $2); }
    | PAR_SYSTEM PARAMVALUE             { ON_PARAM(Orientation, PARAM_SYSTEM, $2); }
    ;
orientation_lines
    : %empty
    | orientation_lines TEXT            { ON_LINE(Orientation, $2, context.BlockLine()); }
    | orientation_lines TEXTLINENOCOMMA { ON_LINE(Orientation, $2, context.BlockLine()); }
    | orientation_lines EOL             { context.AdvanceBlockLine(1); }
    | orientation_lines ONEBLANKLINE    { context.AdvanceBlockLine(2); }
    ;

section_points_block: KW_SECTION_POINTS EOL section_points_lines { ON_END(SectionPoints); } ;
section_points_lines
    : %empty
    | section_points_lines TEXT         { ON_LINE(SectionPoints, $2, 0); }
    | section_points_lines TEXT EOL     { ON_LINE(SectionPoints, $2, 0); }
    | section_points_lines TEXTLINENOCOMMA { ON_LINE(SectionPoints, $2, 1); }
    | section_points_lines TEXTLINENOCOMMA EOL { ON_LINE(SectionPoints, $2, 1); }
    ;

/* ---- Materials --------------------------------------------------------------------------- */

/* No end action. */
material_block: KW_MATERIAL material_params EOL ignored_lines { ON_CLOSE(Material); } ;
material_params
    : %empty
    | material_params PAR_NAME value    { ON_PARAM(Material, PARAM_NAME, $3); }
    | material_params unknown_name
    ;

elastic_block: KW_ELASTIC elastic_params EOL elastic_lines { ON_END(Elastic); } ;
elastic_params: %empty | elastic_params elastic_param ;
elastic_param
    : PAR_DEPENDENCIES value            { ON_PARAM(Elastic, PARAM_DEPENDENCIES, $2); }
    | PAR_TYPE PARAMVALUE               { ON_PARAM(Elastic, PARAM_TYPE_ELASTIC, $2); }
    | unknown_name
    ;
elastic_lines
    : %empty
    | elastic_lines TEXT                { ON_LINE(Elastic, $2, 0); }
    | elastic_lines TEXT EOL            { ON_LINE(Elastic, $2, 0); }
    | elastic_lines TEXTLINENOCOMMA     { ON_LINE(Elastic, $2, 1); }
    | elastic_lines TEXTLINENOCOMMA EOL { ON_LINE(Elastic, $2, 1); }
    ;

density_block: KW_DENSITY density_params EOL density_lines { ON_END(Density); } ;
density_params: %empty | density_params density_param ;
density_param
    : PAR_DEPENDENCIES value            { ON_PARAM(Density, PARAM_DEPENDENCIES, $2); }
    | unknown_name
    ;
density_lines
    : %empty
    | density_lines TEXT                { ON_LINE(Density, $2, 0); }
    | density_lines TEXT EOL            { ON_LINE(Density, $2, 0); }
    | density_lines TEXTLINENOCOMMA     { ON_LINE(Density, $2, 1); }
    | density_lines TEXTLINENOCOMMA EOL { ON_LINE(Density, $2, 1); }
    ;

conductivity_block: KW_CONDUCTIVITY conductivity_params EOL conductivity_lines
                                        { ON_END(Conductivity); } ;
conductivity_params: %empty | conductivity_params conductivity_param ;
conductivity_param
    : PAR_DEPENDENCIES value            { ON_PARAM(Conductivity, PARAM_DEPENDENCIES, $2); }
    | PAR_TYPE PARAMVALUE               { ON_PARAM(Conductivity, PARAM_TYPE_CONDUCTIVITY, $2); }
    | unknown_name
    ;
conductivity_lines
    : %empty
    | conductivity_lines TEXT           { ON_LINE(Conductivity, $2, 0); }
    | conductivity_lines TEXT EOL       { ON_LINE(Conductivity, $2, 0); }
    | conductivity_lines TEXTLINENOCOMMA { ON_LINE(Conductivity, $2, 1); }
    | conductivity_lines TEXTLINENOCOMMA EOL { ON_LINE(Conductivity, $2, 1); }
    ;

expansion_block: KW_EXPANSION expansion_params EOL expansion_lines { ON_END(Expansion); } ;
expansion_params: %empty | expansion_params expansion_param ;
expansion_param
    : PAR_DEPENDENCIES NUMBER           { ON_PARAM(Expansion, PARAM_DEPENDENCIES, $2); }
    | PAR_POREFLUID                     { ON_PARAM(Expansion, PARAM_POREFLUID, nullptr); }
    | PAR_TYPE PARAMVALUE               { ON_PARAM(Expansion, PARAM_TYPE_EXPANSION, $2); }
    | PAR_USER                          { ON_PARAM(Expansion, PARAM_USER, nullptr); }
    | PAR_ZERO value                    { ON_PARAM(Expansion, PARAM_ZERO, $2); }
    | unknown_name
    ;
expansion_lines
    : %empty
    | expansion_lines TEXT              { ON_LINE(Expansion, $2, 0); }
    | expansion_lines TEXT EOL          { ON_LINE(Expansion, $2, 0); }
    | expansion_lines TEXTLINENOCOMMA   { ON_LINE(Expansion, $2, 1); }
    | expansion_lines TEXTLINENOCOMMA EOL { ON_LINE(Expansion, $2, 1); }
    ;

specific_heat_block: KW_SPECIFIC_HEAT specific_heat_params EOL specific_heat_lines
                                        { ON_END(SpecificHeat); } ;
specific_heat_params: %empty | specific_heat_params specific_heat_param ;
specific_heat_param
    : PAR_DEPENDENCIES value            { ON_PARAM(SpecificHeat, PARAM_DEPENDENCIES, $2); }
    | unknown_name
    ;
specific_heat_lines
    : %empty
    | specific_heat_lines TEXT          { ON_LINE(SpecificHeat, $2, 0); }
    | specific_heat_lines TEXT EOL      { ON_LINE(SpecificHeat, $2, 0); }
    | specific_heat_lines TEXTLINENOCOMMA { ON_LINE(SpecificHeat, $2, 1); }
    | specific_heat_lines TEXTLINENOCOMMA EOL { ON_LINE(SpecificHeat, $2, 1); }
    ;

latent_heat_block: KW_LATENT_HEAT EOL latent_heat_lines { ON_END(LatentHeat); } ;
latent_heat_lines
    : %empty
    | latent_heat_lines TEXT            { ON_LINE(LatentHeat, $2, 0); }
    | latent_heat_lines TEXT EOL        { ON_LINE(LatentHeat, $2, 0); }
    | latent_heat_lines TEXTLINENOCOMMA { ON_LINE(LatentHeat, $2, 1); }
    | latent_heat_lines TEXTLINENOCOMMA EOL { ON_LINE(LatentHeat, $2, 1); }
    ;

plastic_block: KW_PLASTIC plastic_params EOL plastic_lines { ON_END(Plastic); } ;
plastic_params: %empty | plastic_params plastic_param ;
plastic_param
    : PAR_DEPENDENCIES value            { ON_PARAM(Plastic, PARAM_DEPENDENCIES, $2); }
    | unknown_name
    ;
plastic_lines
    : %empty
    | plastic_lines TEXT                { ON_LINE(Plastic, $2, 0); }
    | plastic_lines TEXT EOL            { ON_LINE(Plastic, $2, 0); }
    | plastic_lines TEXTLINENOCOMMA     { ON_LINE(Plastic, $2, 1); }
    | plastic_lines TEXTLINENOCOMMA EOL { ON_LINE(Plastic, $2, 1); }
    ;

creep_block: KW_CREEP creep_params EOL creep_lines { ON_END(Creep); } ;
creep_params: %empty | creep_params creep_param ;
creep_param
    : PAR_LAW PARAMVALUE                { ON_PARAM(Creep, PARAM_LAW, $2); }
    | PAR_DEPENDENCIES value            { ON_PARAM(Creep, PARAM_DEPENDENCIES, $2); }
    | unknown_name
    ;
creep_lines
    : %empty
    | creep_lines TEXT                  { ON_LINE(Creep, $2, 0); }
    | creep_lines TEXT EOL              { ON_LINE(Creep, $2, 0); }
    | creep_lines TEXTLINENOCOMMA       { ON_LINE(Creep, $2, 1); }
    | creep_lines TEXTLINENOCOMMA EOL   { ON_LINE(Creep, $2, 1); }
    ;

fail_strain_block: KW_FAIL_STRAIN fail_strain_params EOL fail_strain_lines
                                        { ON_END(FailStrain); } ;
fail_strain_params: %empty | fail_strain_params fail_strain_param ;
fail_strain_param
    : PAR_DEPENDENCIES value            { ON_PARAM(FailStrain, PARAM_DEPENDENCIES, $2); }
    | unknown_name
    ;
fail_strain_lines
    : %empty
    | fail_strain_lines TEXT            { ON_LINE(FailStrain, $2, 0); }
    | fail_strain_lines TEXT EOL        { ON_LINE(FailStrain, $2, 0); }
    | fail_strain_lines TEXTLINENOCOMMA { ON_LINE(FailStrain, $2, 1); }
    | fail_strain_lines TEXTLINENOCOMMA EOL { ON_LINE(FailStrain, $2, 1); }
    ;

fail_stress_block: KW_FAIL_STRESS fail_stress_params EOL fail_stress_lines
                                        { ON_END(FailStress); } ;
fail_stress_params: %empty | fail_stress_params fail_stress_param ;
fail_stress_param
    : PAR_DEPENDENCIES value            { ON_PARAM(FailStress, PARAM_DEPENDENCIES, $2); }
    | unknown_name
    ;
fail_stress_lines
    : %empty
    | fail_stress_lines TEXT            { ON_LINE(FailStress, $2, 0); }
    | fail_stress_lines TEXT EOL        { ON_LINE(FailStress, $2, 0); }
    | fail_stress_lines TEXTLINENOCOMMA { ON_LINE(FailStress, $2, 1); }
    | fail_stress_lines TEXTLINENOCOMMA EOL { ON_LINE(FailStress, $2, 1); }
    ;

/* An unknown name reaches the action as PARAM_UNKNOWN, without its value. */
hyperelastic_block: KW_HYPERELASTIC hyperelastic_params EOL hyperelastic_lines
                                        { ON_END(Hyperelastic); } ;
hyperelastic_params: %empty | hyperelastic_params hyperelastic_param ;
hyperelastic_param
    : PAR_ARRUDA_BOYCE                  { ON_PARAM(Hyperelastic, PARAM_ARRUDA_BOYCE, nullptr); }
    | PAR_OGDEN                         { ON_PARAM(Hyperelastic, PARAM_OGDEN, nullptr); }
    | PAR_MOONEY_RIVLIN                 { ON_PARAM(Hyperelastic, PARAM_MOONEY_RIVLIN, nullptr); }
    | PAR_MARLOW                        { ON_PARAM(Hyperelastic, PARAM_MARLOW, nullptr); }
    | PAR_NEOHOOKE                      { ON_PARAM(Hyperelastic, PARAM_NEOHOOKE, nullptr); }
    | PAR_POLYNOMIAL                    { ON_PARAM(Hyperelastic, PARAM_POLYNOMIAL, nullptr); }
    | PAR_REDUCEDPOLYNOMIAL
                            { ON_PARAM(Hyperelastic, PARAM_REDUCEDPOLYNOMIAL, nullptr); }
    | PAR_VANDERWAALS                   { ON_PARAM(Hyperelastic, PARAM_VANDERWAALS, nullptr); }
    | PAR_YEOH                          { ON_PARAM(Hyperelastic, PARAM_YEOH, nullptr); }
    | PAR_N value                       { ON_PARAM(Hyperelastic, PARAM_N, $2); }
    | PAR_TESTDATAINPUT                 { ON_PARAM(Hyperelastic, PARAM_TESTDATAINPUT, nullptr); }
    | PAR_POISSON value                 { ON_PARAM(Hyperelastic, PARAM_POISSON, $2); }
    | unknown_name                      { ON_PARAM(Hyperelastic, PARAM_UNKNOWN, nullptr); }
    ;
hyperelastic_lines
    : %empty
    | hyperelastic_lines TEXT           { ON_LINE(Hyperelastic, $2, 0); }
    | hyperelastic_lines TEXTLINENOCOMMA { ON_LINE(Hyperelastic, $2, 0); }
    | hyperelastic_lines EOL
    ;

hyperfoam_block: KW_HYPERFOAM hyperfoam_params EOL hyperfoam_lines { ON_END(Hyperfoam); } ;
hyperfoam_lines
    : %empty
    | hyperfoam_lines TEXT              { ON_LINE(Hyperfoam, $2, 0); }
    | hyperfoam_lines TEXTLINENOCOMMA   { ON_LINE(Hyperfoam, $2, 0); }
    | hyperfoam_lines EOL
    ;
hyperfoam_params: %empty | hyperfoam_params hyperfoam_param ;
hyperfoam_param
    : PAR_N value                       { ON_PARAM(Hyperfoam, PARAM_N, $2); }
    | PAR_TESTDATAINPUT                 { ON_PARAM(Hyperfoam, PARAM_TESTDATAINPUT, nullptr); }
    | unknown_name                      { ON_PARAM(Hyperfoam, PARAM_UNKNOWN, nullptr); }
    ;

viscoelastic_block: KW_VISCOELASTIC viscoelastic_params EOL viscoelastic_lines
                                        { ON_END(Viscoelastic); } ;
viscoelastic_params: %empty | viscoelastic_params viscoelastic_param ;
viscoelastic_param
    : PAR_TIME PARAMVALUE               { ON_PARAM(Viscoelastic, PARAM_TIME, $2); }
    | PAR_FREQUENCY PARAMVALUE          { ON_PARAM(Viscoelastic, PARAM_FREQUENCY, $2); }
    | PAR_ERRTOL value                  { ON_PARAM(Viscoelastic, PARAM_ERRTOL, $2); }
    | PAR_NMAX value                    { ON_PARAM(Viscoelastic, PARAM_NMAX, $2); }
    | PAR_TYPE PARAMVALUE               { ON_PARAM(Viscoelastic, PARAM_TYPE, $2); }
    | PAR_PRELOAD PARAMVALUE            { ON_PARAM(Viscoelastic, PARAM_PRELOAD, $2); }
    | unknown_name
    ;
viscoelastic_lines
    : %empty
    | viscoelastic_lines TEXT           { ON_LINE(Viscoelastic, $2, 0); }
    | viscoelastic_lines TEXT EOL       { ON_LINE(Viscoelastic, $2, 0); }
    | viscoelastic_lines TEXTLINENOCOMMA { ON_LINE(Viscoelastic, $2, 1); }
    | viscoelastic_lines TEXTLINENOCOMMA EOL { ON_LINE(Viscoelastic, $2, 1); }
    ;

/* The six test-data keywords: lines and line ends, text only. */
test_data_block
    : KW_BIAXIAL_TEST_DATA EOL biaxial_lines            { ON_END(BiaxialTestData); }
    | KW_PLANAR_TEST_DATA EOL planar_lines              { ON_END(PlanarTestData); }
    | KW_UNIAXIAL_TEST_DATA EOL uniaxial_lines          { ON_END(UniaxialTestData); }
    | KW_VOLUMETRIC_TEST_DATA EOL volumetric_lines      { ON_END(VolumetricTestData); }
    | KW_SHEAR_TEST_DATA shear_test_params EOL shear_test_lines { ON_END(ShearTestData); }
    | KW_COMBINED_TEST_DATA combined_test_params EOL combined_test_lines
                                                        { ON_END(CombinedTestData); }
    ;
biaxial_lines
    : %empty
    | biaxial_lines TEXT                { ON_LINE(BiaxialTestData, $2, 0); }
    | biaxial_lines TEXTLINENOCOMMA     { ON_LINE(BiaxialTestData, $2, 0); }
    | biaxial_lines EOL
    ;
planar_lines
    : %empty
    | planar_lines TEXT                 { ON_LINE(PlanarTestData, $2, 0); }
    | planar_lines TEXTLINENOCOMMA      { ON_LINE(PlanarTestData, $2, 0); }
    | planar_lines EOL
    ;
uniaxial_lines
    : %empty
    | uniaxial_lines TEXT               { ON_LINE(UniaxialTestData, $2, 0); }
    | uniaxial_lines TEXTLINENOCOMMA    { ON_LINE(UniaxialTestData, $2, 0); }
    | uniaxial_lines EOL
    ;
volumetric_lines
    : %empty
    | volumetric_lines TEXT             { ON_LINE(VolumetricTestData, $2, 0); }
    | volumetric_lines TEXTLINENOCOMMA  { ON_LINE(VolumetricTestData, $2, 0); }
    | volumetric_lines EOL
    ;
shear_test_params: %empty | shear_test_params PAR_SHRINF value
                                        { ON_PARAM(ShearTestData, PARAM_SHRINF, $3); } ;
shear_test_lines
    : %empty
    | shear_test_lines TEXT             { ON_LINE(ShearTestData, $2, 0); }
    | shear_test_lines TEXTLINENOCOMMA  { ON_LINE(ShearTestData, $2, 0); }
    | shear_test_lines EOL
    ;
combined_test_params: %empty | combined_test_params combined_test_param ;
combined_test_param
    : PAR_SHRINF value                  { ON_PARAM(CombinedTestData, PARAM_SHRINF, $2); }
    | PAR_VOLINF value                  { ON_PARAM(CombinedTestData, PARAM_VOLINF, $2); }
    ;
combined_test_lines
    : %empty
    | combined_test_lines TEXT          { ON_LINE(CombinedTestData, $2, 0); }
    | combined_test_lines TEXTLINENOCOMMA { ON_LINE(CombinedTestData, $2, 0); }
    | combined_test_lines EOL
    ;

gasket_behavior_block: KW_GASKET_BEHAVIOR gasket_behavior_params EOL closed
                                        { ON_END(GasketBehavior); } ;
gasket_behavior_params: %empty | gasket_behavior_params PAR_NAME value
                                        { ON_PARAM(GasketBehavior, PARAM_NAME, $3); } ;

gasket_elasticity_block: KW_GASKET_ELASTICITY gasket_elasticity_params EOL gasket_elasticity_lines
                                        { ON_END(GasketElasticity); } ;
gasket_elasticity_params: %empty | gasket_elasticity_params gasket_elasticity_param ;
gasket_elasticity_param
    : PAR_COMPONENT PARAMVALUE          { ON_PARAM(GasketElasticity, PARAM_COMPONENT, $2); }
    | PAR_VARIABLE PARAMVALUE           { ON_PARAM(GasketElasticity, PARAM_VARIABLE, $2); }
    | unknown_name
    ;
gasket_elasticity_lines
    : %empty
    | gasket_elasticity_lines TEXT      { ON_LINE(GasketElasticity, $2, 0); }
    | gasket_elasticity_lines TEXT EOL  { ON_LINE(GasketElasticity, $2, 0); }
    | gasket_elasticity_lines TEXTLINENOCOMMA { ON_LINE(GasketElasticity, $2, 0); }
    | gasket_elasticity_lines TEXTLINENOCOMMA EOL { ON_LINE(GasketElasticity, $2, 0); }
    ;

gasket_thickness_behavior_block
    : KW_GASKET_THICKNESS_BEHAVIOR gasket_thickness_behavior_params EOL
      gasket_thickness_behavior_lines   { ON_END(GasketThicknessBehavior); }
    ;
gasket_thickness_behavior_params
    : %empty
    | gasket_thickness_behavior_params gasket_thickness_behavior_param
    ;
gasket_thickness_behavior_param
    : PAR_DIRECTION PARAMVALUE          { ON_PARAM(GasketThicknessBehavior, PARAM_DIRECTION, $2); }
    | PAR_TYPE PARAMVALUE               { ON_PARAM(GasketThicknessBehavior, PARAM_TYPE, $2); }
    | PAR_VARIABLE PARAMVALUE           { ON_PARAM(GasketThicknessBehavior, PARAM_VARIABLE, $2); }
    | PAR_TENSILESTIFFNESSFACTOR value
                            { ON_PARAM(GasketThicknessBehavior, PARAM_TENSILESTIFFNESSFACTOR, $2); }
    | PAR_SLOPEDROP value               { ON_PARAM(GasketThicknessBehavior, PARAM_SLOPEDROP, $2); }
    | PAR_YIELDONSET value              { ON_PARAM(GasketThicknessBehavior, PARAM_YIELDONSET, $2); }
    | unknown_name
    ;
gasket_thickness_behavior_lines
    : %empty
    | gasket_thickness_behavior_lines TEXT { ON_LINE(GasketThicknessBehavior, $2, 0); }
    | gasket_thickness_behavior_lines TEXT EOL { ON_LINE(GasketThicknessBehavior, $2, 0); }
    | gasket_thickness_behavior_lines TEXTLINENOCOMMA { ON_LINE(GasketThicknessBehavior, $2, 0); }
    | gasket_thickness_behavior_lines TEXTLINENOCOMMA EOL
                                        { ON_LINE(GasketThicknessBehavior, $2, 0); }
    ;

/* ---- Interactions and constraints -------------------------------------------------------- */

surface_block: KW_SURFACE surface_params EOL surface_lines { ON_END(Surface); } ;
surface_params: %empty | surface_params surface_param ;
surface_param
    : PAR_TYPE PARAMVALUE               { ON_PARAM(Surface, PARAM_TYPE, $2); }
    | PAR_NAME value                    { ON_PARAM(Surface, PARAM_NAME, $2); }
    | PAR_TRIM PARAMVALUE               { ON_PARAM(Surface, PARAM_TRIM, $2); }
    | unknown_name
    ;
surface_lines
    : %empty
    | surface_lines TEXT                { ON_LINE(Surface, $2, 0); }
    | surface_lines TEXT EOL            { ON_LINE(Surface, $2, 0); }
    | surface_lines TEXTLINENOCOMMA     { ON_LINE(Surface, $2, 1); }
    | surface_lines TEXTLINENOCOMMA EOL { ON_LINE(Surface, $2, 1); }
    ;

/* An unknown name may be followed by a line end after which the parameters go on. Whether a
   line end after an unknown name continues the keyword line or ends it shows in the token
   after it: a parameter name continues it. Each data line leaves a trace line after its
   action. */
contact_pair_block: KW_CONTACT_PAIR contact_pair_head contact_pair_lines
                                        { ON_END(ContactPair); } ;
contact_pair_head: contact_pair_params EOL | contact_pair_params_u EOL ;
/* Empty or ending in a known parameter... */
contact_pair_params
    : %empty
    | contact_pair_params contact_pair_param
    | contact_pair_params_u contact_pair_param
    | contact_pair_continued contact_pair_param
    ;
/* ...or ending in an unknown name. */
contact_pair_params_u
    : contact_pair_params unknown_name
    | contact_pair_params_u unknown_name
    | contact_pair_continued unknown_name
    ;
contact_pair_continued: contact_pair_params_u EOL ;
contact_pair_param
    : PAR_INTERACTION PARAMVALUE        { ON_PARAM(ContactPair, PARAM_INTERACTION, $2); }
    | PAR_SMALLSLIDING                  { ON_PARAM(ContactPair, PARAM_SMALLSLIDING, nullptr); }
    | PAR_TIED                          { ON_PARAM(ContactPair, PARAM_TIED, nullptr); }
    | PAR_SYMMETRIC                     { ON_PARAM(ContactPair, PARAM_SYMMETRIC, nullptr); }
    | PAR_SMOOTH value                  { ON_PARAM(ContactPair, PARAM_SMOOTH, $2); }
    | PAR_EXTENSIONZONE value           { ON_PARAM(ContactPair, PARAM_EXTENSIONZONE, $2); }
    | PAR_ADJUST value                  { ON_PARAM(ContactPair, PARAM_ADJUST, $2); }
    | PAR_HCRIT value                   { ON_PARAM(ContactPair, PARAM_HCRIT, $2); }
    | PAR_TYPE PARAMVALUE               { ON_PARAM(ContactPair, PARAM_TYPE, $2); }
    | PAR_NOTHICKNESS                   { ON_PARAM(ContactPair, PARAM_NOTHICKNESS, "YES"); }
    | EMPTYPARAM
    ;
contact_pair_lines: %empty | contact_pair_lines contact_pair_line ;
contact_pair_line
    : TEXT                  { ON_LINE(ContactPair, $1, 0); context.Trace("ContactPairSeq TEXT"); }
    | TEXTLINENOCOMMA       { ON_LINE(ContactPair, $1, 0); context.Trace("ContactPairSeq TEXTL"); }
    | TEXT EOL              { ON_LINE(ContactPair, $1, 0); context.Trace("ContactPairSeq TEXT N"); }
    | TEXTLINENOCOMMA EOL   { ON_LINE(ContactPair, $1, 0);
                              context.Trace("ContactPairSeq TEXTL N"); }
    ;

/* No end action. */
surface_interaction_block: KW_SURFACE_INTERACTION surface_interaction_params EOL
                           ignored_loose_lines { ON_CLOSE(SurfaceInteraction); } ;
surface_interaction_params: %empty | surface_interaction_params surface_interaction_param ;
surface_interaction_param
    : PAR_NAME value                    { ON_PARAM(SurfaceInteraction, PARAM_NAME, $2); }
    | unknown_name
    ;

surface_behavior_block: KW_SURFACE_BEHAVIOR surface_behavior_params EOL surface_behavior_lines
                                        { ON_END(SurfaceBehavior); } ;
surface_behavior_params: %empty | surface_behavior_params surface_behavior_param ;
surface_behavior_param
    : PAR_NOSEPARATION                  { ON_PARAM(SurfaceBehavior, PARAM_NOSEPARATION, nullptr); }
    | PAR_PRESSURE_OVERCLOSURE PARAMVALUE
                                { ON_PARAM(SurfaceBehavior, PARAM_PRESSURE_OVERCLOSURE, $2); }
    | PAR_NAME PARAMVALUE               { ON_PARAM(SurfaceBehavior, PARAM_NAME, $2); }
    | unknown_name
    ;
surface_behavior_lines
    : %empty
    | surface_behavior_lines TEXT       { ON_LINE(SurfaceBehavior, $2, 0); }
    | surface_behavior_lines TEXTLINENOCOMMA { ON_LINE(SurfaceBehavior, $2, 1); }
    | surface_behavior_lines EOL
    ;

friction_block: KW_FRICTION friction_params EOL friction_lines { ON_END(Friction); } ;
friction_params: %empty | friction_params friction_param ;
friction_param
    : PAR_ROUGH                         { ON_PARAM(Friction, PARAM_ROUGH, nullptr); }
    | PAR_ELASTICSLIP value             { ON_PARAM(Friction, PARAM_ELASTICSLIP, $2); }
    | PAR_SLIPTOLERANCE value           { ON_PARAM(Friction, PARAM_SLIPTOLERANCE, $2); }
    | unknown_name
    ;
friction_lines
    : %empty
    | friction_lines TEXT               { ON_LINE(Friction, $2, 0); }
    | friction_lines TEXT EOL           { ON_LINE(Friction, $2, 0); }
    | friction_lines TEXTLINENOCOMMA    { ON_LINE(Friction, $2, 1); }
    | friction_lines TEXTLINENOCOMMA EOL { ON_LINE(Friction, $2, 1); }
    ;

change_friction_block: KW_CHANGE_FRICTION change_friction_params EOL ignored_lines
                                        { ON_END(ChangeFriction); } ;
change_friction_params: %empty | change_friction_params change_friction_param ;
change_friction_param
    : PAR_AMPLITUDE value          { ON_PARAM(ChangeFriction, PARAM_AMPLITUDE, $2); }
    | PAR_INTERACTION PARAMVALUE        { ON_PARAM(ChangeFriction, PARAM_INTERACTION, $2); }
    | PAR_OP PARAMVALUE                 { ON_PARAM(ChangeFriction, PARAM_OP, $2); }
    | PAR_RESET                         { ON_PARAM(ChangeFriction, PARAM_RESET, "true"); }
    | unknown_name
    ;

clearance_block: KW_CLEARANCE clearance_params EOL clearance_lines { ON_END(Clearance); } ;
clearance_params: %empty | clearance_params clearance_param ;
clearance_param
    : PAR_VALUE value                   { ON_PARAM(Clearance, PARAM_VALUE, $2); }
    | PAR_MASTER value             { ON_PARAM(Clearance, PARAM_MASTER, $2); }
    | PAR_SLAVE value              { ON_PARAM(Clearance, PARAM_SLAVE, $2); }
    | PAR_BOLT                          { ON_PARAM(Clearance, PARAM_BOLT, nullptr); }
    | PAR_TABULAR                       { ON_PARAM(Clearance, PARAM_TABULAR, nullptr); }
    | unknown_name
    ;
clearance_lines
    : %empty
    | clearance_lines TEXT              { ON_LINE(Clearance, $2, 0); }
    | clearance_lines TEXT EOL          { ON_LINE(Clearance, $2, 0); }
    | clearance_lines TEXTLINENOCOMMA   { ON_LINE(Clearance, $2, 0); }
    | clearance_lines TEXTLINENOCOMMA EOL { ON_LINE(Clearance, $2, 0); }
    ;

tie_block: KW_TIE tie_params EOL tie_lines { ON_END(Tie); } ;
tie_params: %empty | tie_params tie_param ;
tie_param
    : PAR_NAME value                    { ON_PARAM(Tie, PARAM_NAME, $2); }
    | PAR_CONSTRAINTRATIO value         { ON_PARAM(Tie, PARAM_CONSTRAINTRATIO, $2); }
    | PAR_TIEDNSET value           { ON_PARAM(Tie, PARAM_TIEDNSET, $2); }
    | PAR_ADJUST value                  { ON_PARAM(Tie, PARAM_ADJUST, $2); }
    | PAR_NOROTATION                    { ON_PARAM(Tie, PARAM_NOROTATION, "YES"); }
    | PAR_NOTHICKNESS                   { ON_PARAM(Tie, PARAM_NOTHICKNESS, "YES"); }
    | PAR_TYPE PARAMVALUE               { ON_PARAM(Tie, PARAM_TYPE, $2); }
    | PAR_POSITION value                { ON_PARAM(Tie, PARAM_POSITION_TIE, $2); }
    | unknown_name                      { ON_PARAM(Tie, PARAM_UNKNOWN, nullptr); }
    ;
tie_lines: %empty | tie_lines comma_line { ON_LINE(Tie, $2, 0); } ;

/* No end action: the coupling is stored by *KINEMATIC or *DISTRIBUTING. */
coupling_block: KW_COUPLING coupling_params EOL ignored_lines { ON_CLOSE(Coupling); } ;
coupling_params: %empty | coupling_params coupling_param ;
coupling_param
    : PAR_CONSTRAINTNAME value          { ON_PARAM(Coupling, PARAM_NAME, $2); }
    | PAR_REFNODE value                 { ON_PARAM(Coupling, PARAM_REFNODE, $2); }
    | PAR_SURFACE value            { ON_PARAM(Coupling, PARAM_SURFACE, $2); }
    | PAR_ORIENTATION value        { ON_PARAM(Coupling, PARAM_ORIENTATION, $2); }
    | PAR_INFLUENCERADIUS value         { ON_PARAM(Coupling, PARAM_INFLUENCERADIUS, $2); }
    | unknown_name
    ;

kinematic_block: KW_KINEMATIC kinematic_params EOL kinematic_lines { ON_END(Kinematic); } ;
kinematic_params: %empty | kinematic_params unknown_name ;
kinematic_lines
    : %empty
    | kinematic_lines TEXT              { ON_LINE(Kinematic, $2, 0); }
    | kinematic_lines TEXT EOL          { ON_LINE(Kinematic, $2, 0); }
    | kinematic_lines TEXTLINENOCOMMA   { ON_LINE(Kinematic, $2, 1); }
    | kinematic_lines TEXTLINENOCOMMA EOL { ON_LINE(Kinematic, $2, 1); }
    ;

distributing_block: KW_DISTRIBUTING distributing_params EOL distributing_lines
                                        { ON_END(Distributing); } ;
distributing_params: %empty | distributing_params distributing_param ;
distributing_param
    : PAR_COUPLING PARAMVALUE           { ON_PARAM(Distributing, PARAM_COUPLING, $2); }
    | PAR_WEIGHTINGMETHOD PARAMVALUE    { ON_PARAM(Distributing, PARAM_WEIGHTINGMETHOD, $2); }
    | unknown_name
    ;
distributing_lines
    : %empty
    | distributing_lines TEXT           { ON_LINE(Distributing, $2, 0); }
    | distributing_lines TEXT EOL       { ON_LINE(Distributing, $2, 0); }
    | distributing_lines TEXTLINENOCOMMA { ON_LINE(Distributing, $2, 1); }
    | distributing_lines TEXTLINENOCOMMA EOL { ON_LINE(Distributing, $2, 1); }
    ;

gap_conductance_block: KW_GAP_CONDUCTANCE EOL gap_conductance_lines { ON_END(GapConductance); } ;
gap_conductance_lines
    : %empty
    | gap_conductance_lines TEXT        { ON_LINE(GapConductance, $2, 0); }
    | gap_conductance_lines TEXT EOL    { ON_LINE(GapConductance, $2, 0); }
    | gap_conductance_lines TEXTLINENOCOMMA { ON_LINE(GapConductance, $2, 0); }
    | gap_conductance_lines TEXTLINENOCOMMA EOL { ON_LINE(GapConductance, $2, 0); }
    ;

contact_interference_block
    : KW_CONTACT_INTERFERENCE contact_interference_params EOL contact_interference_lines
                                        { ON_END(ContactInterference); }
    ;
contact_interference_params: %empty | contact_interference_params contact_interference_param ;
contact_interference_param
    : PAR_AMPLITUDE value          { ON_PARAM(ContactInterference, PARAM_AMPLITUDE, $2); }
    | PAR_SHRINK                        { ON_PARAM(ContactInterference, PARAM_SHRINK, "YES"); }
    | PAR_TYPE PARAMVALUE               { ON_PARAM(ContactInterference, PARAM_TYPE, $2); }
    | unknown_name
    ;
contact_interference_lines
    : %empty
    | contact_interference_lines TEXT   { ON_LINE(ContactInterference, $2, 0); }
    | contact_interference_lines TEXTLINENOCOMMA { ON_LINE(ContactInterference, $2, 0); }
    | contact_interference_lines EOL
    ;

rigid_body_block: KW_RIGID_BODY rigid_body_params EOL closed { ON_END(RigidBody); } ;
rigid_body_params: %empty | rigid_body_params rigid_body_param ;
rigid_body_param
    : PAR_REFNODE value                 { ON_PARAM(RigidBody, PARAM_REFNODE, $2); }
    | PAR_TIENSET value            { ON_PARAM(RigidBody, PARAM_TIENSET, $2); }
    | PAR_ELSET value              { ON_PARAM(RigidBody, PARAM_ELSET, $2); }
    | UNKNOWNPARAMETER value
    ;

/* The model's physical constants: its parameters alone. */
physical_constants_block
    : KW_PHYSICAL_CONSTANTS physical_constants_params EOL closed { ON_END(PhysicalConstants); }
    ;
physical_constants_params: %empty | physical_constants_params physical_constants_param ;
physical_constants_param
    : PAR_ABSOLUTEZERO value            { ON_PARAM(PhysicalConstants, PARAM_ABSOLUTEZERO, $2); }
    | PAR_STEFANBOLTZMANN value
                                        { ON_PARAM(PhysicalConstants, PARAM_STEFANBOLTZMANN, $2); }
    | PAR_UNIVERSALGASCONSTANT value
                                 { ON_PARAM(PhysicalConstants, PARAM_UNIVERSALGASCONSTANT, $2); }
    ;

pre_tension_section_block: KW_PRE_TENSION_SECTION pre_tension_section_params EOL
                           pre_tension_section_lines  { ON_END(PreTensionSection); } ;
pre_tension_section_lines
    : %empty
    | pre_tension_section_lines TEXT    { ON_LINE(PreTensionSection, $2, 0); }
    | pre_tension_section_lines TEXTLINENOCOMMA { ON_LINE(PreTensionSection, $2, 1); }
    | pre_tension_section_lines EOL
    ;
pre_tension_section_params: %empty | pre_tension_section_params pre_tension_section_param ;
pre_tension_section_param
    : PAR_NODE value                    { ON_PARAM(PreTensionSection, PARAM_NODE, $2); }
    | PAR_ELEMENT value                 { ON_PARAM(PreTensionSection, PARAM_ELEMENT, $2); }
    | PAR_SURFACE value                 { ON_PARAM(PreTensionSection, PARAM_SURFACE, $2); }
    | unknown_name
    ;

/* ---- History: steps, procedures, loads, output requests ---------------------------------- */

/* step_start runs as soon as KW_STEP is read (its state has no other move), so that the step
   knows its keyword's line even when the line gives no parameter. */
step_block: KW_STEP step_start step_params EOL ignored_loose_lines { ON_END(Step); } ;
step_start: %empty                     { ORVIA_ACT(KeywordStarts()); } ;
step_params: %empty | step_params step_param ;
step_param
    : PAR_AMPLITUDE value          { ON_PARAM(Step, PARAM_AMPLITUDE, $2); }
    | PAR_INC value                     { ON_PARAM(Step, PARAM_INC, $2); }
    | PAR_MONOTONIC PARAMVALUE          { ON_PARAM(Step, PARAM_MONOTONIC, $2); }
    | PAR_NLGEOM                        { ON_PARAM(Step, PARAM_NLGEOM, "YES"); }
    | PAR_NLGEOM value                  { ON_PARAM(Step, PARAM_NLGEOM, $2); }
    | PAR_PERTURBATION                  { ON_PARAM(Step, PARAM_PERTURBATION, nullptr); }
    | PAR_UNSYMM PARAMVALUE             { ON_PARAM(Step, PARAM_UNSYMM, $2); }
    | PAR_NAME value                    { ON_PARAM(Step, PARAM_NAME, $2); }
    | unknown_name
    ;

static_block: KW_STATIC static_params EOL static_lines { ON_END(Static); } ;
static_params: %empty | static_params static_param ;
static_param
    : PAR_STABILIZE value               { ON_PARAM(Static, PARAM_STABILIZE, $2); }
    /* Without a value: stabilization with the default dissipated energy fraction. */
    | PAR_STABILIZE                     { ON_PARAM(Static, PARAM_STABILIZE, "2.E-4"); }
    /* Fixed increments: the data line's initial increment throughout. */
    | PAR_DIRECT                        { ON_PARAM(Static, PARAM_DIRECT, nullptr); }
    | unknown_name
    ;
static_lines
    : %empty
    | static_lines TEXT                 { ON_LINE(Static, $2, 0); }
    | static_lines TEXTLINENOCOMMA      { ON_LINE(Static, $2, 1); }
    | static_lines EOL
    ;

buckle_block: KW_BUCKLE buckle_params EOL buckle_lines { ON_END(Buckle); } ;
buckle_params: %empty | buckle_params buckle_param ;
buckle_param
    : PAR_EIGENSOLVER PARAMVALUE        { ON_PARAM(Buckle, PARAM_EIGENSOLVER, $2); }
    | unknown_name
    ;
buckle_lines
    : %empty
    | buckle_lines TEXT                 { ON_LINE(Buckle, $2, 0); }
    | buckle_lines TEXTLINENOCOMMA      { ON_LINE(Buckle, $2, 1); }
    | buckle_lines EOL
    ;

frequency_block: KW_FREQUENCY frequency_params EOL frequency_lines { ON_END(Frequency); } ;
frequency_params: %empty | frequency_params frequency_param ;
frequency_param
    : PAR_EIGENSOLVER PARAMVALUE        { ON_PARAM(Frequency, PARAM_EIGENSOLVER, $2); }
    | PAR_NORMALIZATION PARAMVALUE      { ON_PARAM(Frequency, PARAM_NORMALIZATION, $2); }
    | PAR_BIAS value                    { ON_PARAM(Frequency, PARAM_BIAS, $2); }
    | unknown_name
    ;
frequency_lines
    : %empty
    | frequency_lines TEXT              { ON_LINE(Frequency, $2, 0); }
    | frequency_lines TEXTLINENOCOMMA   { ON_LINE(Frequency, $2, 1); }
    | frequency_lines EOL
    ;

heat_transfer_block: KW_HEAT_TRANSFER heat_transfer_params EOL heat_transfer_lines
                                        { ON_END(HeatTransfer); } ;
heat_transfer_params: %empty | heat_transfer_params heat_transfer_param ;
heat_transfer_param
    : PAR_STEADYSTATE                   { ON_PARAM(HeatTransfer, PARAM_STEADYSTATE, nullptr); }
    | PAR_DELTMX value                  { ON_PARAM(HeatTransfer, PARAM_DELTMX, $2); }
    | PAR_DIRECT                        { ON_PARAM(HeatTransfer, PARAM_DIRECT, nullptr); }
    | UNKNOWNPARAMETER PARAMVALUE
    ;
heat_transfer_lines
    : %empty
    | heat_transfer_lines TEXT          { ON_LINE(HeatTransfer, $2, 0); }
    | heat_transfer_lines TEXTLINENOCOMMA { ON_LINE(HeatTransfer, $2, 1); }
    | heat_transfer_lines EOL
    ;

boundary_block: KW_BOUNDARY boundary_params EOL boundary_lines { ON_END(Boundary); } ;
boundary_params: %empty | boundary_params boundary_param ;
boundary_param
    : PAR_AMPLITUDE value          { ON_PARAM(Boundary, PARAM_AMPLITUDE, $2); }
    | PAR_LOADCASE value                { ON_PARAM(Boundary, PARAM_LOADCASE, $2); }
    | PAR_OP PARAMVALUE                 { ON_PARAM(Boundary, PARAM_OP, $2); }
    | PAR_FIXED                         { ON_PARAM(Boundary, PARAM_FIXED, nullptr); }
    | PAR_TYPE PARAMVALUE               { ON_PARAM(Boundary, PARAM_TYPE, $2); }
    | PAR_USER                          { ON_PARAM(Boundary, PARAM_USER, nullptr); }
    ;
boundary_lines
    : %empty
    | boundary_lines TEXT               { ON_LINE(Boundary, $2, 0); }
    | boundary_lines TEXT EOL           { ON_LINE(Boundary, $2, 0); }
    | boundary_lines TEXTLINENOCOMMA    { ON_LINE(Boundary, $2, 1); }
    | boundary_lines TEXTLINENOCOMMA EOL { ON_LINE(Boundary, $2, 1); }
    ;

cload_block: KW_CLOAD cload_params EOL cload_lines { ON_END(Cload); } ;
cload_params: %empty | cload_params cload_param ;
cload_param
    : PAR_AMPLITUDE value          { ON_PARAM(Cload, PARAM_AMPLITUDE, $2); }
    | PAR_FOLLOWER                      { ON_PARAM(Cload, PARAM_FOLLOWER, nullptr); }
    | PAR_FOLLOWER value                { ON_PARAM(Cload, PARAM_FOLLOWER, $2); }
    | PAR_LOADCASE value                { ON_PARAM(Cload, PARAM_LOADCASE, $2); }
    | PAR_OP PARAMVALUE                 { ON_PARAM(Cload, PARAM_OP, $2); }
    ;
cload_lines
    : %empty
    | cload_lines TEXT                  { ON_LINE(Cload, $2, 0); }
    | cload_lines TEXT EOL              { ON_LINE(Cload, $2, 0); }
    | cload_lines TEXTLINENOCOMMA       { ON_LINE(Cload, $2, 1); }
    | cload_lines TEXTLINENOCOMMA EOL   { ON_LINE(Cload, $2, 1); }
    ;

dload_block: KW_DLOAD dload_params EOL dload_lines { ON_END(Dload); } ;
dload_params: %empty | dload_params dload_param ;
dload_param
    : PAR_AMPLITUDE value          { ON_PARAM(Dload, PARAM_AMPLITUDE, $2); }
    | PAR_LOADCASE value                { ON_PARAM(Dload, PARAM_LOADCASE, $2); }
    | PAR_OP PARAMVALUE                 { ON_PARAM(Dload, PARAM_OP, $2); }
    | PAR_FOLLOWER                      { ON_PARAM(Dload, PARAM_FOLLOWER, nullptr); }
    | PAR_FOLLOWER PARAMVALUE           { ON_PARAM(Dload, PARAM_FOLLOWER, $2); }
    ;
dload_lines
    : %empty
    | dload_lines TEXT                  { ON_LINE(Dload, $2, 0); }
    | dload_lines TEXT EOL              { ON_LINE(Dload, $2, 0); }
    | dload_lines TEXTLINENOCOMMA       { ON_LINE(Dload, $2, 1); }
    | dload_lines TEXTLINENOCOMMA EOL   { ON_LINE(Dload, $2, 1); }
    ;

dsload_block: KW_DSLOAD dsload_params EOL dsload_lines { ON_END(Dsload); } ;
dsload_params: %empty | dsload_params dsload_param ;
dsload_param
    : PAR_AMPLITUDE value          { ON_PARAM(Dsload, PARAM_AMPLITUDE, $2); }
    | PAR_LOADCASE value                { ON_PARAM(Dsload, PARAM_LOADCASE, $2); }
    | PAR_OP PARAMVALUE                 { ON_PARAM(Dsload, PARAM_OP, $2); }
    | PAR_FOLLOWER                      { ON_PARAM(Dsload, PARAM_FOLLOWER, nullptr); }
    | PAR_FOLLOWER PARAMVALUE           { ON_PARAM(Dsload, PARAM_FOLLOWER, $2); }
    ;
dsload_lines
    : %empty
    | dsload_lines TEXT                 { ON_LINE(Dsload, $2, 0); }
    | dsload_lines TEXT EOL             { ON_LINE(Dsload, $2, 0); }
    | dsload_lines TEXTLINENOCOMMA      { ON_LINE(Dsload, $2, 1); }
    | dsload_lines TEXTLINENOCOMMA EOL  { ON_LINE(Dsload, $2, 1); }
    ;

cflux_block: KW_CFLUX cflux_params EOL cflux_lines { ON_END(Cflux); } ;
cflux_params: %empty | cflux_params cflux_param ;
cflux_param
    : PAR_AMPLITUDE value          { ON_PARAM(Cflux, PARAM_AMPLITUDE, $2); }
    | PAR_OP PARAMVALUE                 { ON_PARAM(Cflux, PARAM_OP, $2); }
    ;
cflux_lines
    : %empty
    | cflux_lines TEXT                  { ON_LINE(Cflux, $2, 0); }
    | cflux_lines TEXT EOL              { ON_LINE(Cflux, $2, 0); }
    | cflux_lines TEXTLINENOCOMMA       { ON_LINE(Cflux, $2, 1); }
    | cflux_lines TEXTLINENOCOMMA EOL   { ON_LINE(Cflux, $2, 1); }
    ;

dflux_block: KW_DFLUX dflux_params EOL dflux_lines { ON_END(Dflux); } ;
dflux_params: %empty | dflux_params dflux_param ;
dflux_param
    : PAR_AMPLITUDE value          { ON_PARAM(Dflux, PARAM_AMPLITUDE, $2); }
    | PAR_OP PARAMVALUE                 { ON_PARAM(Dflux, PARAM_OP, $2); }
    ;
dflux_lines
    : %empty
    | dflux_lines TEXT                  { ON_LINE(Dflux, $2, 0); }
    | dflux_lines TEXT EOL              { ON_LINE(Dflux, $2, 0); }
    | dflux_lines TEXTLINENOCOMMA       { ON_LINE(Dflux, $2, 1); }
    | dflux_lines TEXTLINENOCOMMA EOL   { ON_LINE(Dflux, $2, 1); }
    ;

cfilm_block: KW_CFILM cfilm_params EOL cfilm_lines { ON_END(Cfilm); } ;
cfilm_params: %empty | cfilm_params cfilm_param ;
cfilm_param
    : PAR_AMPLITUDE value          { ON_PARAM(Cfilm, PARAM_AMPLITUDE, $2); }
    | PAR_OP PARAMVALUE                 { ON_PARAM(Cfilm, PARAM_OP, $2); }
    ;
cfilm_lines
    : %empty
    | cfilm_lines TEXT                  { ON_LINE(Cfilm, $2, 0); }
    | cfilm_lines TEXT EOL              { ON_LINE(Cfilm, $2, 0); }
    | cfilm_lines TEXTLINENOCOMMA       { ON_LINE(Cfilm, $2, 1); }
    | cfilm_lines TEXTLINENOCOMMA EOL   { ON_LINE(Cfilm, $2, 1); }
    ;

film_block: KW_FILM film_params EOL film_lines { ON_END(Film); } ;
film_params: %empty | film_params film_param ;
film_param
    : PAR_AMPLITUDE value          { ON_PARAM(Film, PARAM_AMPLITUDE, $2); }
    | PAR_LOADCASE value                { ON_PARAM(Film, PARAM_LOADCASE, $2); }
    | PAR_OP PARAMVALUE                 { ON_PARAM(Film, PARAM_OP, $2); }
    ;
film_lines
    : %empty
    | film_lines TEXT                   { ON_LINE(Film, $2, 0); }
    | film_lines TEXT EOL               { ON_LINE(Film, $2, 0); }
    | film_lines TEXTLINENOCOMMA        { ON_LINE(Film, $2, 1); }
    | film_lines TEXTLINENOCOMMA EOL    { ON_LINE(Film, $2, 1); }
    ;

/* *SFILM reads as *FILM does; its own block tells a surface film from an element film. */
sfilm_block: KW_SFILM sfilm_params EOL sfilm_lines { ON_END(Sfilm); } ;
sfilm_params: %empty | sfilm_params sfilm_param ;
sfilm_param
    : PAR_AMPLITUDE value          { ON_PARAM(Sfilm, PARAM_AMPLITUDE, $2); }
    | PAR_LOADCASE value                { ON_PARAM(Sfilm, PARAM_LOADCASE, $2); }
    | PAR_OP PARAMVALUE                 { ON_PARAM(Sfilm, PARAM_OP, $2); }
    ;
sfilm_lines
    : %empty
    | sfilm_lines TEXT                  { ON_LINE(Sfilm, $2, 0); }
    | sfilm_lines TEXT EOL              { ON_LINE(Sfilm, $2, 0); }
    | sfilm_lines TEXTLINENOCOMMA       { ON_LINE(Sfilm, $2, 1); }
    | sfilm_lines TEXTLINENOCOMMA EOL   { ON_LINE(Sfilm, $2, 1); }
    ;

/* A film coefficient over temperature that a film line names in place of its coefficient. */
film_property_block: KW_FILM_PROPERTY film_property_params EOL film_property_lines
                     { ON_END(FilmProperty); } ;
film_property_params: %empty | film_property_params film_property_param ;
film_property_param
    : PAR_NAME value                    { ON_PARAM(FilmProperty, PARAM_NAME, $2); }
    ;
film_property_lines
    : %empty
    | film_property_lines TEXT          { ON_LINE(FilmProperty, $2, 0); }
    | film_property_lines TEXT EOL      { ON_LINE(FilmProperty, $2, 0); }
    | film_property_lines TEXTLINENOCOMMA { ON_LINE(FilmProperty, $2, 1); }
    | film_property_lines TEXTLINENOCOMMA EOL { ON_LINE(FilmProperty, $2, 1); }
    ;

radiate_block: KW_RADIATE radiate_params EOL radiate_lines { ON_END(Radiate); } ;
radiate_params: %empty | radiate_params radiate_param ;
radiate_param
    : PAR_ZERO value                    { ON_PARAM(Radiate, PARAM_ZERO, $2); }
    | PAR_AMPLITUDE value          { ON_PARAM(Radiate, PARAM_AMPLITUDE, $2); }
    | PAR_LOADCASE value                { ON_PARAM(Radiate, PARAM_LOADCASE, $2); }
    | PAR_OP PARAMVALUE                 { ON_PARAM(Radiate, PARAM_OP, $2); }
    ;
radiate_lines
    : %empty
    | radiate_lines TEXT                { ON_LINE(Radiate, $2, 0); }
    | radiate_lines TEXT EOL            { ON_LINE(Radiate, $2, 0); }
    | radiate_lines TEXTLINENOCOMMA     { ON_LINE(Radiate, $2, 1); }
    | radiate_lines TEXTLINENOCOMMA EOL { ON_LINE(Radiate, $2, 1); }
    ;

temperature_block: KW_TEMPERATURE temperature_params EOL temperature_lines
                                        { ON_END(Temperature); } ;
temperature_params: %empty | temperature_params temperature_param ;
temperature_param
    : PAR_AMPLITUDE value          { ON_PARAM(Temperature, PARAM_AMPLITUDE, $2); }
    | PAR_INPUT PARAMVALUE              { ON_PARAM(Temperature, PARAM_INPUT, $2); }
    | PAR_OP PARAMVALUE                 { ON_PARAM(Temperature, PARAM_OP, $2); }
    | PAR_FILE PARAMVALUE               { ON_PARAM(Temperature, PARAM_FILE, $2); }
    | PAR_BSTEP value                   { ON_PARAM(Temperature, PARAM_BSTEP, $2); }
    | PAR_BINC value                    { ON_PARAM(Temperature, PARAM_BINC, $2); }
    | PAR_ESTEP value                   { ON_PARAM(Temperature, PARAM_ESTEP, $2); }
    | PAR_EINC value                    { ON_PARAM(Temperature, PARAM_EINC, $2); }
    | PAR_MIDSIDE value                 { ON_PARAM(Temperature, PARAM_MIDSIDE, $2); }
    | PAR_USER                          { ON_PARAM(Temperature, PARAM_USER, nullptr); }
    ;
temperature_lines
    : %empty
    | temperature_lines comma_line      { ON_LINE(Temperature, $2, 0); }
    | temperature_lines TEXTLINENOCOMMA { ON_LINE(Temperature, $2, 1); }
    | temperature_lines TEXTLINENOCOMMA EOL { ON_LINE(Temperature, $2, 1); }
    ;

initial_conditions_block
    : KW_INITIAL_CONDITIONS initial_conditions_params EOL initial_conditions_lines
                                        { ON_END(InitialConditions); }
    ;
initial_conditions_params: %empty | initial_conditions_params initial_conditions_param ;
initial_conditions_param
    : PAR_TYPE PARAMVALUE               { ON_PARAM(InitialConditions, PARAM_TYPE, $2); }
    | PAR_INC PARAMVALUE                { ON_PARAM(InitialConditions, PARAM_INC, $2); }
    | PAR_DEFINITION PARAMVALUE         { ON_PARAM(InitialConditions, PARAM_DEFINITION, $2); }
    | PAR_INPUT PARAMVALUE              { ON_PARAM(InitialConditions, PARAM_INPUT, $2); }
    | PAR_USER                          { ON_PARAM(InitialConditions, PARAM_USER, nullptr); }
    | PAR_VARIABLE value                { ON_PARAM(InitialConditions, PARAM_VARIABLE, $2); }
    | unknown_name
    ;
initial_conditions_lines
    : %empty
    | initial_conditions_lines TEXT     { ON_LINE(InitialConditions, $2, 0); }
    | initial_conditions_lines TEXT EOL { ON_LINE(InitialConditions, $2, 0); }
    | initial_conditions_lines TEXTLINENOCOMMA { ON_LINE(InitialConditions, $2, 0); }
    | initial_conditions_lines TEXTLINENOCOMMA EOL { ON_LINE(InitialConditions, $2, 0); }
    ;

/* A step's solution controls: the parameter that picks the form, and its data line. */
controls_block: KW_CONTROLS controls_params EOL controls_lines { ON_END(Controls); } ;
controls_params: %empty | controls_params controls_param ;
controls_param
    : PAR_RESET                         { ON_PARAM(Controls, PARAM_RESET, nullptr); }
    | PAR_ANALYSIS PARAMVALUE           { ON_PARAM(Controls, PARAM_ANALYSIS, $2); }
    | PAR_PARAMETERS PARAMVALUE         { ON_PARAM(Controls, PARAM_PARAMETERS, $2); }
    | PAR_FIELD PARAMVALUE              { ON_PARAM(Controls, PARAM_FIELD, $2); }
    | PAR_TYPE PARAMVALUE               { ON_PARAM(Controls, PARAM_TYPE, $2); }
    | unknown_name
    ;
controls_lines
    : %empty
    | controls_lines TEXT               { ON_LINE(Controls, $2, 0); }
    | controls_lines TEXTLINENOCOMMA    { ON_LINE(Controls, $2, 1); }
    | controls_lines EOL
    ;

model_change_block: KW_MODEL_CHANGE model_change_params EOL model_change_lines
                                        { ON_END(ModelChange); } ;
model_change_params: %empty | model_change_params model_change_param ;
model_change_param
    : PAR_TYPE PARAMVALUE               { ON_PARAM(ModelChange, PARAM_TYPE, $2); }
    | PAR_ADD                           { ON_PARAM(ModelChange, PARAM_ADD, "STRAIN FREE"); }
    | PAR_ADD PARAMVALUE                { ON_PARAM(ModelChange, PARAM_ADD, $2); }
    | PAR_REMOVE                        { ON_PARAM(ModelChange, PARAM_REMOVE, "YES"); }
    | unknown_name
    ;
model_change_lines
    : %empty
    | model_change_lines TEXT           { ON_LINE(ModelChange, $2, 0); }
    | model_change_lines TEXT EOL       { ON_LINE(ModelChange, $2, 0); }
    | model_change_lines TEXTLINENOCOMMA { ON_LINE(ModelChange, $2, 1); }
    | model_change_lines TEXTLINENOCOMMA EOL { ON_LINE(ModelChange, $2, 1); }
    ;

/* *NODE FILE, *NODE PRINT and *NODE OUTPUT share their actions; the keyword gives the kind. */
node_output_block: node_output_keyword node_output_params EOL node_output_lines
                                        { ON_END(NodeOutput); } ;
node_output_keyword
    : KW_NODE_PRINT                     { ON_PARAM(NodeOutput, PARAM_OUTPUT_KIND, "1"); }
    | KW_NODE_FILE                      { ON_PARAM(NodeOutput, PARAM_OUTPUT_KIND, "2"); }
    | KW_NODE_OUTPUT                    { ON_PARAM(NodeOutput, PARAM_OUTPUT_KIND, "4"); }
    ;
node_output_params: %empty | node_output_params node_output_param ;
node_output_param
    : PAR_FREQUENCY value               { ON_PARAM(NodeOutput, PARAM_FREQUENCY, $2); }
    | PAR_VARIABLE PARAMVALUE           { ON_PARAM(NodeOutput, PARAM_VARIABLE, $2); }
    | PAR_NSET value               { ON_PARAM(NodeOutput, PARAM_NSET, $2); }
    | unknown_name
    ;
node_output_lines
    : %empty
    | node_output_lines TEXT            { ON_LINE(NodeOutput, $2, 0); }
    | node_output_lines TEXT EOL        { ON_LINE(NodeOutput, $2, 0); }
    | node_output_lines TEXTLINENOCOMMA { ON_LINE(NodeOutput, $2, 0); }
    | node_output_lines TEXTLINENOCOMMA EOL { ON_LINE(NodeOutput, $2, 0); }
    ;

/* *EL FILE, *EL PRINT and *ELEMENT OUTPUT share their actions; the keyword gives the kind. */
element_output_block: element_output_keyword element_output_params EOL element_output_lines
                                        { ON_END(ElementOutput); } ;
element_output_keyword
    : KW_EL_PRINT                       { ON_PARAM(ElementOutput, PARAM_OUTPUT_KIND, "1"); }
    | KW_EL_FILE                        { ON_PARAM(ElementOutput, PARAM_OUTPUT_KIND, "2"); }
    | KW_ELEMENT_OUTPUT                 { ON_PARAM(ElementOutput, PARAM_OUTPUT_KIND, "4"); }
    ;
element_output_params: %empty | element_output_params element_output_param ;
element_output_param
    : unknown_name
    | PAR_FREQUENCY value               { ON_PARAM(ElementOutput, PARAM_FREQUENCY, $2); }
    | PAR_POSITION PARAMVALUE           { ON_PARAM(ElementOutput, PARAM_POSITION_OUTPUT, $2); }
    | PAR_ELSET value              { ON_PARAM(ElementOutput, PARAM_ELSET, $2); }
    | PAR_DIRECTION PARAMVALUE          { ON_PARAM(ElementOutput, PARAM_DIRECTION, $2); }
    | PAR_VARIABLE PARAMVALUE           { ON_PARAM(ElementOutput, PARAM_VARIABLE, $2); }
    ;
element_output_lines
    : %empty
    | element_output_lines TEXT         { ON_LINE(ElementOutput, $2, 0); }
    | element_output_lines TEXTLINENOCOMMA { ON_LINE(ElementOutput, $2, 0); }
    | element_output_lines EOL
    ;

/* *CONTACT FILE, *CONTACT PRINT and *CONTACT OUTPUT share their actions; the keyword gives the
   kind. */
contact_output_block: contact_output_keyword contact_output_params EOL contact_output_lines
                                        { ON_END(ContactOutput); } ;
contact_output_keyword
    : KW_CONTACT_PRINT                  { ON_PARAM(ContactOutput, PARAM_OUTPUT_KIND, "1"); }
    | KW_CONTACT_FILE                   { ON_PARAM(ContactOutput, PARAM_OUTPUT_KIND, "2"); }
    | KW_CONTACT_OUTPUT                 { ON_PARAM(ContactOutput, PARAM_OUTPUT_KIND, "4"); }
    ;
contact_output_params: %empty | contact_output_params contact_output_param ;
contact_output_param
    : PAR_VARIABLE PARAMVALUE           { ON_PARAM(ContactOutput, PARAM_VARIABLE, $2); }
    | PAR_NSET value               { ON_PARAM(ContactOutput, PARAM_NSET, $2); }
    | PAR_MASTER value             { ON_PARAM(ContactOutput, PARAM_MASTER, $2); }
    | PAR_SLAVE value              { ON_PARAM(ContactOutput, PARAM_SLAVE, $2); }
    | PAR_FREQUENCY value               { ON_PARAM(ContactOutput, PARAM_FREQUENCY, $2); }
    ;
contact_output_lines
    : %empty
    | contact_output_lines TEXT         { ON_LINE(ContactOutput, $2, 0); }
    | contact_output_lines TEXT EOL     { ON_LINE(ContactOutput, $2, 0); }
    | contact_output_lines TEXTLINENOCOMMA { ON_LINE(ContactOutput, $2, 0); }
    | contact_output_lines TEXTLINENOCOMMA EOL { ON_LINE(ContactOutput, $2, 0); }
    ;

/* *OUTPUT opens the output-database requests: FIELD, HISTORY and DIAGNOSTICS reach the actions
   through the keyword-line gate (KeywordLineGate.h); it has no data lines. */
output_block
    : KW_OUTPUT closed                  { ON_END(Output); }
    | KW_OUTPUT line_end closed         { ON_END(Output); }
    ;

%%

namespace PelmorOrvia {

int ParseDeck(std::istream& deck, DeckScanner& scanner, DeckActions& actions) {
    scanner.Restart(deck);
    DeckParseContext context(scanner, actions);
    const int result = context.StartOfDeck() ? orvia_deck_yyparse(context) : kDeckSyntaxError;
    scanner.Finish();
    try {
        context.RethrowActionFailure();
    } catch (const std::bad_alloc&) {
        // What the actions built so far stays theirs to release; the parse ends here, at the
        // later of the last data line and the last keyword line the actions were given.
        actions.ParseError(std::max(actions.DataLineNumber(), actions.KeywordLineNumber()),
                           "out of memory while reading the line");
        return kDeckParseStopped;
    }
    if (context.ScannerFailed()) {
        ReportParseError(actions, scanner.LineNumber(), context.ScannerFailure().c_str(),
                         scanner.MatchedText());
        return kDeckParseStopped;
    }
    return result == kDeckAccepted && actions.RefusedLines() > 0 ? kDeckRefused : result;
}

namespace {

// DeckTokensFit's state stack: the states a keyword line reaches in place, any deeper ones on the
// heap (the keyword-line gate asks for every line, so the common depth allocates nothing).
class FitStates {
  public:
    std::size_t size() const { return size_; }
    int back() const { return size_ <= kInPlace ? inPlace_[size_ - 1] : deeper_.back(); }
    void push_back(int state) {
        if (size_ < kInPlace) {
            inPlace_[size_] = state;
        } else {
            deeper_.push_back(state);
        }
        ++size_;
    }
    void resize(std::size_t size) {
        size_ = size;
        deeper_.resize(size > kInPlace ? size - kInPlace : 0);
    }

  private:
    static constexpr std::size_t kInPlace = 32;
    int inPlace_[kInPlace] = {};
    std::vector<int> deeper_;
    std::size_t size_ = 0;
};

}  // namespace

int DeckTokensFit(const int* tokens, int count) {
    // The parser's own moves on its tables, without actions: shift, reduce by the rule's length
    // and go to the state its left side leads to.
    FitStates stack;
    stack.push_back(0);
    for (int i = 0; i < count; ++i) {
        const int symbol = YYTRANSLATE(tokens[i]);
        for (;;) {
            const int state = stack.back();
            if (state == YYFINAL && symbol == YYSYMBOL_YYEOF) {
                return -1;
            }
            int rule = 0;
            int n = yypact[state];
            if (!yypact_value_is_default(n) && (n += symbol) >= 0 && n <= YYLAST &&
                yycheck[n] == symbol) {
                n = yytable[n];
                if (n > 0) {
                    stack.push_back(n);
                    break;
                }
                if (yytable_value_is_error(n)) {
                    return i;
                }
                rule = -n;
            } else {
                rule = yydefact[state];
                if (rule == 0) {
                    return i;
                }
            }
            const int length = yyr2[rule];
            if (static_cast<int>(stack.size()) <= length) {
                return i;
            }
            stack.resize(stack.size() - static_cast<std::size_t>(length));
            const int left = yyr1[rule] - YYNTOKENS;
            const int top = stack.back();
            const int go = yypgoto[left] + top;
            stack.push_back(go >= 0 && go <= YYLAST && yycheck[go] == top ? yytable[go]
                                                                          : yydefgoto[left]);
        }
    }
    return -1;
}

void ReportParseError(DeckActions& actions, int line, const char* message, const char* token) {
    const std::string place = actions.Place(line);
    std::printf("\n%s: %s at '%s'\n", place.c_str(), message, token);
    std::fputs("Possible causes:\n"
               "  Unexpected blank line in the file\n"
               "  Unexpected blank line at end of the file\n"
               "  Unsupported format\n"
               "\n",
               stdout);
    actions.ParseError(line, std::string(message) + " at '" + token + "'");
}

}  // namespace PelmorOrvia
