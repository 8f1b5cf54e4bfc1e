#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "reader/sections/abrSection.h"

namespace PelmorOrvia {
class DeckLineMap;
}

namespace PelmorOrvia {

class abrElementList;
class abrMaterialList;

// The sections and orientations of the parsed deck. A section keyword or *ORIENTATION fills the
// current record through the setters and stores it at its block end (AddCurrent): kind 1012
// goes to the orientations, every other kind to the sections, both in deck order, and the
// current record is reset (abrSection::Reset). The section pass numbers and filters the stored
// sections; the element list, the element passes and the import read them. Every record handed
// out is a copy; a position or name that does not exist hands out an empty record.
//
// Wiring: the list reads the parsed deck's element blocks and sets through the element list it
// is built with (IsPipeOrElbow, the section pass), and writes the pass's messages to that
// list's import listing.
//
// *ELSET definitions: an *ELSET block names its set (SetPendingElset, which also forgets the
// member names of the block before), lists the names of other sets on its data lines
// (AddPendingElsetMember) and at its end appends (name, member names) to the definitions
// (AddElsetDefinition). They let a section whose ELSET is such a set find the member sets'
// blocks:
//   FindByElset (name)  alias := name, or the name of the last definition that lists name;
//                       the position of the last section whose ELSET equals alias or name
//                       (a later section of an ELSET replaces an earlier one, as in the solver);
//                       -1 when none.
//   DefiningElsetName (name)  the name of the first definition listing name; empty when none.
//   FirstMemberElset (name)   the first member of the first definition of that name that has
//                             members; empty when none.
// Each answers from maps kept up as definitions and sections are stored (member -> last and
// first defining name, name -> first member, ELSET -> last section), so a look-up costs no
// walk of the definitions or the sections.
//
// *SECTION POINTS values go to the section stored last (AddSectionPoints); never to an
// orientation, and nowhere while the current record is an orientation or before a section is
// stored.
//
// IsPipeOrElbow, asked on every data line of a *BEAM SECTION that is not ARBITRARY: the block
// of the current record's ELSET (abrElementList::BlockByElset) decides: none: 1 for
// SECTION=ELBOW, else 0; a PIPE block: 1; an ELBOW block: 1, and when the current record holds
// three values or more with a third of 0.0, the block gets descriptor code, property code and
// element class 31 (those of PIPE elements) while the deck is read; any other block: 0.
//
// The section pass (Update), after the material pass and before the final element pass; the
// parameters it adds are refused where the record has the id already:
//   1. each stored element block's TYPE joins the element types of the section its ELSET finds;
//   2. the k-th orientation gets orientation number k (160);
//   3. each section, in order, with e its ELSET:
//      - element class t: of the elements of e (abrElementList::ElementClassOfSet), else of
//        the set whose definition lists e (DefiningElsetName), else of e's first member set
//        (FirstMemberElset); a fallback without a name is not looked up. Springs (133, 134)
//        take 133 for a first DOF of 1 to 3 and 134 for 4 to 6;
//      - t of -1 with no element set named e: the section is dropped with
//          "  ...WARNING : <file>, line <n>: %s, ELSET=%s: the deck defines no element of the set;
//           the section is left out"
//        (its keyword name, SectionCodes.h, and e; the place when the pass has the line map and
//        the section its line) and counted;
//      - element class (158) and its code (159); property number (157) from a counter over the
//        kinds that get one, with the orientation number of the first orientation named by
//        ORIENTATION for the kinds that take one;
//      - material number (150): of MATERIAL; else a composite *SHELL SECTION with plies takes
//        its first ply's material, naming each ply whose material the deck does not define
//        ("...: ply %s names the material %s, which the deck does not define"); else, with
//        COMPOSITE, of the material named e;
//        *MASS and *ROTARY INERTIA 0; *GASKET SECTION of BEHAVIOR; any other of the material
//        named e, 0 included. Where MATERIAL, COMPOSITE or BEHAVIOR finds no numbered material:
//          "  ...WARNING : <file>, line <n>: %s, ELSET=%s names the material %s, which the deck
//           does not define: its elements get no material"
//        and material number 0;
//   4. each section of class 10, 21, 24, 31 or 32 gets a beam profile (ConvertBeamProfile);
//   5. a *SPRING gets its spring node count (110): 1 when its first element type begins with
//      SPRING1, 2 with SPRING2, else the node count (1 or 2) of the first element of the set
//      named by its ELSET; nothing when that element is in no block.
// Messages are translated. Returns the number of sections dropped.
//
// ConvertBeamProfile numbers the section's profile with the next profile number and names it by
// its shape (BeamProfileShape.h); when a block has the section's ELSET, the block gets the
// profile number and the profile its dimensions, area (groups[0][0]) and perimeter and offsets
// (groups[2][3..5]).
class abrSectionList {
  public:
    explicit abrSectionList(abrElementList& elements);
    abrSectionList(const abrSectionList&) = delete;
    abrSectionList& operator=(const abrSectionList&) = delete;

    // Setters on the current record.
    abrSection& Current() { return current_; }
    const abrSection& Current() const { return current_; }
    void SetKind(int kind) { current_.SetKind(kind); }
    int AddParameter(int id, const abrParameterValue& value);
    void AddValues(const double values[], int count) { current_.AddValues(values, count); }
    void SetDirection(double x, double y, double z) { current_.SetDirection(x, y, z); }
    void SetIntegerData(int i1, int i2, int i3) { current_.SetIntegerData(i1, i2, i3); }
    // Direction (0, 0, -1); for SECTION=ELBOW also the integers 5, 20, 6.
    void SetBeamDefaults();
    void SetDefaultDirection() { current_.SetDefaultDirection(); }
    void StartArbitrarySection(int count, double x1, double y1, double x2, double y2,
                               double thickness);
    // A segment from the end of the last one, (0, 0) when there is none, to (x, y).
    void AddSegmentFromLast(double x, double y, double thickness);
    void AddLayerWithAngle(double thickness, int points, const std::string& material, double angle);
    void AddLayerWithOrientation(double thickness, int points, const std::string& material,
                                 const std::string& orientation);
    void SetOrientationPoints(const double a[3], const double b[3]) {
        current_.SetOrientationPoints(a, b);
    }
    void AddOrientationNodes(const int ids[], int count) {
        current_.AddOrientationNodes(ids, count);
    }
    void SetLocalAxisRotation(int axis, double angle) {
        current_.SetLocalAxisRotation(axis, angle);
    }
    // Local axis 1, angle 0.
    void SetOrientationDefaults() { current_.SetLocalAxisRotation(1, 0.0); }
    void AddMaterialLine(abrSection::MaterialLine line) {
        current_.AddMaterialLine(std::move(line));
    }
    void SetCentroid(double x, double y) { current_.SetCentroid(x, y); }
    void SetShearCenter(double x, double y, int line = 0) {
        current_.SetShearCenter(x, y);
        current_.SetShearCenterLine(line);
    }
    void AddCurrent();
    void AddSectionPoints(const double values[], int count);

    // Questions on the current record.
    int GetParameter(int id, abrParameterValue& out) const;
    int SegmentCount() const { return current_.SegmentCount(); }
    bool IsArbitrary() const { return current_.IsArbitrary(); }
    bool IsComposite() const { return current_.IsComposite(); }
    bool IsCoordinatesDefinition() const { return current_.IsCoordinatesDefinition(); }
    bool IsGeneralSection() const { return current_.IsGeneralSection(); }
    bool IsNonlinearGeneralSection() const { return current_.IsNonlinearGeneralSection(); }
    int IsPipeOrElbow();
    // Whether the current section's element set is of SPRINGA elements (its block's type), whose
    // *SPRING block gives no DOF line.
    bool IsAxialSpring() const;

    // *ELSET definitions.
    void SetPendingElset(const std::string& name);
    void AddPendingElsetMember(const std::string& name);
    void AddElsetDefinition();
    // Drops the stored sections and orientations with their indexes; the current record and
    // the *ELSET definitions stay.
    void Clear();

    // The stored records.
    int Count() const { return static_cast<int>(sections_.size()); }
    int OrientationCount() const { return static_cast<int>(orientations_.size()); }
    // Copies of the record at i, or empty records out of range.
    abrSection At(int i) const;
    abrSection OrientationAt(int i) const;
    // The section at i itself, or an empty record out of range, for a reader that looks at it
    // once per element; valid until the list changes.
    const abrSection& SectionRef(int i) const;
    // Property number (157) / material number (150) of the section at i; -1 when absent.
    int PropertyNumberAt(int i) const;
    int MaterialNumberAt(int i) const;
    // The first section with property number n; otherwise an empty record with found flag 0.
    // Keyed; valid until the list changes.
    const abrSection& SectionByPropertyNumber(int n) const;
    // The first orientation whose NAME equals name; otherwise an empty record (found flag 1).
    abrSection OrientationByName(const std::string& name) const;
    // ELSET of the section at i, empty out of range.
    std::string ElsetAt(int i) const;
    int FindByElset(const std::string& name) const;
    std::string DefiningElsetName(const std::string& name) const;
    std::string FirstMemberElset(const std::string& name) const;

    // The section pass.
    // lines, when given, places the pass's messages at the section's keyword line.
    int Update(const abrMaterialList& materials, const DeckLineMap* lines = nullptr);
    void ConvertBeamProfile(abrSection& section);

    // The last beam profile number given (0 before the section pass converts any).
    int ProfileCounter() const { return profileCounter_; }

  private:
    // The element class of a section's elements, by its ELSET and the *ELSET definitions.
    int ElementClassOf(const std::string& elset) const;
    int MaterialNumberOf(const abrSection& section, const abrMaterialList& materials,
                         const DeckLineMap* lines) const;
    void SetSpringNodeCount(abrSection& section) const;
    void IndexSections();
    int SectionPositionOf(const std::string& elset) const;

    abrElementList& elements_;
    abrSection current_;
    std::vector<abrSection> sections_;
    std::vector<abrSection> orientations_;
    std::string pendingElset_;
    std::vector<std::string> pendingMembers_;
    int profileCounter_ = 0;
    // Orientation NAME -> position of the first orientation of that name.
    std::unordered_map<std::string, int> orientationNames_;
    // Section ELSET -> position of the first section with it.
    std::unordered_map<std::string, int> sectionElsets_;
    // Property number -> position of the first section with it, made on the first look after
    // the sections change (keyedProperties_ false).
    mutable std::unordered_map<int, int> propertyPositions_;
    mutable bool keyedProperties_ = false;
    // *ELSET definitions: member -> name of the last / the first definition listing it; name ->
    // first member of the first definition of that name with members.
    std::unordered_map<std::string, std::string> lastDefiningNames_;
    std::unordered_map<std::string, std::string> firstDefiningNames_;
    std::unordered_map<std::string, std::string> firstMembers_;
};

}  // namespace PelmorOrvia
