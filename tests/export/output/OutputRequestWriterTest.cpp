/*
 * Pins down the text abqOutputRequest writes for print, file and database output. A test starts
 * from a request with the three kinds off, switches on what it needs and compares the whole block,
 * commas, blanks and bare keyword lines included. wabFormat writes one block, while
 * wabFormatSectionPoints repeats the element lines for listed section points. A request can also
 * hold a list of single requests, which then come out one by one in place of the grouped
 * selection.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WrittenByDeck.h"
#include "export/output/abqOutputRequest.h"

namespace {

using PelmorOrvia::abqOutputRequest;
using R = abqOutputRequest;

// A defined structural request with every kind off: the bare lines of the three kinds.
constexpr const char* kBareLines = "*EL PRINT\n*NODE PRINT\n*EL FILE\n*NODE FILE\n";
// Ends a wabFormat block whose database kind is off, but is not written for requests held one by
// one or for section points.
constexpr const char* kNoDatabase = "*OUTPUT, DIAGNOSTICS=NO\n";

// The rows rely on defaults not set here: frequency 1, and the variable mode that lists the
// selected keys. Analysis type 0 is structural.
abqOutputRequest Request(int analysisType = 0) {
    abqOutputRequest request(analysisType);
    request.defined = 1;
    request.dat = 0;
    request.fil = 0;
    request.odb = 0;
    return request;
}

// The order of the list does not reach the text: the writer has its own order, so UR before U
// still gives "U, UR".
void Select(abqOutputRequest& request, const std::vector<R::Key>& keys) {
    for (R::Key key : keys) {
        request.setKey(key, true);
    }
}

// Selector and slot numbers agree up to 4. Contact then takes two slots, 4 for the master surface
// or the node set and 5 for the slave, so energy is selector 5 but slot 6.
void Name(abqOutputRequest& request, int selector, int value, int slot, const char* name) {
    request.selectors[static_cast<std::size_t>(selector)] = value;
    request.setSetName(slot, name);
}

std::string Block(abqOutputRequest& request) {
    return WrittenByDeck([&request](PelmorOrvia::wabDeck& deck) { request.wabFormat(deck); });
}

// The count does not show in the expected texts; how often element lines repeat follows from
// sectionPointLines.
std::string PointBlock(abqOutputRequest& request, int count) {
    return WrittenByDeck(
        [&](PelmorOrvia::wabDeck& deck) { request.wabFormatSectionPoints(count, deck); });
}

struct BlockCase {
    const char* label;
    std::function<void(abqOutputRequest&)> set;
    std::string expected;
    // Stands last with a default so that structural rows can leave it out. In the rows below 1 and
    // 3 are thermal, 4 is thermal and structural together.
    int analysisType = 0;
};

// The block without section points, one behaviour a row.
TEST(OutputRequestWriterTest, BlocksWithoutSectionPoints) {
    const BlockCase cases[] = {
        {"U and RF to the data file, whole model",
         [](R& r) {
             // U and RF belong to groups with their own node sets, hence two lines even when both
             // cover NALL. A kind that is off writes its bare keyword lines; one that is on writes
             // only lines it has something for, so no *EL PRINT appears.
             r.dat = 1;
             Select(r, {R::U, R::RF});
         },
         "*NODE PRINT, NSET=NALL, FREQUENCY=1\n U\n*NODE PRINT, NSET=NALL, FREQUENCY=1\n RF\n"
         "*EL FILE\n*NODE FILE\n*OUTPUT, DIAGNOSTICS=NO\n"},
        {"node sets, directions, total, summary and frequency 5 on every kind",
         [](R& r) {
             // The total and summary flags show on file lines as well as print lines, and a
             // summary flag of 1 writes SUMMARY=NO. Database lines carry neither, nor a frequency.
             // The 5 is padded to ten columns, while the default 1 is not.
             r.dat = r.fil = r.odb = 1;
             r.directions = 1;
             r.datTotal = r.datSummary = 1;
             r.frequency = 5;
             Select(r, {R::UR, R::U, R::RM, R::CF});
             Name(r, 2, 2, 2, "DISP");
             Name(r, 3, 2, 3, "REAC");
         },
         "*NODE PRINT, NSET=DISP, TOTALS=YES, SUMMARY=NO, FREQUENCY=         5\n U, UR\n"
         "*NODE PRINT, NSET=REAC, TOTALS=YES, SUMMARY=NO, FREQUENCY=         5\n RM, CF\n"
         "*NODE FILE, GLOBAL=NO, NSET=DISP, TOTALS=YES, SUMMARY=NO, FREQUENCY=         5\n U, UR\n"
         "*NODE FILE, GLOBAL=NO, NSET=REAC, TOTALS=YES, SUMMARY=NO, FREQUENCY=         5\n RM, CF\n"
         "*OUTPUT, FIELD\n*NODE OUTPUT, NSET=DISP\n U, UR\n*NODE OUTPUT, NSET=REAC\n RM, CF\n"},
        {"MISESMAX keeps its comma where it is not written",
         [](R& r) {
             // Print lines leave out the name MISESMAX but not its separator, so the three keys
             // give "S,, TSHR"; field output writes the name. The blank after the position belongs
             // to print and file lines, not to database lines.
             r.dat = r.odb = 1;
             r.position = R::kNodes;
             Select(r, {R::S, R::MISESMAX, R::TSHR});
         },
         std::string("*EL PRINT, ELSET=EALL, FREQUENCY=1, POSITION=NODES \n S,, TSHR\n*EL "
                     "FILE\n*NODE FILE\n") +
             "*OUTPUT, FIELD\n*ELEMENT OUTPUT, POSITION=NODES\n S, MISESMAX, TSHR\n"},
        {"MISESMAX last and under *OUTPUT, HISTORY: the comma before it stays",
         [](R& r) {
             // History output leaves MISESMAX out as the file does, so S keeps a comma at the end
             // of the line. The directions flag gives DIRECTIONS=YES on element file lines, but
             // GLOBAL=NO on node file lines.
             r.fil = r.odb = 1;
             r.fieldOrHistory = 1;
             r.directions = 1;
             r.position = R::kAveragedAtNodes;
             Select(r, {R::S, R::MISESMAX});
         },
         std::string("*EL PRINT\n*NODE PRINT\n") +
             "*EL FILE, DIRECTIONS=YES, FREQUENCY=1, POSITION=AVERAGED AT NODES \n S,\n" +
             "*OUTPUT, HISTORY\n*ELEMENT OUTPUT, POSITION=AVERAGED AT NODES\n S,\n"},
        {"traction keys drop their commas but stay counted",
         [](R& r) {
             // Four keys are counted, and a comma follows each that is not the last. E and PE come
             // first and both get one; TRSHR and TRNOR then write neither name nor comma, which
             // leaves "E, PE,".
             r.dat = r.odb = 1;
             Select(r, {R::E, R::PE, R::TRSHR, R::TRNOR});
         },
         std::string("*EL PRINT, ELSET=EALL, FREQUENCY=1\n E, PE,\n*EL FILE\n*NODE FILE\n") +
             "*OUTPUT, FIELD\n*ELEMENT OUTPUT\n E, PE, TRSHR, TRNOR\n"},
        {"section keys a line each, energy keys with ',\\n', their own sets",
         [](R& r) {
             // The section keys share one keyword line but take a data line each. The position
             // goes on that keyword line and not on the energy one.
             r.dat = 1;
             r.position = R::kCentroidal;
             Select(r, {R::SSAVG, R::SE, R::SF, R::ENER, R::ELEN});
             Name(r, 1, 2, 1, "SHELLS");
             Name(r, 5, 2, 6, "EN");
         },
         std::string("*EL PRINT, ELSET=SHELLS, FREQUENCY=1, POSITION=CENTROIDAL \n") +
             " SE\n SF\n SSAVG\n*EL PRINT, ELSET=EN, FREQUENCY=1\n ELEN,\n ENER\n" +
             "*EL FILE\n*NODE FILE\n" + kNoDatabase},
        {"every element group in order, each under its set",
         [](R& r) {
             // Groups come out as stress, strain, section, energy, whatever the selection order.
             // File lines without a named set carry no ELSET, where print lines would say EALL.
             r.fil = 1;
             Select(r, {R::ENER, R::SE, R::LE, R::PS});
             Name(r, 0, 3, 0, "ST");
         },
         std::string("*EL PRINT\n*NODE PRINT\n") + "*EL FILE, ELSET=ST, FREQUENCY=1\n PS\n" +
             "*EL FILE, FREQUENCY=1\n LE\n*EL FILE, FREQUENCY=1\n SE\n" +
             "*EL FILE, FREQUENCY=1\n ENER\n" + kNoDatabase},
        {"VARIABLE=ALL with nothing selected: one fallback line each",
         [](R& r) {
             r.odb = 1;
             r.variableMode = 0;
         },
         std::string(kBareLines) +
             "*OUTPUT, FIELD\n*NODE OUTPUT, VARIABLE=ALL\n*ELEMENT OUTPUT, VARIABLE=ALL\n"},
        {"element fallback names the energy set and the position",
         [](R& r) {
             r.odb = 1;
             r.variableMode = 0;
             r.position = R::kNodes;
             Name(r, 0, 2, 0, "STRESS");
             Name(r, 5, 2, 6, "EN");
         },
         std::string(kBareLines) + "*OUTPUT, FIELD\n*NODE OUTPUT, VARIABLE=ALL\n" +
             "*ELEMENT OUTPUT, ELSET=EN, POSITION=NODES, VARIABLE=ALL\n"},
        {"VARIABLE=PRESELECT: keys listed only for print and file",
         [](R& r) {
             r.dat = r.odb = 1;
             r.fieldOrHistory = 1;
             r.variableMode = 1;
             Select(r, {R::U, R::S});
             Name(r, 2, 2, 2, "DISP");
         },
         std::string(
             "*NODE PRINT, NSET=DISP, FREQUENCY=1\n U\n*EL PRINT, ELSET=EALL, FREQUENCY=1\n S\n") +
             "*EL FILE\n*NODE FILE\n*OUTPUT, HISTORY\n" +
             "*NODE OUTPUT, NSET=DISP, VARIABLE=PRESELECT\n*ELEMENT OUTPUT, VARIABLE=PRESELECT\n"},
        {"variable keys and nothing selected: no database lines", [](R& r) { r.odb = 1; },
         std::string(kBareLines) + "*OUTPUT, FIELD\n"},
        {"contact block after the element blocks of every kind, default keys",
         [](R& r) {
             // Selector value 2 reads slots 4 and 5 as a contact pair. No contact key is selected,
             // so CSTRESS and CDISP are written, for the two kinds that are on.
             r.dat = r.odb = 1;
             r.contactCount = 1;
             Select(r, {R::S});
             Name(r, 4, 2, 4, "MASTER_SURF");
             r.setSetName(5, "SLAVE_SURF");
         },
         std::string("*EL PRINT, ELSET=EALL, FREQUENCY=1\n S\n") +
             "*CONTACT PRINT, MASTER=MASTER_SURF, SLAVE=SLAVE_SURF, FREQUENCY=1\n CSTRESS, "
             "CDISP\n" +
             "*EL FILE\n*NODE FILE\n*OUTPUT, FIELD\n*ELEMENT OUTPUT\n S\n" +
             "*CONTACT OUTPUT, MASTER=MASTER_SURF, SLAVE=SLAVE_SURF\n CSTRESS, CDISP\n"},
        {"contact keys in their order, node set, database block without keys",
         [](R& r) {
             // Selector value 3 makes slot 4 a node set instead of a master surface. A
             // contactCount of 2 still gives one contact block for each kind that is on.
             r.fil = r.odb = 1;
             r.frequency = 10;
             r.variableMode = 0;
             r.contactCount = 2;
             Select(r, {R::CSTATUS, R::CDISP, R::CSTRESS});
             Name(r, 4, 3, 4, "CNODES");
         },
         std::string("*EL PRINT\n*NODE PRINT\n") +
             "*CONTACT FILE, NSET=CNODES, FREQUENCY=        10\n CSTRESS, CDISP, CSTATUS\n" +
             "*OUTPUT, FIELD\n*NODE OUTPUT, VARIABLE=ALL\n*ELEMENT OUTPUT, VARIABLE=ALL\n" +
             "*CONTACT OUTPUT, NSET=CNODES, VARIABLE=ALL\n"},
        {"thermal keys under the thermal set, no contact block",
         [](R& r) {
             // In a thermal step selector 0 names the set for node and element lines alike, so HOT
             // appears as NSET and as ELSET. U and S are selected but not written.
             r.dat = 1;
             r.contactCount = 1;
             r.position = R::kAveragedAtNodes;
             Select(r, {R::RFL, R::NT, R::HFL, R::TEMP, R::U, R::S});
             Name(r, 0, 2, 0, "HOT");
         },
         std::string("*NODE PRINT, NSET=HOT, FREQUENCY=1\n NT, RFL\n") +
             "*EL PRINT, ELSET=HOT, FREQUENCY=1, POSITION=AVERAGED AT NODES \n TEMP, HFL\n" +
             "*EL FILE\n*NODE FILE\n" + kNoDatabase,
         1},
        {"thermal structural steps keep their thermal selections",
         [](R& r) {
             r.dat = 1;
             Select(r, {R::NT, R::HFL, R::U});
         },
         std::string("*NODE PRINT, NSET=NALL, FREQUENCY=1\n NT\n*EL PRINT, ELSET=EALL, "
                     "FREQUENCY=1\n HFL\n") +
             "*EL FILE\n*NODE FILE\n" + kNoDatabase,
         4},
        {"thermal fallback lines name the thermal set",
         [](R& r) {
             // The structural fallback takes its element set from energy, slot 6; the thermal one
             // takes slot 0, and uses it for the node line too.
             r.odb = 1;
             r.variableMode = 0;
             r.position = R::kCentroidal;
             Name(r, 0, 2, 0, "HOT");
         },
         std::string(kBareLines) + "*OUTPUT, FIELD\n*NODE OUTPUT, NSET=HOT, VARIABLE=ALL\n" +
             "*ELEMENT OUTPUT, ELSET=HOT, POSITION=CENTROIDAL, VARIABLE=ALL\n",
         3},
        {"a group the model lacks leaves its lines out",
         [](R& r) {
             // The leftOut flags go by selector number. Leaving out 2 removes U but keeps RF, 4
             // removes the contact block, and 5 removes the element line for all variables, which
             // takes its set from energy. Falling back to the whole model would write more than
             // was asked for.
             r.dat = r.odb = 1;
             r.variableMode = 0;
             r.contactCount = 1;
             Select(r, {R::U, R::RF});
             r.selectors[2] = 2;
             r.leftOut[2] = 1;
             r.selectors[4] = 3;
             r.leftOut[4] = 1;
             r.selectors[5] = 3;
             r.leftOut[5] = 1;
         },
         std::string("*NODE PRINT, NSET=NALL, FREQUENCY=1\n RF\n*EL FILE\n*NODE FILE\n") +
             "*OUTPUT, FIELD\n*NODE OUTPUT, VARIABLE=ALL\n"},
        {"*PRINT with every flag",
         [](R& r) {
             r.printToggle = 1;
             r.printFlags = {1, 1, 1, 1, 1, 1};
         },
         std::string(kBareLines) + kNoDatabase +
             "*PRINT, ADAPTIVE MESH=YES, CONTACT=YES, MODEL CHANGE=YES, PLASTICITY=YES, "
             "RESIDUAL=NO,  SOLVE=YES\n"},
        {"*PRINT with flags other than 1",
         [](R& r) {
             // Only the value 1 counts: the 2 in second place writes nothing, while the third and
             // sixth flags give MODEL CHANGE and SOLVE.
             r.printToggle = 1;
             r.printFlags = {0, 2, 1, 0, 0, 1};
         },
         std::string(kBareLines) + kNoDatabase + "*PRINT, MODEL CHANGE=YES,  SOLVE=YES\n"},
        {"flags without the toggle write no *PRINT",
         [](R& r) { r.printFlags = {1, 1, 1, 1, 1, 1}; }, std::string(kBareLines) + kNoDatabase},
        {"no request: nothing",
         [](R& r) {
             r.defined = 0;
             r.dat = 1;
             Select(r, {R::U});
         },
         ""},
    };
    for (const BlockCase& c : cases) {
        abqOutputRequest request = Request(c.analysisType);
        c.set(request);
        EXPECT_EQ(Block(request), c.expected) << c.label;
    }
}

// Requests the host holds one by one come back each as its own block in order, a request
// given twice twice; a contact request names its node set, or the step's contact pair where its
// options say it is on it (and the step holds one), and the model's contact adds no contact block
// the host does not hold.
TEST(OutputRequestWriterTest, HeldRequestsEachAsItsOwnBlock) {
    // The defaults leave parameters out: an empty set writes no NSET or ELSET, and a frequency of
    // -1 writes no FREQUENCY, whereas grouped print and file lines say FREQUENCY=1.
    const auto held = [](int keyword, std::vector<R::Key> keys, const char* set = "",
                         int options = 0, int frequency = -1) {
        R::Request request;
        // In the rows below 1, 2 and 3 are node print, file and output, 6 is element output, and
        // 7, 8 and 9 are contact print, file and output.
        request.keyword = keyword;
        request.keys = std::move(keys);
        request.set = set;
        request.options = options;
        request.frequency = frequency;
        return request;
    };
    const BlockCase cases[] = {
        {"a request given twice, then a contact print and a contact file",
         [&](R& r) {
             r.requests = {held(1, {R::U}, "TIP"), held(1, {R::U}, "TIP"),
                           held(7, {R::CSTRESS, R::CDISP}), held(8, {R::CDISP}, "", 0, 2)};
         },
         "*NODE PRINT, NSET=TIP\n U\n*NODE PRINT, NSET=TIP\n U\n*CONTACT PRINT\n CSTRESS, CDISP\n"
         "*CONTACT FILE, FREQUENCY=         2\n CDISP\n"},
        {"a contact request on a node set and one on the step's pair",
         [&](R& r) {
             Name(r, 4, 2, 4, "LOWTOP");
             r.setSetName(5, "UPBOT");
             r.requests = {held(8, {R::CDISP}, "UPPER"), held(7, {R::CSTRESS}, "", R::kOnThePair)};
         },
         "*CONTACT FILE, NSET=UPPER\n CDISP\n"
         "*CONTACT PRINT, MASTER=LOWTOP, SLAVE=UPBOT\n CSTRESS\n"},
        {"on the pair, where the step holds none: every contact pair",
         [&](R& r) { r.requests = {held(7, {R::CSTRESS}, "", R::kOnThePair)}; },
         "*CONTACT PRINT\n CSTRESS\n"},
        {"database requests under one *OUTPUT line",
         [&](R& r) {
             // The three database requests are written although the database kind is off here, and
             // no DIAGNOSTICS line appears: the list alone decides.
             r.requests = {held(3, {R::U}, "TOP"), held(6, {R::S}), held(9, {R::CDISP}),
                           held(2, {R::U})};
         },
         "*OUTPUT, FIELD\n*NODE OUTPUT, NSET=TOP\n U\n*ELEMENT OUTPUT\n S\n*CONTACT OUTPUT\n"
         " CDISP\n*NODE FILE\n U\n"},
    };
    for (const BlockCase& c : cases) {
        abqOutputRequest request = Request(c.analysisType);
        // With these flags and a contact count the grouped writer would add a default contact
        // block. eachRequest prevents that, so the text holds nothing but the list.
        request.dat = request.fil = 1;
        request.contactCount = 1;
        request.eachRequest = 1;
        c.set(request);
        EXPECT_EQ(Block(request), c.expected) << c.label;
    }
}

// The variable text of a database line: ", VARIABLE=ALL" and ", VARIABLE=PRESELECT" for 0 and
// 1, the bare line break for any other mode; the keys follow only in mode 2.
TEST(OutputRequestWriterTest, VariableModes) {
    const struct {
        int mode;
        std::string expected;
    } cases[] = {
        {0, "*NODE OUTPUT, VARIABLE=ALL\n"},
        {1, "*NODE OUTPUT, VARIABLE=PRESELECT\n"},
        {2, "*NODE OUTPUT\n U\n"},
        {7, "*NODE OUTPUT\n"},
        {-1, "*NODE OUTPUT\n"},
    };
    for (const auto& c : cases) {
        abqOutputRequest request = Request();
        request.variableMode = c.mode;
        // Selected in each row, so the mode alone decides whether a key line follows.
        Select(request, {R::U});
        EXPECT_EQ(WrittenByDeck([&](PelmorOrvia::wabDeck& d) { request.writeNodeOutput(d, 3); }),
                  c.expected)
            << c.mode;
    }
}

// The block without section points never writes a section-point line, even after the block
// with section points set the flag.
TEST(OutputRequestWriterTest, BlockWithoutSectionPointsClearsTheFlag) {
    abqOutputRequest request = Request();
    request.dat = 1;
    // Acts as a flag left over from a write with section points; wabFormat puts it back to 0.
    request.sectionPoints = 1;
    Select(request, {R::S});
    EXPECT_EQ(Block(request), "*EL PRINT, ELSET=EALL, FREQUENCY=1\n S\n*EL FILE\n*NODE FILE\n" +
                                  std::string(kNoDatabase));
    EXPECT_EQ(request.sectionPoints, 0);
}

// Every section point (the host names none, or "ALL") goes out without a section-point line,
// which CalculiX would read as output labels and refuse: the element blocks once per kind, the
// database's *OUTPUT line once before its element blocks and once more before its node blocks.
TEST(OutputRequestWriterTest, EverySectionPointGoesOutWithoutALine) {
    abqOutputRequest request = Request();
    request.dat = 1;
    request.fil = 1;
    Select(request, {R::S, R::SE, R::U});
    // Unlike in wabFormat, the element lines of print and file come first and the node lines after
    // them, since node lines do not depend on section points. The count of 20 causes no
    // repetition.
    EXPECT_EQ(PointBlock(request, 20),
              "*EL PRINT, ELSET=EALL, FREQUENCY=1\n S\n*EL PRINT, ELSET=EALL, FREQUENCY=1\n SE\n"
              "*EL FILE, FREQUENCY=1\n S\n*EL FILE, FREQUENCY=1\n SE\n"
              "*NODE PRINT, NSET=NALL, FREQUENCY=1\n U\n*NODE FILE, FREQUENCY=1\n U\n");
    EXPECT_EQ(request.sectionPoints, 1);

    abqOutputRequest database = Request();
    database.odb = 1;
    database.variableMode = 0;
    database.sectionPoints = 1;
    // The entry ALL covers the 3 after it, so no data line is written and the element line appears
    // once.
    database.sectionPointLines = {"ALL", "3"};
    EXPECT_EQ(PointBlock(database, 16), "*OUTPUT, FIELD\n*ELEMENT OUTPUT, VARIABLE=ALL\n" +
                                            std::string("*OUTPUT, FIELD\n") +
                                            "*NODE OUTPUT, VARIABLE=ALL\n");
    abqOutputRequest listed = Request();
    listed.odb = 1;
    listed.variableMode = 0;
    Select(listed, {R::S});
    EXPECT_EQ(PointBlock(listed, 3), "*OUTPUT, FIELD\n*ELEMENT OUTPUT, VARIABLE=ALL\n" +
                                         std::string("*OUTPUT, FIELD\n") +
                                         "*NODE OUTPUT, VARIABLE=ALL\n");
}

// Each entry of sectionPointLines starts a pass over the element and contact lines, with the entry
// as a data line ahead of the element keys. Two entries give two passes, not nine; "1, 5" is one
// entry naming two points. *OUTPUT opens the first pass only and comes again before the node
// lines, which are written once at the end.
TEST(OutputRequestWriterTest, ListedSectionPoints) {
    abqOutputRequest request = Request();
    request.dat = 1;
    request.odb = 1;
    request.contactCount = 1;
    request.sectionPoints = 1;
    request.sectionPointLines = {"1, 5", "3"};
    Select(request, {R::S, R::U});
    EXPECT_EQ(
        PointBlock(request, 9),
        "*EL PRINT, ELSET=EALL, FREQUENCY=1\n1, 5\n S\n*CONTACT PRINT, FREQUENCY=1\n CSTRESS, "
        "CDISP\n"
        "*OUTPUT, FIELD\n*ELEMENT OUTPUT\n1, 5\n S\n*CONTACT OUTPUT\n CSTRESS, CDISP\n"
        "*EL PRINT, ELSET=EALL, FREQUENCY=1\n3\n S\n*CONTACT PRINT, FREQUENCY=1\n CSTRESS, CDISP\n"
        "*ELEMENT OUTPUT\n3\n S\n*CONTACT OUTPUT\n CSTRESS, CDISP\n"
        "*NODE PRINT, NSET=NALL, FREQUENCY=1\n U\n*OUTPUT, FIELD\n*NODE OUTPUT\n U\n");

    // A host line stays one data line: no line break, no keyword.
    abqOutputRequest unsafe = Request();
    unsafe.fil = 1;
    unsafe.sectionPoints = 1;
    // An asterisk that comes first after any blanks would open a keyword, so it becomes an
    // underscore: "  *2" gives "  _2". The line break becomes a blank, which leaves *INCLUDE
    // inside a data line, where its asterisk can stay.
    unsafe.sectionPointLines = {"*HEADING", "1\n*INCLUDE, INPUT=x", "  *2"};
    Select(unsafe, {R::S});
    EXPECT_EQ(PointBlock(unsafe, 2),
              "*EL FILE, FREQUENCY=1\n_HEADING\n S\n"
              "*EL FILE, FREQUENCY=1\n1 *INCLUDE, INPUT=x\n S\n"
              "*EL FILE, FREQUENCY=1\n  _2\n S\n");

    abqOutputRequest undefined = Request();
    undefined.defined = 0;
    undefined.dat = 1;
    Select(undefined, {R::S});
    EXPECT_EQ(PointBlock(undefined, 4), "");
}

}  // namespace
