#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "reader/base/IdIndex.h"
#include "reader/geometry/abr3DMatrix.h"
#include "reader/geometry/abr3DVector.h"
#include "reader/model/abrNode.h"
#include "reader/model/abrNodeBlock.h"
#include "reader/model/abrSystem.h"
#include "reader/model/abrTransform.h"
#include "reader/records/abrNodeSet.h"
#include "reader/records/abrParameterValue.h"

namespace PelmorOrvia {

class ImportListing;

// The node part of the parsed deck: what *NODE, *NGEN, *NFILL, *NCOPY, *NMAP, *NSET, *SYSTEM and
// *TRANSFORM put into it. The keyword actions fill one work record of each kind (node block,
// node set, transform, and the current system) and store it when the block ends; the node pass
// stamps transform numbers on nodes; the import reads the stored records back.
//
// Storing: the work node block and node set are moved into their stored lists and then reset,
// never deep-copied, so a block of a million nodes costs its nodes once. Stored records are only
// ever appended, until ClearNodePart. A node found stays where it is until then; a set, block
// or transform found may move when the next one of its kind is stored.
//
// Look-ups:
//   FindNode (id)        the stored blocks only; nodes of the block being read are not found
//                        until it ends. A node a later block defines again keeps its place in
//                        the earlier block with the later definition's coordinates and
//                        transform (the solver takes the later one), and leaves the later block.
//                        An index filled at EndNodeBlock answers, never a walk of the blocks.
//                        A found node (a view of it in its block, abrNode.h) may be changed,
//                        its id not.
//   NodeSetByName (name) the first stored set of exactly that name (names are stored
//                        upper-cased), or null; NodeSetOrEmpty gives an empty set instead. A set
//                        is stored even when one of its name exists. A found set's name must
//                        not change.
//   NodeBlockAt, TransformAt, SystemAt (0-based)  an empty record for a position out of range.
//
// Systems: *SYSTEM data lines add points to the current system; its end closes (defined when
// it holds two points or more, else cleared) and checks it (Check builds origin and rotation).
// While it is defined, node readers place their points with SystemToGlobal. AddSystem stores a
// copy and empties the current system's values but keeps flag, origin, rotation and type, so
// later *NODE blocks keep using the system without storing it again.
//
// Transforms: the current transform is numbered (1 + the largest stored number) and stored at
// the end of its block; storing clears its parameters and keeps its points and number.
//
// Messages: TransformMatrix warns on the listing about a null point of a TYPE=R transform
// ("***WARNING: Point A or B can not be null in TRANSFORM, TYPE=R", translated), the transform's
// line changed (its fate recorded at its line where the line map is given); the frames of
// *SYSTEM write their own lines (abr3DMatrix).
class DeckLineMap;

class abrNodePart {
  public:
    explicit abrNodePart(ImportListing& listing);
    abrNodePart(const abrNodePart&) = delete;
    abrNodePart& operator=(const abrNodePart&) = delete;

    // Work node block.
    abrNodeBlock& CurrentNodeBlock() { return workBlock_; }
    int AddNodeBlockParameter(int id, const abrParameterValue& value);
    int GetNodeBlockParameter(int id, abrParameterValue& out) const;
    void SetNodeBlockKind(int kind);
    abrNodeBlockData& CurrentNodeBlockData() { return workBlock_.Data(); }
    void AddNodeBlockValue(double value, int given);
    // First letter of LINE (default 'L'), SYSTEM ('R'), REFLECT ('P') and TYPE ('R'),
    // upper-cased; the default when the parameter is absent.
    char NgenLineType() const;
    char NodeSystemType() const;
    char NcopyReflectType() const;
    char NmapType() const;
    int NodeBlockHasNset() const;
    int NfillHasBias() const;
    int NfillHasTwoStep() const;
    int NfillHasSingular() const;
    // Each 1 when its parameter is present and neither of the other two is.
    int NcopyHasPole() const;
    int NcopyHasReflect() const;
    int NcopyHasShift() const;
    void AddNode(const abrNode& node);
    // Whether the block being read defines the node already (FindNode finds the nodes of the
    // stored blocks only).
    bool WorkBlockHolds(int id) const;
    // Stores the block's node set, if it names one (with the block's node ids), then the block;
    // the work block starts again empty, with the same system number.
    void EndNodeBlock();

    // Work node set.
    abrNodeSet& CurrentNodeSet() { return workSet_; }
    int AddNodeSetParameter(int id, const abrParameterValue& value);
    // The keyword line of the block that gives the set being read its members (the first given
    // is kept; abrSet::Line).
    void SetWorkSetLine(int line) { workSet_.SetLine(line); }
    int GetNodeSetParameter(int id, abrParameterValue& out) const;
    int NodeSetGenerate() const { return workSet_.GenerateValue(); }
    int NodeSetHasElset() const { return workSet_.HasElset(); }
    void SetNodeSetFlag(int value) { workSet_.SetDefinedByKeyword(value); }
    void AddNodeToNodeSet(int id) { workSet_.Insert(id); }
    // first, first + step, ... up to last; nothing when step <= 0 or last < first. The count
    // runs in 64 bits, so a range ending near the largest id ends.
    void AddNodeRangeToNodeSet(int first, int last, int step);
    // Merges the ids of the stored set of that name (nothing when there is none) and records
    // the name among the work set's referenced names.
    void AddNodeSetReferences(const std::string& name);
    void RecordNodeSetReference(const std::string& name);
    // Stores the work set and starts a new one: no ids, parameters or names, flag 0. A set of
    // a name already stored is merged into that one (its ids, names and a set flag): true when
    // the set is new.
    bool AddNodeSet();

    // Look-ups.
    abrNodeSet* NodeSetByName(const std::string& name);
    const abrNodeSet* NodeSetByName(const std::string& name) const;
    const abrNodeSet& NodeSetOrEmpty(const std::string& name) const;
    abrNodeRef FindNode(int id);
    abrNodeView FindNode(int id) const;
    // Whether FindNode finds the node, without reading it.
    bool DefinesNode(int id) const { return nodeIndex_.Find(id) != nullptr; }
    int NodeBlockCount() const { return static_cast<int>(blocks_.size()); }
    const abrNodeBlock& NodeBlockAt(int i) const;
    int NodeSetCount() const { return static_cast<int>(nodeSets_.size()); }
    const std::vector<abrNodeSet>& NodeSets() const { return nodeSets_; }
    int TransformCount() const { return static_cast<int>(transforms_.size()); }
    abrTransform& TransformAt(int i);
    const abrTransform& TransformAt(int i) const;
    int SystemCount() const { return static_cast<int>(systems_.size()); }
    const abrSystem& SystemAt(int i) const;

    // Coordinate systems.
    abrSystem& CurrentSystem() { return currentSystem_; }
    void AddSystemPoint(const double point[3]) { currentSystem_.AddPoint(point); }
    // A *SYSTEM block's first line starts the system afresh: a block right after another replaces
    // it, as the solver reads the later one for the nodes after it.
    void StartSystem() { currentSystem_.Clear(); }
    void CloseSystem();
    int CheckSystem() { return currentSystem_.Check(listing_); }
    int SystemIsDefined() const { return currentSystem_.DefinedFlag() == 1 ? 1 : 0; }
    void SetSystemCoordinateType(int type) { currentSystem_.SetCoordinateType(type); }
    void AddSystem();
    // origin + local as a row vector times the rotation, of the current system.
    abr3DVector SystemToGlobal(const abrVector& local) const;

    // Transforms.
    abrTransform& CurrentTransform() { return workTransform_; }
    int AddTransformParameter(int id, const abrParameterValue& value);
    void SetTransformPoints(const double a[3], const double b[3]);
    abrTransform& NumberCurrentTransform();
    void AddTransform();
    const abrTransform* TransformForNodeSet(const std::string& name) const;
    int HasTransformForNodeSet(const std::string& name) const;
    static abr3DVector TransformOrigin(const abrTransform& t) { return t.PointA(); }
    // 0 for a TYPE starting with R, absent, or starting with anything else; 1 for C, 2 for S.
    static int TransformType(const abrTransform& t);
    // Rows x, y, z of the transform's frame. TYPE R: x along a, b in the x-y plane. TYPE C and
    // S: z from a towards b, x = PerpendicularTo (z), y = z cross x.
    abr3DMatrix TransformMatrix(const abrTransform& t, const DeckLineMap* lines = nullptr) const;
    // The frame of a TYPE C or S transform whose points are a and b (TransformMatrix's): the
    // export turns the axis it writes back through it.
    static abr3DMatrix AxialFrame(const abrVector& a, const abrVector& b);
    // A vector perpendicular to v, divided by the sum of the squares of the two components it
    // uses (not its root); zero for a zero v.
    static abr3DVector PerpendicularTo(const abrVector& v);

    // The node pass: every node of a stored set named by a transform's NSET carries the number
    // of the first such transform; a node in several such sets, the number of the set stored
    // last. Ids without a node are skipped.
    void UpdateNodeTransforms();

    // Empties stored sets, transforms and blocks and resets the work block and work set; the
    // systems and the work transform stay.
    void ClearNodePart();
    // Clears as ClearNodePart does and hands over the coordinates of every stored block, which
    // stay where they are (for those who read them in place).
    std::vector<std::vector<double>> TakeCoordinateLists();

  private:
    char FirstLetter(int id, char absent) const;
    int BlockHas(int id) const;
    // Moves the work set into the stored sets and indexes its name, or merges it into the
    // stored set of its name; true when the set is new.
    bool StoreWorkSet();
    void StoreWorkBlock();

    ImportListing& listing_;
    abrNodeBlock workBlock_;
    abrNodeSet workSet_;
    abrTransform workTransform_;
    std::vector<abrNodeSet> nodeSets_;
    std::vector<abrTransform> transforms_;
    std::vector<abrNodeBlock> blocks_;
    std::vector<abrSystem> systems_;
    abrSystem currentSystem_;
    const abrNodeSet emptySet_;
    // Handed out for a transform position out of range; reset on every such call.
    abrTransform outOfRange_;

    IdIndex nodeIndex_;
    // The ids of the block being read, once they come out of ascending order (before that, the
    // block's own sorted ids answer WorkBlockHolds).
    IdIndex workIndex_;
    bool workIndexed_ = false;
    // Set name -> position of the first stored set of that name.
    std::unordered_map<std::string, int> setIndex_;
};

}  // namespace PelmorOrvia
