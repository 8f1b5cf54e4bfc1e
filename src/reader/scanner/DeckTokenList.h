#pragma once

// The deck scanner's tokens as three lists, each row X(name, display text). One list feeds the
// token codes (DeckToken.h), the parameter-name table (its rows in table order) and the token
// names shown in traces and tests; the parser declares the same names in the same order.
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

// Keyword tokens: the keywords the reader knows, under the names their token stands for.
#define ORVIA_DECK_KEYWORD_TOKENS(X)                              \
    X(KW_AMPLITUDE, "*AMPLITUDE")                                 \
    X(KW_BEAM_GENERAL_SECTION, "*BEAM GENERAL SECTION")           \
    X(KW_BEAM_SECTION, "*BEAM SECTION")                           \
    X(KW_BOUNDARY, "*BOUNDARY")                                   \
    X(KW_BUCKLE, "*BUCKLE")                                       \
    X(KW_CENTROID, "*CENTROID")                                   \
    X(KW_CFILM, "*CFILM")                                         \
    X(KW_CFLUX, "*CFLUX")                                         \
    X(KW_CHANGE_FRICTION, "*CHANGE FRICTION")                     \
    X(KW_CLEARANCE, "*CLEARANCE")                                 \
    X(KW_CLOAD, "*CLOAD")                                         \
    X(KW_CONDUCTIVITY, "*CONDUCTIVITY")                           \
    X(KW_CONTACT_PAIR, "*CONTACT PAIR")                           \
    X(KW_COUPLING, "*COUPLING")                                   \
    X(KW_CREEP, "*CREEP")                                         \
    X(KW_DENSITY, "*DENSITY")                                     \
    X(KW_DFLUX, "*DFLUX")                                         \
    X(KW_DLOAD, "*DLOAD")                                         \
    X(KW_DSLOAD, "*DSLOAD")                                       \
    X(KW_DISTRIBUTING, "*DISTRIBUTING")                           \
    X(KW_ELASTIC, "*ELASTIC")                                     \
    X(KW_ELCOPY, "*ELCOPY")                                       \
    X(KW_ELEMENT, "*ELEMENT")                                     \
    X(KW_ELGEN, "*ELGEN")                                         \
    X(KW_ELSET, "*ELSET")                                         \
    X(KW_EL_PRINT, "*EL PRINT")                                   \
    X(KW_END_STEP, "*END STEP")                                   \
    X(KW_EQUATION, "*EQUATION")                                   \
    X(KW_EXPANSION, "*EXPANSION")                                 \
    X(KW_FAIL_STRAIN, "*FAIL STRAIN")                             \
    X(KW_FAIL_STRESS, "*FAIL STRESS")                             \
    X(KW_FILM, "*FILM")                                           \
    X(KW_FREQUENCY, "*FREQUENCY")                                 \
    X(KW_FRICTION, "*FRICTION")                                   \
    X(KW_GAP_CONDUCTANCE, "*GAP CONDUCTANCE")                     \
    X(KW_GASKET_SECTION, "*GASKET SECTION")                       \
    X(KW_HEADING, "*HEADING")                                     \
    X(KW_HEAT_TRANSFER, "*HEAT TRANSFER")                         \
    X(KW_HYPERELASTIC, "*HYPERELASTIC")                           \
    X(KW_HYPERFOAM, "*HYPERFOAM")                                 \
    X(KW_INITIAL_CONDITIONS, "*INITIAL CONDITIONS")               \
    X(KW_LATENT_HEAT, "*LATENT HEAT")                             \
    X(KW_KINEMATIC_COUPLING, "*KINEMATIC COUPLING")               \
    X(KW_KINEMATIC, "*KINEMATIC")                                 \
    X(KW_MASS, "*MASS")                                           \
    X(KW_MATERIAL, "*MATERIAL")                                   \
    X(KW_MEMBRANE_SECTION, "*MEMBRANE SECTION")                   \
    X(KW_MODEL_CHANGE, "*MODEL CHANGE")                           \
    X(KW_MPC, "*MPC")                                             \
    X(KW_NCOPY, "*NCOPY")                                         \
    X(KW_NFILL, "*NFILL")                                         \
    X(KW_NGEN, "*NGEN")                                           \
    X(KW_NMAP, "*NMAP")                                           \
    X(KW_NODE, "*NODE")                                           \
    X(KW_NODAL_THICKNESS, "*NODAL THICKNESS")                     \
    X(KW_NSET, "*NSET")                                           \
    X(KW_ORIENTATION, "*ORIENTATION")                             \
    X(KW_PLASTIC, "*PLASTIC")                                     \
    X(KW_PRE_TENSION_SECTION, "*PRE-TENSION SECTION")             \
    X(KW_RIGID_BODY, "*RIGID BODY")                               \
    X(KW_ROTARY_INERTIA, "*ROTARY INERTIA")                       \
    X(KW_RADIATE, "*RADIATE")                                     \
    X(KW_SHEAR_CENTER, "*SHEAR CENTER")                           \
    X(KW_SHELL_SECTION, "*SHELL SECTION")                         \
    X(KW_SOLID_SECTION, "*SOLID SECTION")                         \
    X(KW_SPECIFIC_HEAT, "*SPECIFIC HEAT")                         \
    X(KW_SPRING, "*SPRING")                                       \
    X(KW_STEP, "*STEP")                                           \
    X(KW_STATIC, "*STATIC")                                       \
    X(KW_SURFACE, "*SURFACE")                                     \
    X(KW_SYSTEM, "*SYSTEM")                                       \
    X(KW_TEMPERATURE, "*TEMPERATURE")                             \
    X(KW_TIE, "*TIE")                                             \
    X(KW_TRANSFORM, "*TRANSFORM")                                 \
    X(KW_BIAXIAL_TEST_DATA, "*BIAXIAL TEST DATA")                 \
    X(KW_PLANAR_TEST_DATA, "*PLANAR TEST DATA")                   \
    X(KW_UNIAXIAL_TEST_DATA, "*UNIAXIAL TEST DATA")               \
    X(KW_VISCOELASTIC, "*VISCOELASTIC")                           \
    X(KW_VOLUMETRIC_TEST_DATA, "*VOLUMETRIC TEST DATA")           \
    X(KW_SHEAR_TEST_DATA, "*SHEAR TEST DATA")                     \
    X(KW_COMBINED_TEST_DATA, "*COMBINED TEST DATA")               \
    X(KW_SECTION_POINTS, "*SECTION POINTS")                       \
    X(KW_GASKET_BEHAVIOR, "*GASKET BEHAVIOR")                     \
    X(KW_GASKET_ELASTICITY, "*GASKET ELASTICITY")                 \
    X(KW_GASKET_THICKNESS_BEHAVIOR, "*GASKET THICKNESS BEHAVIOR") \
    X(KW_SURFACE_INTERACTION, "*SURFACE INTERACTION")             \
    X(KW_SURFACE_BEHAVIOR, "*SURFACE BEHAVIOR")                   \
    X(KW_CONTACT_INTERFERENCE, "*CONTACT INTERFERENCE")           \
    X(KW_CONTACT_FILE, "*CONTACT FILE")                           \
    X(KW_CONTACT_PRINT, "*CONTACT PRINT")                         \
    X(KW_CONTACT_OUTPUT, "*CONTACT OUTPUT")                       \
    X(KW_NODE_FILE, "*NODE FILE")                                 \
    X(KW_NODE_PRINT, "*NODE PRINT")                               \
    X(KW_NODE_OUTPUT, "*NODE OUTPUT")                             \
    X(KW_EL_FILE, "*EL FILE")                                     \
    X(KW_ELEMENT_OUTPUT, "*ELEMENT OUTPUT")                       \
    X(KW_OUTPUT, "*OUTPUT")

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
    X(PAR_FREQUENCY, "FREQUENCY")                           \
    X(PAR_POSITION, "POSITION")                             \
    X(PAR_ADD, "ADD")                                       \
    X(PAR_REMOVE, "REMOVE")                                 \
    X(PAR_SHRINF, "SHRINF")                                 \
    X(PAR_VOLINF, "VOLINF")
