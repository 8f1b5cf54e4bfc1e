#pragma once

namespace PelmorOrvia {

// The ids of the keyword parameters of every reader record: one enumeration for the whole
// reader. Most ids stand for one deck parameter name; a name that means different things on
// different keywords has one id per meaning (OFFSET, TYPE, TEMPERATURE, POSITION). The rest are
// derived values that the model passes and the history store keep beside the deck's own.
//
// Ids without a name here: 36, 38, 63, 98 (no deck name), 45, 86, 96 (grammar alternatives
// the tokenizer never produces), 156 and 222 (unused).
enum abrParameterId : int {
    PARAM_ADD = 0,
    PARAM_ALLNODES = 1,
    PARAM_ALPHA = 2,
    PARAM_ADJUST = 3,
    PARAM_AMPLITUDE = 4,
    PARAM_PROCEDURE = 5,  // step: "UNKNOWN" until a procedure keyword names it
    PARAM_ARRUDA_BOYCE = 6,
    PARAM_BEGIN = 7,
    PARAM_BEHAVIOR = 8,
    PARAM_BIAS = 9,
    PARAM_BINC = 10,
    PARAM_BOLT = 11,
    PARAM_BSTEP = 12,
    PARAM_CHANGENUMBER = 13,
    PARAM_COMPOSITE = 14,
    PARAM_COMPONENT = 15,
    PARAM_COUPLING = 16,
    PARAM_CONSTRAINTRATIO = 17,
    PARAM_DEFINITION = 18,
    PARAM_DENSITY = 19,
    PARAM_DEPENDENCIES = 20,
    PARAM_DIRECTION = 21,
    PARAM_EINC = 22,
    PARAM_ELASTICSLIP = 23,
    PARAM_ELSET = 24,
    PARAM_ELEMENT = 25,
    PARAM_ELEMENTSHIFT = 26,
    PARAM_EIGENSOLVER = 27,
    PARAM_ERRTOL = 28,
    PARAM_ESTEP = 29,
    PARAM_EXTENSIONZONE = 30,
    PARAM_FILE = 31,
    PARAM_FIXED = 32,
    PARAM_FIXEDINTERVAL = 33,
    PARAM_FOLLOWER = 34,
    PARAM_FREQUENCY = 35,
    PARAM_GENERATE = 37,
    PARAM_HCRIT = 39,
    PARAM_HYPERELASTIC_MODEL = 40,  // material: the hyperelastic model name
    PARAM_INC = 41,
    PARAM_INFLUENCERADIUS = 42,
    PARAM_INPUT = 43,
    PARAM_INTERACTION = 44,
    PARAM_LAW = 46,
    PARAM_LINE = 47,
    PARAM_LOADCASE = 48,
    PARAM_MASTER = 49,
    PARAM_MATERIAL = 50,
    PARAM_MIDSIDE = 51,
    PARAM_MONOTONIC = 52,
    PARAM_MODE = 53,
    PARAM_MOONEY_RIVLIN = 54,
    PARAM_MULTIPLE = 55,
    PARAM_N = 56,
    PARAM_NAME = 57,  // also CONSTRAINT NAME
    PARAM_NEWSET = 58,
    PARAM_NLGEOM = 59,
    PARAM_NMAX = 60,
    PARAM_NODALTHICKNESS = 61,
    PARAM_NODE = 62,
    PARAM_NOSEPARATION = 64,
    PARAM_NOTHICKNESS = 65,
    PARAM_NORMALIZATION = 66,
    PARAM_NOROTATION = 67,
    PARAM_NSET = 68,
    PARAM_OFFSET_SHELL_NUMBER = 69,  // *SHELL SECTION, OFFSET given as a number
    PARAM_OFFSET_ELEMENT = 70,       // *ELEMENT
    PARAM_OFFSET_SHELL_NAME = 71,    // *SHELL SECTION, OFFSET given as a name
    PARAM_OGDEN = 72,
    PARAM_MARLOW = 73,
    PARAM_NEOHOOKE = 74,
    PARAM_POLYNOMIAL = 75,
    PARAM_REDUCEDPOLYNOMIAL = 76,
    PARAM_RESET = 77,
    PARAM_VANDERWAALS = 78,
    PARAM_YEOH = 79,
    PARAM_OLDSET = 80,
    PARAM_OP = 81,
    PARAM_ORIENTATION = 82,
    PARAM_PERTURBATION = 83,
    PARAM_PRELOAD = 84,
    PARAM_PRESSURE_OVERCLOSURE = 85,
    PARAM_POISSON = 87,
    PARAM_POISSON_FROM_MATERIAL = 88,  // *SHELL SECTION: 1 for POISSON=ELASTIC
    PARAM_POLE = 89,
    PARAM_POREFLUID = 90,
    PARAM_POSITION_OUTPUT = 91,  // element output requests
    PARAM_POSITION_TIE = 92,     // *TIE
    PARAM_REFLECT = 93,
    PARAM_REFNODE = 94,
    PARAM_REMOVE = 95,
    PARAM_ROUGH = 97,
    PARAM_SECTION = 99,
    PARAM_SECTIONINTEGRATION = 100,
    PARAM_SHIFT = 101,
    PARAM_SHIFTNODES = 102,
    PARAM_SINGULAR = 103,
    PARAM_SHRINF = 104,
    PARAM_SHRINK = 105,
    PARAM_SLAVE = 106,
    PARAM_SLIPTOLERANCE = 107,
    PARAM_SLOPEDROP = 108,
    PARAM_SMOOTH = 109,
    PARAM_SPRING_NODE_COUNT = 110,  // section pass: 1 or 2
    PARAM_SMALLSLIDING = 111,
    PARAM_STACKDIRECTION = 112,
    PARAM_STABILIZE = 113,
    PARAM_STABILIZATIONSTIFFNESS = 114,
    PARAM_SURFACE = 115,
    PARAM_SYMMETRIC = 116,
    PARAM_SYSTEM = 117,
    PARAM_TABULAR = 118,
    PARAM_TENSILESTIFFNESSFACTOR = 119,
    PARAM_TEMPERATURE_SHELL = 120,  // *SHELL SECTION
    PARAM_TEMPERATURE_BEAM = 121,   // *BEAM SECTION
    PARAM_TESTDATAINPUT = 122,
    PARAM_THICKNESSMODULUS = 123,
    PARAM_TIED = 124,
    PARAM_TIENSET = 125,
    PARAM_TIEDNSET = 126,
    PARAM_TIME = 127,
    PARAM_TRIM = 128,
    PARAM_TYPE_ELASTIC = 129,       // *ELASTIC
    PARAM_TYPE_CONDUCTIVITY = 130,  // *CONDUCTIVITY
    PARAM_TYPE_EXPANSION = 131,     // *EXPANSION
    PARAM_TYPE = 132,               // every other keyword
    PARAM_TWOSTEP = 133,
    PARAM_UNSORTED = 134,
    PARAM_UNSYMM = 135,
    PARAM_USER = 136,
    PARAM_VALUE = 137,
    PARAM_VARIABLE = 138,
    PARAM_VISCOELASTIC_DOMAIN = 139,  // material: 1 time, 2 frequency
    PARAM_VOLINF = 140,
    PARAM_WEIGHTINGMETHOD = 141,
    PARAM_YIELDONSET = 142,
    PARAM_ZERO = 143,

    // Derived values of the element-type table, the passes and the material list.
    PARAM_DESCRIPTOR_CODE = 144,
    PARAM_DIMENSION = 145,
    PARAM_PROPERTY_CODE = 146,
    PARAM_NODE_COUNT = 147,
    PARAM_ORDER = 148,
    PARAM_BEAM_PROFILE_NUMBER = 149,
    PARAM_MATERIAL_NUMBER = 150,
    PARAM_MATERIAL_CLASS = 151,
    PARAM_TEMPERATURE_DEPENDENT = 152,
    PARAM_BLOCK_TEMPERATURE_FLAG = 153,
    PARAM_LOWEST_TEMPERATURE = 154,
    PARAM_HIGHEST_TEMPERATURE = 155,
    PARAM_PROPERTY_NUMBER = 157,
    PARAM_ELEMENT_CLASS = 158,
    PARAM_ELEMENT_CLASS_CODE = 159,
    PARAM_ORIENTATION_NUMBER = 160,

    // *HEAT TRANSFER: STEADY STATE given, and DELTMX.
    PARAM_STEADYSTATE = 161,
    PARAM_DELTMX = 162,
    // *STATIC and *HEAT TRANSFER: DIRECT given (fixed time increments).
    PARAM_DIRECT = 163,

    // Output-variable keys of a step (the variable was asked for).
    PARAM_OUTPUT_U = 164,
    PARAM_OUTPUT_RF = 165,
    PARAM_OUTPUT_S = 166,
    PARAM_OUTPUT_MAXMISES = 167,
    PARAM_OUTPUT_E = 168,
    PARAM_OUTPUT_ELEN = 169,
    PARAM_OUTPUT_NT = 172,
    PARAM_OUTPUT_RFL = 173,
    PARAM_OUTPUT_TEMP = 174,
    PARAM_OUTPUT_HFL = 175,
    PARAM_OUTPUT_TSHR = 176,
    PARAM_OUTPUT_CTSHR = 177,
    PARAM_OUTPUT_CFAILURE = 178,
    PARAM_OUTPUT_VS = 179,
    PARAM_OUTPUT_PS = 180,
    PARAM_OUTPUT_VE = 181,
    PARAM_OUTPUT_PE = 182,
    PARAM_OUTPUT_EE = 183,
    PARAM_OUTPUT_IE = 184,
    PARAM_OUTPUT_THE = 185,
    PARAM_OUTPUT_NE = 186,
    PARAM_OUTPUT_LE = 187,
    PARAM_OUTPUT_SE = 188,
    PARAM_OUTPUT_VEEG = 189,
    PARAM_OUTPUT_PEEQ = 190,
    PARAM_OUTPUT_PEEQMAX = 191,
    PARAM_OUTPUT_PEMAG = 192,
    PARAM_OUTPUT_UT = 193,
    PARAM_OUTPUT_UR = 194,
    PARAM_OUTPUT_V = 195,
    PARAM_OUTPUT_VT = 196,
    PARAM_OUTPUT_VR = 197,
    PARAM_OUTPUT_RT = 198,
    PARAM_OUTPUT_RM = 199,
    PARAM_OUTPUT_SF = 200,
    PARAM_OUTPUT_TF = 201,
    PARAM_OUTPUT_TRSHR = 202,
    PARAM_OUTPUT_TRNOR = 203,
    PARAM_OUTPUT_CF = 204,
    PARAM_OUTPUT_CSTRESS = 205,
    PARAM_OUTPUT_CDISP = 206,
    PARAM_OUTPUT_CDSTRESS = 207,
    PARAM_OUTPUT_CFORCE = 208,
    PARAM_OUTPUT_CNAREA = 209,
    PARAM_OUTPUT_CSTATUS = 210,
    PARAM_OUTPUT_ENER = 211,

    // Output-set keys of a step: the set named by an output request, by variable group.
    PARAM_ELEMENT_OUTPUT_SET_STRESS = 212,
    PARAM_ELEMENT_OUTPUT_SET_STRAIN = 213,
    PARAM_ELEMENT_OUTPUT_SET_ENERGY = 214,
    PARAM_ELEMENT_OUTPUT_SET_HEAT = 215,
    PARAM_NODE_OUTPUT_SET_DISPLACEMENT = 216,
    PARAM_NODE_OUTPUT_SET_REACTION = 217,
    PARAM_NODE_OUTPUT_SET_HEAT = 218,
    PARAM_CONTACT_OUTPUT_NSET = 219,
    PARAM_CONTACT_OUTPUT_MASTER = 220,
    PARAM_CONTACT_OUTPUT_SLAVE = 221,
    // The kinds of a step's output requests that ask for variables: 1 the data file (*... PRINT),
    // 2 the results file (*... FILE), 4 the output database (*... OUTPUT), added up.
    PARAM_OUTPUT_KIND = 222,

    // The first four numbers of a step's procedure data line.
    PARAM_STEP_TIME_1 = 223,
    PARAM_STEP_TIME_2 = 224,
    PARAM_STEP_TIME_3 = 225,
    PARAM_STEP_TIME_4 = 226,

    PARAM_UNKNOWN = 227,  // any parameter name the tokenizer does not know

    // Options of a step's output requests that the keyword-line gate hands on (OutputRequest-
    // Actions.h), each 1 when a request of the step asked for it: TOTALS=YES on *NODE PRINT or
    // *NODE FILE, SUMMARY=NO on them, GLOBAL=NO on *NODE FILE or DIRECTIONS=YES on *EL FILE,
    // TOTALS=ONLY on the node lines, TOTALS=YES and TOTALS=ONLY on *EL PRINT.
    PARAM_OUTPUT_TOTALS = 228,
    PARAM_OUTPUT_NO_SUMMARY = 229,
    PARAM_OUTPUT_DIRECTIONS = 230,
    PARAM_OUTPUT_TOTALS_ONLY = 231,
    PARAM_OUTPUT_EL_TOTALS = 232,
    PARAM_OUTPUT_EL_TOTALS_ONLY = 233,

    // INSTANCE of a set keyword: no record holds it (an assembly's instances are not read).
    PARAM_INSTANCE = 234,

    // *PHYSICAL CONSTANTS.
    PARAM_ABSOLUTEZERO = 235,
    PARAM_STEFANBOLTZMANN = 236,
    PARAM_UNIVERSALGASCONSTANT = 237,

    // *CONTROLS (RESET and TYPE take their ids above).
    PARAM_ANALYSIS = 238,
    PARAM_PARAMETERS = 239,
    PARAM_FIELD = 240,
};

// Which member of a parameter value means something for an id.
enum abrParameterKind : int {
    PARAM_KIND_NONE = -1,  // ids outside the table; they compare equal whatever they hold
    PARAM_KIND_INT = 0,
    PARAM_KIND_FLOAT = 1,  // known to the comparison; no id has it
    PARAM_KIND_DOUBLE = 2,
    PARAM_KIND_TEXT = 3,
};

// The value kind of an id, from one fixed table; PARAM_KIND_NONE for every id it does not list,
// negative and unknown ids included.
abrParameterKind abrParameterValueKind(int id);

}  // namespace PelmorOrvia
