#pragma once

// The deck scanner's tokens as three lists: the line and value tokens, the keywords and the
// parameter names. They feed the token codes (DeckToken.h), the token names shown in traces and
// tests and the parser's %token lines (in this order, so that both sides give a token the same
// code); the keyword list also the scanner's direct rules and the keyword lookup, the parameter
// list the parameter-name table (its rows in table order).
//
// Line and value tokens.
#define ORVIA_DECK_LINE_TOKENS(X)           \
    X(EOL, "EOL")                           \
    X(ONEBLANKLINE, "ONEBLANKLINE")         \
    X(TWOBLANKLINES, "TWOBLANKLINES")       \
    X(TEXT, "TEXT")                         \
    X(TEXTLINENOCOMMA, "TEXTLINENOCOMMA")   \
    X(NUMBER, "NUMBER")                     \
    X(PARAMVALUE, "PARAMVALUE")             \
    X(UNKNOWNKEYWORD, "UNKNOWNKEYWORD")     \
    X(UNKNOWNPARAMETER, "UNKNOWNPARAMETER") \
    X(EMPTYPARAM, "EMPTYPARAM")

// Keywords: the one list of the keywords the reader knows. A row gives the keyword's token, its
// text (the token's display text, words separated by one blank), how the scanner's direct rule
// spells it and how the keyword lookup finds it. From this list come the token codes, the
// parser's %token lines and the scanner's direct rules (both written into the build tree by
// reader/GenerateDeckKeywords.cmake) and the lookup rows (KeywordLookup.cpp). A new keyword is
// one KEYWORD row here, then its block rule in DeckParser.y and its actions. Keep one row on
// one line: the build reads the rows as text.
//
//   KEYWORD(token, keyword, direct, lookup)   a keyword and its token
//   SPELLING(token, keyword, direct, lookup)  another spelling of the keyword of that token
//
// direct: the scanner's direct rule, which wins when the keyword line holds nothing else up
// to its comma or line end (letters in any case):
//   Words                the keyword's words, any blanks (none too) between and after them
//   WordsNoBlankAfter    the same with nothing after the last word (blanks there go to the
//                        lookup)
//   BlankBeforeLastWord  the same as Words with at least one blank before the last word
//   FirstWords(n)        its first n words, as Words (the rest of the keyword goes to the
//                        lookup)
//   NoDirect             no direct rule: only the lookup finds it
// lookup: the keyword line cleaned (spaces and carriage returns dropped, upper case), compared
// with the keyword without its blanks:
//   Exact                equal
//   Prefix               begins with it
//   PrefixOf(n)          begins with its first n characters
//   ExactAndPrefix       either (the exact rows are tried first, then the prefix rows)
//   NoLookup             not looked up: only the direct rule finds it
// Rows are tried in list order: the direct rules by their place in the scanner (of two rules
// matching the same text the earlier wins), the prefix rows in list order after every exact
// row.
#define ORVIA_DECK_KEYWORDS(KEYWORD, SPELLING)                                            \
    KEYWORD(KW_AMPLITUDE, "*AMPLITUDE", Words, Exact)                                     \
    KEYWORD(KW_BEAM_GENERAL_SECTION, "*BEAM GENERAL SECTION", BlankBeforeLastWord, Exact) \
    KEYWORD(KW_BEAM_SECTION, "*BEAM SECTION", Words, Exact)                               \
    KEYWORD(KW_BOUNDARY, "*BOUNDARY", Words, Exact)                                       \
    KEYWORD(KW_BUCKLE, "*BUCKLE", Words, Exact)                                           \
    KEYWORD(KW_CENTROID, "*CENTROID", Words, Exact)                                       \
    KEYWORD(KW_CFILM, "*CFILM", Words, Exact)                                             \
    KEYWORD(KW_CFLUX, "*CFLUX", Words, Exact)                                             \
    KEYWORD(KW_CHANGE_FRICTION, "*CHANGE FRICTION", Words, Exact)                         \
    KEYWORD(KW_CLEARANCE, "*CLEARANCE", Words, NoLookup)                                  \
    KEYWORD(KW_CLOAD, "*CLOAD", Words, Exact)                                             \
    KEYWORD(KW_CONDUCTIVITY, "*CONDUCTIVITY", Words, Exact)                               \
    KEYWORD(KW_CONTACT_PAIR, "*CONTACT PAIR", Words, Prefix)                              \
    KEYWORD(KW_COUPLING, "*COUPLING", Words, Exact)                                       \
    KEYWORD(KW_CREEP, "*CREEP", Words, Exact)                                             \
    KEYWORD(KW_DENSITY, "*DENSITY", Words, Exact)                                         \
    KEYWORD(KW_DFLUX, "*DFLUX", Words, Exact)                                             \
    KEYWORD(KW_DLOAD, "*DLOAD", Words, Exact)                                             \
    KEYWORD(KW_DSLOAD, "*DSLOAD", Words, Exact)                                           \
    KEYWORD(KW_DISTRIBUTING, "*DISTRIBUTING", Words, Exact)                               \
    KEYWORD(KW_ELASTIC, "*ELASTIC", Words, Exact)                                         \
    KEYWORD(KW_ELCOPY, "*ELCOPY", Words, NoLookup)                                        \
    KEYWORD(KW_ELEMENT, "*ELEMENT", Words, Exact)                                         \
    KEYWORD(KW_ELGEN, "*ELGEN", Words, Exact)                                             \
    KEYWORD(KW_ELSET, "*ELSET", Words, Exact)                                             \
    KEYWORD(KW_EL_PRINT, "*EL PRINT", Words, ExactAndPrefix)                              \
    KEYWORD(KW_END_STEP, "*END STEP", Words, Exact)                                       \
    KEYWORD(KW_EQUATION, "*EQUATION", Words, Exact)                                       \
    KEYWORD(KW_EXPANSION, "*EXPANSION", Words, Exact)                                     \
    KEYWORD(KW_FAIL_STRAIN, "*FAIL STRAIN", Words, Exact)                                 \
    KEYWORD(KW_FAIL_STRESS, "*FAIL STRESS", Words, Exact)                                 \
    KEYWORD(KW_FILM, "*FILM", Words, Exact)                                               \
    KEYWORD(KW_FILM_PROPERTY, "*FILM PROPERTY", Words, Exact)                             \
    KEYWORD(KW_FREQUENCY, "*FREQUENCY", Words, Exact)                                     \
    KEYWORD(KW_FRICTION, "*FRICTION", Words, NoLookup)                                    \
    KEYWORD(KW_GAP_CONDUCTANCE, "*GAP CONDUCTANCE", Words, NoLookup)                      \
    KEYWORD(KW_GASKET_SECTION, "*GASKET SECTION", Words, Exact)                           \
    KEYWORD(KW_HEADING, "*HEADING", Words, Exact)                                         \
    KEYWORD(KW_HEAT_TRANSFER, "*HEAT TRANSFER", WordsNoBlankAfter, Exact)                 \
    KEYWORD(KW_HYPERELASTIC, "*HYPERELASTIC", Words, Exact)                               \
    KEYWORD(KW_HYPERFOAM, "*HYPERFOAM", Words, Exact)                                     \
    KEYWORD(KW_INITIAL_CONDITIONS, "*INITIAL CONDITIONS", Words, NoLookup)                \
    KEYWORD(KW_LATENT_HEAT, "*LATENT HEAT", Words, Exact)                                 \
    KEYWORD(KW_KINEMATIC_COUPLING, "*KINEMATIC COUPLING", Words, Exact)                   \
    KEYWORD(KW_KINEMATIC, "*KINEMATIC", Words, Exact)                                     \
    KEYWORD(KW_MASS, "*MASS", Words, Exact)                                               \
    KEYWORD(KW_MATERIAL, "*MATERIAL", Words, Exact)                                       \
    KEYWORD(KW_MEMBRANE_SECTION, "*MEMBRANE SECTION", Words, Exact)                       \
    KEYWORD(KW_MODEL_CHANGE, "*MODEL CHANGE", Words, Prefix)                              \
    KEYWORD(KW_MPC, "*MPC", Words, Exact)                                                 \
    KEYWORD(KW_NCOPY, "*NCOPY", Words, Exact)                                             \
    KEYWORD(KW_NFILL, "*NFILL", Words, Exact)                                             \
    KEYWORD(KW_NGEN, "*NGEN", Words, Exact)                                               \
    KEYWORD(KW_NMAP, "*NMAP", Words, Exact)                                               \
    KEYWORD(KW_NODE, "*NODE", Words, Exact)                                               \
    KEYWORD(KW_NODAL_THICKNESS, "*NODAL THICKNESS", WordsNoBlankAfter, NoLookup)          \
    KEYWORD(KW_NSET, "*NSET", Words, Exact)                                               \
    KEYWORD(KW_ORIENTATION, "*ORIENTATION", Words, Exact)                                 \
    KEYWORD(KW_PLASTIC, "*PLASTIC", Words, Exact)                                         \
    KEYWORD(KW_PHYSICAL_CONSTANTS, "*PHYSICAL CONSTANTS", Words, Exact)                   \
    KEYWORD(KW_PRE_TENSION_SECTION, "*PRE-TENSION SECTION", Words, Exact)                 \
    KEYWORD(KW_RIGID_BODY, "*RIGID BODY", Words, NoLookup)                                \
    KEYWORD(KW_ROTARY_INERTIA, "*ROTARY INERTIA", Words, Exact)                           \
    KEYWORD(KW_RADIATE, "*RADIATE", Words, NoLookup)                                      \
    KEYWORD(KW_SFILM, "*SFILM", Words, Exact)                                             \
    KEYWORD(KW_SHEAR_CENTER, "*SHEAR CENTER", Words, Exact)                               \
    KEYWORD(KW_SHELL_SECTION, "*SHELL SECTION", Words, Exact)                             \
    KEYWORD(KW_SOLID_SECTION, "*SOLID SECTION", Words, Exact)                             \
    KEYWORD(KW_SPECIFIC_HEAT, "*SPECIFIC HEAT", Words, Exact)                             \
    KEYWORD(KW_SPRING, "*SPRING", Words, Exact)                                           \
    KEYWORD(KW_STEP, "*STEP", Words, Exact)                                               \
    KEYWORD(KW_STATIC, "*STATIC", Words, Exact)                                           \
    KEYWORD(KW_SURFACE, "*SURFACE", Words, Exact)                                         \
    SPELLING(KW_SURFACE, "*SURFACE DEFINITION", NoDirect, Exact)                          \
    KEYWORD(KW_SYSTEM, "*SYSTEM", Words, Exact)                                           \
    KEYWORD(KW_TEMPERATURE, "*TEMPERATURE", Words, Exact)                                 \
    KEYWORD(KW_TIE, "*TIE", Words, Exact)                                                 \
    KEYWORD(KW_TRANSFORM, "*TRANSFORM", Words, Exact)                                     \
    KEYWORD(KW_BIAXIAL_TEST_DATA, "*BIAXIAL TEST DATA", FirstWords(2), Prefix)            \
    KEYWORD(KW_PLANAR_TEST_DATA, "*PLANAR TEST DATA", FirstWords(2), Prefix)              \
    KEYWORD(KW_UNIAXIAL_TEST_DATA, "*UNIAXIAL TEST DATA", FirstWords(2), Prefix)          \
    KEYWORD(KW_VISCOELASTIC, "*VISCOELASTIC", Words, PrefixOf(12))                        \
    KEYWORD(KW_VOLUMETRIC_TEST_DATA, "*VOLUMETRIC TEST DATA", FirstWords(2), Prefix)      \
    KEYWORD(KW_SHEAR_TEST_DATA, "*SHEAR TEST DATA", FirstWords(2), PrefixOf(12))          \
    KEYWORD(KW_COMBINED_TEST_DATA, "*COMBINED TEST DATA", FirstWords(2), PrefixOf(12))    \
    KEYWORD(KW_SECTION_POINTS, "*SECTION POINTS", FirstWords(1), Prefix)                  \
    KEYWORD(KW_GASKET_BEHAVIOR, "*GASKET BEHAVIOR", NoDirect, Exact)                      \
    KEYWORD(KW_GASKET_ELASTICITY, "*GASKET ELASTICITY", NoDirect, Exact)                  \
    KEYWORD(KW_GASKET_THICKNESS_BEHAVIOR, "*GASKET THICKNESS BEHAVIOR", NoDirect, Exact)  \
    KEYWORD(KW_SURFACE_INTERACTION, "*SURFACE INTERACTION", NoDirect, Exact)              \
    KEYWORD(KW_SURFACE_BEHAVIOR, "*SURFACE BEHAVIOR", NoDirect, Exact)                    \
    KEYWORD(KW_CONTACT_INTERFERENCE, "*CONTACT INTERFERENCE", NoDirect, Exact)            \
    KEYWORD(KW_CONTACT_FILE, "*CONTACT FILE", NoDirect, Prefix)                           \
    KEYWORD(KW_CONTACT_PRINT, "*CONTACT PRINT", NoDirect, Prefix)                         \
    KEYWORD(KW_CONTACT_OUTPUT, "*CONTACT OUTPUT", NoDirect, Prefix)                       \
    KEYWORD(KW_NODE_FILE, "*NODE FILE", NoDirect, Prefix)                                 \
    KEYWORD(KW_NODE_PRINT, "*NODE PRINT", NoDirect, Prefix)                               \
    KEYWORD(KW_NODE_OUTPUT, "*NODE OUTPUT", NoDirect, Prefix)                             \
    KEYWORD(KW_EL_FILE, "*EL FILE", NoDirect, Prefix)                                     \
    KEYWORD(KW_ELEMENT_OUTPUT, "*ELEMENT OUTPUT", NoDirect, Prefix)                       \
    KEYWORD(KW_OUTPUT, "*OUTPUT", NoDirect, Exact)                                        \
    KEYWORD(KW_CONTROLS, "*CONTROLS", Words, Exact)

// The keyword list's tokens, each once, as X(token, keyword, direct, lookup).
#define ORVIA_DECK_NO_SPELLING(token, keyword, direct, lookup)
#define ORVIA_DECK_KEYWORD_TOKENS(X) ORVIA_DECK_KEYWORDS(X, ORVIA_DECK_NO_SPELLING)

// Parameter-name tokens, in the order of the tokenizer's name table: the first rows match a
// name and its abbreviations, the last kLeadingTextRows (ParameterNameToken.h) match a name
// that begins with the row.
#define ORVIA_DECK_PARAMETER_TOKENS(X)                      \
    X(PAR_ALLNODES, "ALLNODES")                             \
    X(PAR_ADJUST, "ADJUST")                                 \
    X(PAR_ALPHA, "ALPHA")                                   \
    X(PAR_AMPLITUDE, "AMPLITUDE")                           \
    X(PAR_ARRUDA_BOYCE, "ARRUDA-BOYCE")                     \
    X(PAR_BEHAVIOR, "BEHAVIOR")                             \
    X(PAR_BOLT, "BOLT")                                     \
    X(PAR_BEGIN, "BEGIN")                                   \
    X(PAR_BIAS, "BIAS")                                     \
    X(PAR_BINC, "BINC")                                     \
    X(PAR_BSTEP, "BSTEP")                                   \
    X(PAR_CHANGENUMBER, "CHANGENUMBER")                     \
    X(PAR_COMPONENT, "COMPONENT")                           \
    X(PAR_COMPOSITE, "COMPOSITE")                           \
    X(PAR_CONSTRAINTNAME, "CONSTRAINTNAME")                 \
    X(PAR_CONSTRAINTRATIO, "CONSTRAINTRATIO")               \
    X(PAR_COUPLING, "COUPLING")                             \
    X(PAR_DEFINITION, "DEFINITION")                         \
    X(PAR_DENSITY, "DENSITY")                               \
    X(PAR_DEPENDENCIES, "DEPENDENCIES")                     \
    X(PAR_DIRECTION, "DIRECTION")                           \
    X(PAR_EINC, "EINC")                                     \
    X(PAR_ELEMENT, "ELEMENT")                               \
    X(PAR_ELEMENTSHIFT, "ELEMENTSHIFT")                     \
    X(PAR_ELASTICSLIP, "ELASTICSLIP")                       \
    X(PAR_ELSET, "ELSET")                                   \
    X(PAR_EIGENSOLVER, "EIGENSOLVER")                       \
    X(PAR_ERRTOL, "ERRTOL")                                 \
    X(PAR_ESTEP, "ESTEP")                                   \
    X(PAR_EXTENSIONZONE, "EXTENSIONZONE")                   \
    X(PAR_FILE, "FILE")                                     \
    X(PAR_FIXED, "FIXED")                                   \
    X(PAR_FIXEDINTERVAL, "FIXEDINTERVAL")                   \
    X(PAR_FOLLOWER, "FOLLOWER")                             \
    X(PAR_GENERATE, "GENERATE")                             \
    X(PAR_HCRIT, "HCRIT")                                   \
    X(PAR_INC, "INC")                                       \
    X(PAR_INFLUENCERADIUS, "INFLUENCERADIUS")               \
    X(PAR_INPUT, "INPUT")                                   \
    X(PAR_INSTANCE, "INSTANCE")                             \
    X(PAR_INTERACTION, "INTERACTION")                       \
    X(PAR_LAW, "LAW")                                       \
    X(PAR_LINE, "LINE")                                     \
    X(PAR_LOADCASE, "LOADCASE")                             \
    X(PAR_MASTER, "MASTER")                                 \
    X(PAR_MATERIAL, "MATERIAL")                             \
    X(PAR_MIDSIDE, "MIDSIDE")                               \
    X(PAR_MODE, "MODE")                                     \
    X(PAR_MONOTONIC, "MONOTONIC")                           \
    X(PAR_MOONEY_RIVLIN, "MOONEY-RIVLIN")                   \
    X(PAR_MULTIPLE, "MULTIPLE")                             \
    X(PAR_N, "N")                                           \
    X(PAR_NAME, "NAME")                                     \
    X(PAR_NEWSET, "NEWSET")                                 \
    X(PAR_NLGEOM, "NLGEOM")                                 \
    X(PAR_NODALTHICKNESS, "NODALTHICKNESS")                 \
    X(PAR_NOSEPARATION, "NOSEPARATION")                     \
    X(PAR_NSET, "NSET")                                     \
    X(PAR_NODE, "NODE")                                     \
    X(PAR_NONLINEAR, "NONLINEAR")                           \
    X(PAR_NOTHICKNESS, "NOTHICKNESS")                       \
    X(PAR_NORMALIZATION, "NORMALIZATION")                   \
    X(PAR_NOROTATION, "NOROTATION")                         \
    X(PAR_OFFSET, "OFFSET")                                 \
    X(PAR_OGDEN, "OGDEN")                                   \
    X(PAR_MARLOW, "MARLOW")                                 \
    X(PAR_NEOHOOKE, "NEOHOOKE")                             \
    X(PAR_NMAX, "NMAX")                                     \
    X(PAR_POLYNOMIAL, "POLYNOMIAL")                         \
    X(PAR_REDUCEDPOLYNOMIAL, "REDUCEDPOLYNOMIAL")           \
    X(PAR_VANDERWAALS, "VANDERWAALS")                       \
    X(PAR_YEOH, "YEOH")                                     \
    X(PAR_OLDSET, "OLDSET")                                 \
    X(PAR_OP, "OP")                                         \
    X(PAR_ORIENTATION, "ORIENTATION")                       \
    X(PAR_PERTURBATION, "PERTURBATION")                     \
    X(PAR_PRELOAD, "PRELOAD")                               \
    X(PAR_POLE, "POLE")                                     \
    X(PAR_POISSON, "POISSON")                               \
    X(PAR_POREFLUID, "POREFLUID")                           \
    X(PAR_PRESSURE_OVERCLOSURE, "PRESSURE-OVERCLOSURE")     \
    X(PAR_REFLECT, "REFLECT")                               \
    X(PAR_REFNODE, "REFNODE")                               \
    X(PAR_RESET, "RESET")                                   \
    X(PAR_ROUGH, "ROUGH")                                   \
    X(PAR_SECTION, "SECTION")                               \
    X(PAR_SECTIONINTEGRATION, "SECTIONINTEGRATION")         \
    X(PAR_SHIFT, "SHIFT")                                   \
    X(PAR_SINGULAR, "SINGULAR")                             \
    X(PAR_SHRINK, "SHRINK")                                 \
    X(PAR_SLAVE, "SLAVE")                                   \
    X(PAR_SLIPTOLERANCE, "SLIPTOLERANCE")                   \
    X(PAR_SHIFTNODES, "SHIFTNODES")                         \
    X(PAR_SLOPEDROP, "SLOPEDROP")                           \
    X(PAR_SMOOTH, "SMOOTH")                                 \
    X(PAR_SMALLSLIDING, "SMALLSLIDING")                     \
    X(PAR_SPARSE, "SPARSE")                                 \
    X(PAR_STACKDIRECTION, "STACKDIRECTION")                 \
    X(PAR_STABILIZE, "STABILIZE")                           \
    X(PAR_STABILIZATIONSTIFFNESS, "STABILIZATIONSTIFFNESS") \
    X(PAR_STEADYSTATE, "STEADYSTATE")                       \
    X(PAR_SURFACE, "SURFACE")                               \
    X(PAR_SYMMETRIC, "SYMMETRIC")                           \
    X(PAR_SYSTEM, "SYSTEM")                                 \
    X(PAR_TABULAR, "TABULAR")                               \
    X(PAR_TENSILESTIFFNESSFACTOR, "TENSILESTIFFNESSFACTOR") \
    X(PAR_TEMPERATURE, "TEMPERATURE")                       \
    X(PAR_TESTDATAINPUT, "TESTDATAINPUT")                   \
    X(PAR_THICKNESSMODULUS, "THICKNESSMODULUS")             \
    X(PAR_TIME, "TIME")                                     \
    X(PAR_TIED, "TIED")                                     \
    X(PAR_TIEDNSET, "TIEDNSET")                             \
    X(PAR_TIENSET, "TIENSET")                               \
    X(PAR_TRIM, "TRIM")                                     \
    X(PAR_TWOSTEP, "TWOSTEP")                               \
    X(PAR_TYPE, "TYPE")                                     \
    X(PAR_UNSORTED, "UNSORTED")                             \
    X(PAR_UNSYMM, "UNSYMM")                                 \
    X(PAR_USER, "USER")                                     \
    X(PAR_VALUE, "VALUE")                                   \
    X(PAR_VARIABLE, "VARIABLE")                             \
    X(PAR_WEIGHTINGMETHOD, "WEIGHTINGMETHOD")               \
    X(PAR_YIELDONSET, "YIELDONSET")                         \
    X(PAR_ZERO, "ZERO")                                     \
    X(PAR_DELTMX, "DELTMX")                                 \
    X(PAR_DIRECT, "DIRECT")                                 \
    X(PAR_FREQUENCY, "FREQUENCY")                           \
    X(PAR_ABSOLUTEZERO, "ABSOLUTEZERO")                     \
    X(PAR_STEFANBOLTZMANN, "STEFANBOLTZMANN")               \
    X(PAR_UNIVERSALGASCONSTANT, "UNIVERSALGASCONSTANT")     \
    X(PAR_ANALYSIS, "ANALYSIS")                             \
    X(PAR_PARAMETERS, "PARAMETERS")                         \
    X(PAR_FIELD, "FIELD")                                   \
    X(PAR_POSITION, "POSITION")                             \
    X(PAR_ADD, "ADD")                                       \
    X(PAR_REMOVE, "REMOVE")                                 \
    X(PAR_SHRINF, "SHRINF")                                 \
    X(PAR_VOLINF, "VOLINF")
