#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "export/deck/DeckWriters.h"
#include "export/deck/IdRuns.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/SkippedItems.h"

namespace PelmorOrvia {

class ElementIteratorColl;
class FeModel;
class MaterialIterator;
class SectionIterator;
class SectionRefValue;
class PhysPropManager;
class RealSiteLog;
class Region;
class abqShellSectPhysProp;
class abqSolidPhysProp;
class abqGasketPhysProp;
struct abqVector;
template <class Manager>
class AttAccessProxy;

// The driver's result codes, the ones Export turns into its messages and a few more.
enum DeckResult {
    kDeckWritten = 0,
    // The model has elements but no node (the host gave none).
    kMissingNodes = 1,
    kMissingElements = 2,
    kMissingMaterial = 3,
    kNoActiveSolution = 4,
    kMissingPropertyAssignment = 5,
    kUpdatePending = 11,
    kLabelConflict = 12,
    // The deck file could not be opened: nothing was written.
    kDeckNotOpened = 13,
    // A write to the deck file or its close failed (a full disk): the file was left empty.
    kDeckNotWritten = 14,
    // The deck was written whole, but without the items the writers skipped after an error
    // (export/deck/SkippedItems.h): the export names them and answers that a deck was written.
    kItemsSkipped = 15,
    // The deck path is a folder, a FIFO, a device or another file that is not a regular one; it
    // was left as it is and nothing was written.
    kDeckPathRefused = 16,
    // The deck path names a read-only file; it was left as it is and nothing was written.
    kDeckReadOnly = 17,
    // The deck path names a file this process read as a deck or an include file (under any
    // name); it was left as it is and nothing was written.
    kDeckIsInput = 18,
};

// The output object of the deck writer: one per export, made by runDeckWriter. The driver
// (writeDeck) writes the whole deck through it, and every section writer gets it and writes its
// lines through it; nothing writes to the deck file any other way.
//
// Output. The four operations write without separators or line breaks and return the writer,
// so a line is one chain:
//
//     deck.writeText("*PHYSICAL CONSTANTS, ABSOLUTE ZERO=").writeReal(zero).writeText("\n");
//
//   writeInt     "%10d": right-aligned in ten columns, more when the number needs them.
//   writeReal    a blank (or the '-'), then the shortest text that reads back as the same
//                double, a whole number with its point ("2."), 13 significant digits where the
//                field, without the blank, would pass 20 characters (FormatReal,
//                export/deck/DeckNumbers.h). Exactly
//                -777777 (the unset value) is one blank. With the zero filter on, values within
//                [-zeroThreshold, zeroThreshold] are written as " 0." (under keepTinyReals only
//                -0.0 and 0.0 are); with it off, -0.0 is "-0.".
//   writeText    the text unchanged.
// Numbers never depend on the process locale.
//
// Values that are no finite number (NaN, infinities) are never written, by any writer: every real
// goes through formatReal, which leaves out what the value belongs to and names it (skipItem, so
// the export answers "written with errors"):
//   - inside a DeckItem (a node, a material, a load or constraint in one step, an amplitude):
//     the whole item, from the DeckItem's start to its end, named by its kind and name;
//   - outside any item: the line the value is on, and, when that is a keyword line, its whole
//     block (every line up to the next one that begins with '*'), named "deck line" with the
//     line's number in the deck as written (where it is missing) and its text up to the value.
// The buffer keeps the open line and the open items until they end, so both can still be taken
// back (a caller's flush hands everything over; what went to the file then stays).
//
// The deck file is opened ("w", replacing a file) by the constructor; a file that cannot be
// opened leaves `file` null, writeDeck then answers kDeckNotOpened before writing anything, and
// the output operations write nothing. The driver closes the file on every normal way out; the
// destructor closes it when an exception left the driver. Every write is checked: when one, or
// the final flush and close, failed, close empties the file (a regular one) and answers false,
// and the driver answers kDeckNotWritten, so a deck cut short never reads as complete.
//
// Buffering. The operations format into the writer's own buffer (kBufferSize bytes), which goes
// to the file in one write each time it fills and at close; a text longer than the buffer goes
// straight after it. Nothing reaches the file before then: whoever reads the file while the
// writer is open calls flush first. `file` may be set directly (to a file opened elsewhere) only
// while the buffer is empty: after open, close or flush, or before anything was written.
//
// The fields below are shared by the section writers for one export (see each field).
//
// Per-export state. Everything one export remembers between its writers lives in the deck and
// goes with it, so no export sees what an earlier one left: the keyword summary
// (keywordSummary), the items left out (skipItem, skippedItems), the path the user asked the
// deck at (deckPath, which the banner names) and the books of the higher writers (book<T>: the
// made set names, the written amplitudes and load sets, the keyword kinds a step has open, the
// bolt pre-tensions). A writer's book is a type of its own folder; the deck makes it, value-
// initialised, the first time a writer asks for it, and a writer starts it afresh by assigning
// `deck.book<T>() = T()`. No writer keeps such state anywhere else.
class wabDeck {
  public:
    // runDeckWriter's arguments; sectionFlags are seven bytes: nodes, elements, materials, loads,
    // constraints, simulation objects, surfaces.
    wabDeck(FeModel* model, const char* path, int continueOnError, int unitSystem,
            const char* sectionFlags);
    ~wabDeck();
    wabDeck(const wabDeck&) = delete;
    wabDeck& operator=(const wabDeck&) = delete;

    bool open(const char* path);
    // False when a write since open, or the flush and close, failed.
    bool close();

    // Hands the buffered bytes to the file; false when this or an earlier write failed.
    bool flush();

    wabDeck& writeInt(int value);
    wabDeck& writeText(const char* text);
    wabDeck& writeString(const std::string& text);
    // The place arguments name the caller for the log of formatted reals (realSites); callers
    // never pass them.
    wabDeck& writeReal(double value, const char* file = __builtin_FILE(),
                       int line = __builtin_LINE());
    // Bytes a writer formatted itself (a whole data line, say; export/deck/DeckNumbers.h),
    // unchanged.
    wabDeck& writeBytes(const char* bytes, std::size_t count);
    // One real by the rules above: writeReal passes no format (null). A format is written by the C
    // library in the "C" locale, with the same unset, filter, exponent and blank rules.
    void formatReal(double value, const char* format, const char* file = __builtin_FILE(),
                    int line = __builtin_LINE());
    // One real as writeReal writes it, put at out (kRealRoom bytes of room), for a line put
    // together before it is handed over whole; answers the end of the text, or null for a value
    // that is not finite (writeReal then writes it through the C library, nothing is put).
    char* composeReal(char* out, double value, const char* file = __builtin_FILE(),
                      int line = __builtin_LINE()) const;
    // The number a reader takes from what writeReal writes for a finite value (the zero filter
    // and the 13 digits of a wide field applied); the unset value and a value that is no finite
    // number unchanged. Writes nothing.
    double realAsRead(double value) const;

    // The analysis type code of the active solution: "Structural" 0, "Thermal" 1,
    // "Axisymmetric Structural" 2, "Axisymmetric Thermal" 3, "Thermal Structural" 4, compared
    // whole and case-sensitive; any other text, an undefined solution or none give 0.
    int analysisTypeOf() const;
    // The code of an analysis type text by the same table; 0 for any other text.
    static int analysisTypeCode(const std::string& text);
    // The 1-based position of the id in writtenMaterialIds; -1 when it was not written.
    int materialIndex(int materialId) const;

    // ---- The driver (export/driver/DeckDriver.cpp) ----
    // Writes the whole deck and answers a DeckResult code (or a physical-property writer's own
    // code). Called once per writer.
    int writeDeck();
    // The model-data loads and constraints: constraints first, then loads. An exception is
    // logged ("Exception writing loads & constraints") and passes on. 0.
    int writeModelLbcs();
    // The history data over the active solution: kNoActiveSolution when it is not defined, and
    // also when the history was cut short (a step writer failed or a load could not be
    // written); 0 otherwise.
    int writeHistoryData();
    // Forwarders to the material-orientation writers, with this writer's model; both may replace
    // the name (orientations/OrientationWriters.h). writeCsysOrientation advances only its own
    // copy of the count.
    int writeElementMaterialOrientation(int orientationNumber, int elementId, std::string& name);
    int writeCsysOrientation(int count, int passedOn, int csysId, std::string& name);
    // Element type tests over the type's leading characters.
    static bool isSpring1(const std::string& elementType);
    static bool isSpring2(const std::string& elementType);
    // False for an empty name and for names that begin "SPRING1", "SPRING2",
    // "*KINEMATIC COUPLING", "EF Connection", "*EQUATION" or "GAPUNI".
    static bool isStandardElementType(const std::string& elementType);

    // ---- Section writers (one source per family, under src/export) ----
    int writeNodes();                // nodes/
    int writeElements();             // elements/
    int writeMixedCollectors();      // elements/
    int writeMixedCollectorsFull();  // elements/
    // The element type of the full shape that a collector of this type holds in its spare slots
    // ("S3" -> "S4", "C3D6" -> "C3D8", "STRI65" -> "S8R" ...); other names unchanged. elements/
    static void fullElementType(std::string& typeName);
    // The type and node count that suit one element of a collector of this type and node count,
    // by which of its slots 4, 7, 8, 16, 17, 19 and 20 are set (a C3D8 whose slots 7 and 8 are
    // empty is a C3D6 of 6 nodes); names without a smaller or larger form are unchanged. elements/
    static void fitElementType(std::string& typeName, int& nodeCount,
                               const std::vector<int>& nodeIds);
    // A beam collector ("B..." with a "Beam Property" above 0) whose section, resolved for the
    // cursor's element with the collector's orientation and offset (defaults when it has none),
    // is tapered; written by writeTaperedBeams, not as an element block. elements/
    bool isTaperedBeam(const ElementIteratorColl& cursor) const;
    // True for an element written with its node order reversed (turnedElements).
    bool isTurned(int elementId) const { return turnedElements.count(elementId) > 0; }
    // The section reference of the cursor's element: the property's reference with the
    // collector's "section_orientation" and "section_offset" (zero vectors when it has none).
    // elements/
    static SectionRefValue beamSectionOf(const ElementIteratorColl& cursor,
                                         const SectionRefValue& section);
    int writeMaterials();  // materials/
    // Sets materialsOptional unless some element collector with elements is a beam, shell,
    // axisymmetric or solid one. materials/
    void checkMaterialsNeeded();
    int writeNodalThickness();  // thickness/
    // The distinct ids of the parallel lists, each with the mean of its values: in order of first
    // appearance, or ascending by id under smartDiff. The lists are taken over. thickness/
    std::vector<std::pair<int, double>> averageNodalThickness(std::vector<int> nodeIds,
                                                              std::vector<double> values) const;
    // The sections of every element collector, grouped by physical property. properties/
    int writePhysicalProperties();
    // The kinds of physical property whose groups get a section, in the section writer's table
    // (wabDeckPhysicalProperties.cpp); for sweeps of the writer's rows.
    static std::vector<std::string> writtenSectionKinds();
    // A *SHELL SECTION, COMPOSITE from a laminate property: with a coordinate-system
    // orientation when the property asks for one; with the given orientation name (the
    // mesh-associated form). Both 0. properties/
    int writeCompositeShellSection(const AttAccessProxy<PhysPropManager>& property,
                                   std::string elsetName, bool suppressOffset);
    int writeCompositeShellSectionWithOrientation(const AttAccessProxy<PhysPropManager>& property,
                                                  std::string elsetName,
                                                  const std::string& orientationName,
                                                  bool suppressOffset);
    // One *ELSET and composite section per laminate zone of the collector's elements: 0
    // written, 1 nothing to write, 5 an element without a layup. properties/
    int writeInheritedLaminateSections(int collectorIndex);
    // One *ELSET and shell or solid section per material the collector's elements inherit: 0
    // written (or nothing to write), 3 a material not written, -1 a shell without thickness.
    // properties/
    int writeInheritedMaterialSections(int collectorIndex);
    // Beam sections of one collector of a beam property (meshIndex: its position among the
    // collectors of the property): 0, 3 material missing, 5 section missing. properties/
    int writeBeamProperty(const ElementIteratorColl& cursor, std::string elsetName, int meshIndex);
    // The beam section of one n1 group on the set, in every analysis the set's one section (a
    // thermal analysis conducts through the beam's profile): 0. properties/
    int writeBeamSection(const abqVector& direction, std::string elsetName,
                         const ElementIteratorColl& cursor, const SectionIterator& section,
                         int materialId);
    // The n1 direction of a beam from its first node to its second without an orientation of
    // its own. properties/
    static void defaultBeamOrientation(const abqVector& first, const abqVector& second,
                                       abqVector& direction);
    // The gasket section of a collector; its form for orientations from mesh-associated data.
    // 0 written, 5 no gasket property or behaviour. properties/
    int writeGasketSection(const ElementIteratorColl& cursor, std::string elsetName);
    int writeGasketOrientedSection(int collectorIndex);
    // A constant material property; 0 when the material lacks it or holds a table. properties/
    static double getMaterialConstant(std::string propertyName, MaterialIterator& material);
    // Sections of a collector split by the orientations of its mesh-associated data.
    // orientations/
    int writeLaminateMeshOrientations(int collectorIndex);
    int writeShellMeshOrientations(int collectorIndex, abqShellSectPhysProp section);
    int writeSolidMeshOrientations(int collectorIndex, abqSolidPhysProp section);
    int writeGasketMeshOrientations(int collectorIndex, abqGasketPhysProp section);
    void collectOutputRequestGroups();  // sets/
    int writeReferenceSets();           // sets/
    // The start (part 1) or end (any other part) of the "User Defined Text" object with that id;
    // nothing for an id of 0 or below. usertext/
    static int writeUserDefinedText(FeModel* model, wabDeck& deck, int ssmoId, int part);
    // Each text followed by a line break, exactly as given. usertext/
    int writeLines(const std::vector<std::string>& lines);
    // The "*CONTROLS" keyword of the "abaqus step control parameters" object with that id (the
    // step writer calls it for ids above 0). usertext/
    static int writeControls(FeModel* model, wabDeck& deck, int ssmoId);
    int writeTaperedBeams();    // couplings/
    int writeGroundSprings();   // couplings/
    int writeNodeSprings();     // couplings/
    int writeConnectionMesh();  // couplings/
    // Pair tests of the edge-face connections over the family of the first element of each node
    // (families 4-7 shells, 12-17 solids); false when a node belongs to no element. couplings/
    bool isShellToSolid(const int pair[2]) const;
    bool isShellToShell(const int pair[2]) const;
    int writeKinematicCouplings();       // couplings/
    int writeConductors();               // couplings/
    int writeMeshMatings();              // couplings/
    int writeGaps();                     // gaps/
    int writeSurfaces(bool allRegions);  // surfaces/
    // The *SURFACE block of one region (surfaces/). From "SurfaceDefType" (absent: 0) and the
    // kind of target set 0:
    //   0 and elements, element faces or kind 8   *SURFACE, TYPE=ELEMENT, NAME=<name>
    //                                             <element>, <face id>  per exported face
    //   1 and nodes                               *SURFACE, TYPE=NODE, NAME=<name>
    //                                             <node>, 1             per exported node
    //   any other value                           *SURFACE, TYPE=NODE, NAME=<name>  alone
    //   0 or 1 with another kind                  nothing, no rigid body either
    // The name is regionSurfaceName's; "Trim" 1 adds ", TRIM=NO". Face ids: "S" + the solver's
    // face label; shells (families 4-7) "SPOS" for label 1, "SNEG" for 2, "S<label>" for an edge
    // (3 on); gaskets (25, 26) "SNEG" for label 1, else "SPOS". "ElemFreeFace" non-zero leaves the
    // id out ("<element>, "). A face its element does not have is logged (logNoFace) and left
    // out.
    // A rigid region ("Type" 1) whose target set 1 (nodes or kind 5) has nodes, and whose smallest
    // node is exported, adds "*RIGID BODY, REF NODE=<node>, TIE NSET=Tie_Nset_<name>" and that
    // node set: the surface's nodes, or the nodes of its exported faces, ascending, those in the
    // export, eight to a line with "," after all but the last.
    // Nothing here is counted in the keyword summary.
    void writeRegionSurface(FeModel* fe, const Region& region);
    // The contact objects of the steps (wabContactPairs); 0. contact/
    int writeContactPairs();
    // The coupling objects, surface couplings and surface ties of the active solution; 0 (an
    // exception of a writer passes to the driver). couplings/
    int writeCouplingObjects();
    int writeSurfaceCouplings();
    int writeSurfaceTies();

    // ---- Per-export state (see the head of the class) ----
    KeywordSummary& keywordSummary() { return keywordSummary_; }
    // Logs and counts an item the deck leaves out (export/deck/SkippedItems.h).
    void skipItem(const char* kind, const std::string& name, const char* reason = nullptr) {
        skippedItems_.skip(kind, name, reason);
    }
    const std::vector<SkippedItem>& skippedItems() const { return skippedItems_.items(); }
    // The writer's book of type Book for this export; made on first use.
    template <class Book>
    Book& book() {
        std::shared_ptr<void>& slot = books_[std::type_index(typeid(Book))];
        if (!slot) {
            slot = std::make_shared<Book>();
        }
        return *static_cast<Book*>(slot.get());
    }
    // Forgets every book, the keyword counts and the items left out: the driver calls it
    // before the banner.
    void startExport();

    // ---- Fields ----
    FILE* file = nullptr;
    // The path the user asked the deck at (runDeckWriter may write a temporary file beside it
    // first); the banner names its file.
    std::string deckPath;
    // The log of the places that formatted a real, for a test that reaches every real field of
    // every writer (RealSites.h); null in every other export.
    RealSiteLog* realSites = nullptr;
    // A write to the file failed since it was opened.
    bool writeFailed = false;
    bool zeroFilter = true;
    double zeroThreshold = 1e-15;
    // Set while material data is written: the zero filter then clears only -0.0, so constants of
    // tiny magnitude (a creep law's A of 1e-20, a density in tonnes per cubic millimetre under a
    // larger threshold) keep their value. The filter is for coordinate and load noise.
    bool keepTinyReals = false;
    FeModel* model = nullptr;
    int analysisType = 0;
    // Orientations made during the export (beam sections, physical properties, surface
    // couplings advance it).
    int orientationCounter = 0;
    // The names under which coordinate-system orientations were written in this deck; each is
    // written once.
    std::vector<std::string> writtenOrientationNames;
    // The largest element id; generated elements are numbered above it.
    int highestElementId = 0;
    int continueOnError = 0;
    // Per element collector: the nodal-thickness mode and the thickness value.
    std::vector<int> collectorNodalThickness;
    std::vector<double> collectorMidsurfaceThickness;
    // The element sets listed under "*ELSET, ELSET=EALL", one per element block written.
    std::vector<std::string> eallSetNames;
    // The element ids each element block put in its set, by the set's deckSetKey: a group of the
    // same name adds only the others (the solvers append a set's blocks, so ids listed twice
    // would count twice).
    std::map<std::string, IdRuns> blockSetElements;
    // The materials written so far, in writing order, with their host type names and ids.
    std::vector<std::string> writtenMaterialNames;
    std::vector<std::string> writtenMaterialTypes;
    std::vector<int> writtenMaterialIds;
    std::vector<std::string> writtenGasketNames;
    // The n1 direction of the section written on a beam property's own set by its first
    // collector; a later collector in another direction gets a section of its own.
    std::map<std::string, std::array<double, 3>> beamSetDirections;
    // Collector kinds the element writer met; they gate driver steps.
    bool hasConnectionMesh = false;
    bool hasNodeSprings = false;
    bool hasGroundSprings = false;
    bool hasKinematicCouplings = false;
    bool hasConductors = false;
    bool hasGaps = false;
    bool hasTaperedBeams = false;
    bool mixedPass1Needed = false;
    bool mixedPass2Needed = false;
    bool materialsOptional = false;
    // KESTI_NASTRAN_SMART_DIFF is defined: writers put their lists in a reproducible order.
    bool smartDiff = false;
    bool compositeWritten = false;
    // The names the interactions of each parameter object (by id) were written under.
    std::map<int, std::vector<std::string>> interactionsOfParameters;
    int sectionPointCount = 0;
    bool elementsReversed = false;
    // The elements the element writer wrote with their node order reversed (fixElementWinding);
    // the solver's face and edge labels of each follow its own turn (isTurned).
    std::set<int> turnedElements;
    bool exportNodes = false;
    bool exportElements = false;
    bool exportMaterials = false;
    bool exportLoads = false;
    bool exportConstraints = false;
    bool exportSimObjects = false;
    bool exportSurfaces = false;
    bool writeGroupData = true;
    int unitSystem = 0;
    // Group ids named by the steps' output requests.
    std::vector<int> outputRequestGroups;

    // The writers the driver calls; the standard ones unless a test replaces one.
    DeckWriters writers = DeckWriters::Standard();

    static constexpr std::size_t kBufferSize = std::size_t(1) << 16;

    // The item scope of DeckItem: begin marks where the item starts; end answers false (and names
    // the item with its kind, skipItem) when a value of it was not finite and it was taken out.
    void beginItem();
    bool endItem(const char* kind, const std::string& name);
    // What the innermost open item wrote so far (it stays in the buffer while the item is open;
    // empty without an open item), and the same replaced by text, whole lines, which its writer
    // made of it (a condition's keyword lines left without data lines taken out).
    std::string openItemText() const;
    void replaceOpenItemText(const std::string& text);
    // A value that is not finite: takes out what it belongs to (see the head of the class).
    void leaveOutNonFinite();

  private:
    struct OpenItem {
        // Where the item and the line it began in start, counted from the deck's first byte.
        std::size_t start;
        std::size_t lineStart;
        bool spoiled;
    };
    enum class Dropping { kNone, kLine, kBlock, kBlockLineStart };
    // The value the zero filter leaves of a real (0 within the threshold).
    double filteredReal(double value) const;
    // Hands the first count bytes of the buffer to the file.
    void handOver(std::size_t count);
    void noteLineStart(const char* bytes, std::size_t count, std::size_t at);
    // Bytes written while a line or block is being left out.
    void dropBytes(const char* bytes, std::size_t count);

    KeywordSummary keywordSummary_;
    SkippedItems skippedItems_;
    std::map<std::type_index, std::shared_ptr<void>> books_;
    // The bytes not yet handed to the file, and how many bytes and lines went before them.
    std::string buffer_;
    std::size_t handed_ = 0;
    std::size_t handedLines_ = 0;
    // Where the line being written starts, counted from the deck's first byte.
    std::size_t lineStart_ = 0;
    Dropping dropping_ = Dropping::kNone;
    std::vector<OpenItem> openItems_;
};

// One item of the deck (a node, a material, a load or constraint in one step, an amplitude) for
// its lifetime: when one of its values is not a finite number, everything it wrote is taken out
// at its end and it is named ("   ERROR: <kind> "<name>" is not written: a value in it is not a
// finite number."). Items nest; a value belongs to the innermost.
class DeckItem {
  public:
    DeckItem(wabDeck& deck, const char* kind, std::string name);
    ~DeckItem();
    DeckItem(const DeckItem&) = delete;
    DeckItem& operator=(const DeckItem&) = delete;

  private:
    wabDeck& deck;
    const char* kind;
    std::string name;
};

// Sets the writer's keepTinyReals for its own lifetime (material data), then restores it.
class TinyRealsKept {
  public:
    explicit TinyRealsKept(wabDeck& deck) : deck(deck), previous(deck.keepTinyReals) {
        deck.keepTinyReals = true;
    }
    ~TinyRealsKept() { deck.keepTinyReals = previous; }
    TinyRealsKept(const TinyRealsKept&) = delete;
    TinyRealsKept& operator=(const TinyRealsKept&) = delete;

  private:
    wabDeck& deck;
    bool previous;
};

}  // namespace PelmorOrvia
