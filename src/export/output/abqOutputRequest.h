#pragma once

#include <array>
#include <string>
#include <vector>

namespace PelmorOrvia {

class wabDeck;

// The output requests of one step: which results go to the data file (kind 1, *NODE PRINT,
// *EL PRINT, *CONTACT PRINT), the results file (kind 2, the FILE keywords) and the output
// database (kind 3, *NODE OUTPUT, *ELEMENT OUTPUT, *CONTACT OUTPUT under "*OUTPUT, FIELD" or
// "*OUTPUT, HISTORY"). One per step record (abqStep), made with the step's analysis type and
// owned by it. The step reader fills it (abqStep::readOutputRequests, or the fixed selections of
// abqStep::readParameters); the step writer writes it after the step's loads. Nothing here is
// counted in the keyword summary.
//
// Key groups, in the order they are written, with their selector and set slot:
//
//   group          keys (written order)                              selector  slot
//   displacement   U UT UR V VT VR                                   [2]       [2]   node
//   forces         RF RT RM TF CF                                    [3]       [3]   node
//   stress         S MISESMAX TSHR CTSHR CFAILURE VS PS               [0]       [0]   element
//   strain         E VE PE EE IE THE NE LE VEEQ PEEQ PEEQMAX PEMAG   [1]       [1]   element
//                  TRSHR TRNOR
//   section        SE SF SSAVG (one key a line)                      [1]       [1]   element
//   energy         ELEN ENER (",\n" between)                         [5]       [6]   element
//   contact        CSTRESS CDISP CDSTRESS CFORCE CNAREA CSTATUS      [4]       [4][5]
//   thermal node   NT RFL                                            [0]       [0]
//   thermal elem   TEMP HFL                                          [0]       [0]
//
// Analysis types 0 and 2 use the structural groups, every other type the two thermal ones.
// Selector 1 is the whole model (no set parameter), 2 and more a named set (contact: 2 master and
// slave surfaces, 3 a node set). A selector whose group the model does not have is marked in
// leftOut: the lines that would name that set are not written at all (the reader has warned).
//
// Skipped keys: MISESMAX is not written to the data and results files nor under "*OUTPUT,
// HISTORY", but its comma stays (" S,, TSHR"); TRSHR and TRNOR are not written to the data and
// results files, nor their commas, which stay counted on the whole list (" E, PE,").
class abqOutputRequest {
  public:
    // One flag per output variable key, in this order.
    enum Key {
        S,
        MISESMAX,
        TSHR,
        CTSHR,
        CFAILURE,
        VS,
        PS,
        E,
        VE,
        PE,
        EE,
        IE,
        THE,
        NE,
        LE,
        SE,
        VEEQ,
        PEEQ,
        PEEQMAX,
        PEMAG,
        SSAVG,
        U,
        UT,
        UR,
        V,
        VT,
        VR,
        RF,
        RT,
        RM,
        SF,
        TF,
        TRSHR,
        TRNOR,
        CF,
        ELEN,
        ENER,
        CSTRESS,
        CDISP,
        CDSTRESS,
        CFORCE,
        CNAREA,
        CSTATUS,
        NT,
        HFL,
        RFL,
        TEMP,
        kKeyCount
    };
    // Element output positions.
    enum Position { kNoPosition = 0, kCentroidal = 1, kAveragedAtNodes = 2, kNodes = 3 };
    // Output kinds.
    enum Kind { kDataFile = 1, kResultsFile = 2, kDatabase = 3 };
    static constexpr int kWholeModel = 1;
    static constexpr int kNumSelectors = 6;
    static constexpr int kNumSetSlots = 7;

    explicit abqOutputRequest(int analysisType) : analysisType(analysisType) {}

    void setKey(Key key, bool on) { keys[key] = on ? 1 : 0; }
    bool hasKey(Key key) const { return keys[key] != 0; }
    // A set name in slot 0 to 6.
    void setSetName(int slot, const std::string& name);
    // The analysis type writes the thermal groups (every type but 0 and 2).
    bool thermal() const { return analysisType != 0 && analysisType != 2; }

    // The step's output block for models without section points: each request as held when
    // the host holds them one by one (writeEachRequest); else for each kind that is off its
    // bare keyword lines ("*EL PRINT", "*NODE PRINT", "*EL FILE", "*NODE FILE",
    // "*OUTPUT, DIAGNOSTICS=NO"), then *PRINT. Nothing when no request is defined. 0.
    int wabFormat(wabDeck& deck);
    // The step's output block for models with count (> 0) section points: the element blocks
    // once per section-point line the host gives, or once without one when it names none or
    // "ALL" (every section point: CalculiX refuses a line of numbers there), then the node
    // blocks. Nothing when no request is defined. 0.
    int wabFormatSectionPoints(int count, wabDeck& deck);
    // The node blocks of one kind. 0.
    int writeNodeOutput(wabDeck& deck, int kind);
    // The element blocks of one kind with the section-point line (may be null) under each
    // keyword line, then the contact block when the model has contact. 0.
    int writeElementOutput(wabDeck& deck, int kind, const char* sectionPointLine);
    // The *PRINT line. 0.
    int writePrint(wabDeck& deck);

    // One node, element or contact request as the host holds it (the step's "request ..."
    // lists): its keyword (1 *NODE PRINT, 2 *NODE FILE, 3 *NODE OUTPUT, 4 *EL PRINT, 5 *EL FILE,
    // 6 *ELEMENT OUTPUT, 7 *CONTACT PRINT, 8 *CONTACT FILE, 9 *CONTACT OUTPUT), its set's deck
    // name ("" the whole model; a contact request's node set), its variables, TOTALS (0 none,
    // 1 YES, 2 ONLY), FREQUENCY (-1 not given), options (bit 1 GLOBAL=NO or DIRECTIONS=YES,
    // bit 2 SUMMARY=NO, bit 8 a contact request on the step's contact pair, the surfaces of set
    // slots 4 and 5) and POSITION (0 none, 1 CENTROIDAL, 2 AVERAGED AT NODES, 3 NODES,
    // 4 INTEGRATION POINTS).
    // The options' bits of a request on a set and of a contact request on the step's pair, and
    // the group of a request on the whole model.
    static constexpr int kOnASet = 4;
    static constexpr int kOnThePair = 8;
    static constexpr int kWholeModelGroup = -2;
    static constexpr int kLastKeyword = 9;
    // Keywords 4 to 6 ask for element output, 7 to 9 for contact output.
    static bool isElementKeyword(int keyword) { return keyword >= 4 && keyword <= 6; }
    static bool isContactKeyword(int keyword) { return keyword >= 7 && keyword <= 9; }
    struct Request {
        int keyword = 0;
        // The group the host holds the request on (kWholeModelGroup: none; -1: a group the
        // module does not know), and its set's deck name as the step reader names it.
        int group = kWholeModelGroup;
        std::string set;
        std::vector<Key> keys;
        int totals = 0;
        int frequency = -1;
        int options = 0;
        int position = 0;
    };
    // The deck name of a key.
    static const char* keyName(Key key);
    // The key of a deck name; false for a name that is none.
    static bool keyOf(const std::string& name, Key& key);
    // The requests, each as its own block in order. 0.
    int writeEachRequest(wabDeck& deck);

    int analysisType;
    // The host holds the step's node, element and contact requests one by one (requests): they
    // are written as held, and the group items above serve only the contact pair and *PRINT.
    unsigned char eachRequest = 0;
    std::vector<Request> requests;
    std::array<unsigned char, kKeyCount> keys{};
    // Contact loads over all steps (each occurrence counts), set by the history writer; above 0
    // it adds the contact block (MISESMAX is then never read).
    int contactCount = 0;
    unsigned char odb = 0;
    unsigned char fil = 1;
    unsigned char dat = 1;
    // ", GLOBAL=NO" on *NODE FILE, ", DIRECTIONS=YES" on *EL FILE.
    unsigned char directions = 0;
    // Element blocks carry a section-point line.
    unsigned char sectionPoints = 0;
    // The host's section-point lines (one line of the deck each).
    std::vector<std::string> sectionPointLines;
    // 0 "*OUTPUT, FIELD", any other "*OUTPUT, HISTORY".
    int fieldOrHistory = 0;
    // 0 VARIABLE=ALL, 1 VARIABLE=PRESELECT, any other: the selected keys are listed.
    int variableMode = 2;
    int position = kNoPosition;
    // Output frequency in increments.
    int frequency = 1;
    // 1 adds ", TOTALS=YES" / ", SUMMARY=NO" to node print and file lines; datTotal 2 adds
    // ", TOTALS=ONLY".
    int datTotal = 0;
    // The same totals of *EL PRINT lines: 1 ", TOTALS=YES", 2 ", TOTALS=ONLY".
    int elDatTotal = 0;
    int datSummary = 0;
    // By group: stress (thermal: every line), strain, displacement, forces, contact, energy.
    std::array<int, kNumSelectors> selectors{1, 1, 1, 1, 1, 1};
    // By selector: the group it names is not in the model.
    std::array<unsigned char, kNumSelectors> leftOut{};
    // Stress (thermal: the thermal set), strain, displacement, forces, contact node set or
    // master surface, slave surface, energy.
    std::array<std::string, kNumSetSlots> setNames;
    unsigned char printToggle = 0;
    // Adaptive mesh, contact, model change, plasticity, residual, solve: 1 adds the parameter.
    std::array<int, 6> printFlags{};
    // The step has an output request; nothing is written for the step otherwise.
    unsigned char defined = 0;
};

}  // namespace PelmorOrvia
