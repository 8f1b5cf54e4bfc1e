#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "reader/sections/abrSection.h"

namespace PelmorOrvia {

class abrElementList;

// The sections and orientations of the parsed deck. A section keyword or *ORIENTATION fills the
// current record through the setters and stores it at its block end (AddCurrent): kind 1012
// goes to the orientations, every other kind to the sections, both in deck order, and the
// current record is reset (abrSection::Reset). The section pass numbers and filters the stored
// sections; the element list, the element passes and the import read them. Every record handed
// out is a copy; a position or name that does not exist hands out an empty record.
//
// Wiring: the list reads the parsed deck's element blocks through the element list it is built
// with (IsPipeOrElbow).
//
// *ELSET definitions: an *ELSET block names its set (SetPendingElset, which also forgets the
// member names of the block before), lists the names of other sets on its data lines
// (AddPendingElsetMember) and at its end appends (name, member names) to the definitions
// (AddElsetDefinition). They let a section whose ELSET is such a set find the member sets'
// blocks:
//   FindByElset (name)  alias := name, or the name of the last definition that lists name;
//                       the position of the first section whose ELSET equals alias or name;
//                       -1 when none.
//   DefiningElsetName (name)  the name of the first definition listing name; empty when none.
//   FirstMemberElset (name)   the first member of the first definition of that name that has
//                             members; empty when none.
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
    void SetDefaultDirection() { current_.SetDirection(0.0, 0.0, -1.0); }
    void StartArbitrarySection(int count, double x1, double y1, double x2, double y2,
                               double thickness);
    // A segment from the end of the last one, (0, 0) when there is none, to (x, y).
    void AddSegmentFromLast(double x, double y, double thickness);
    void AddLayerWithAngle(double thickness, int points, const std::string& material, double angle);
    void AddLayerWithOrientation(double thickness, int points, const std::string& material,
                                 const std::string& orientation);
    void AddGeneralMaterialLine(const double values[4]) { current_.AddGeneralMaterialLine(values); }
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
    void SetCentroid(double x, double y) { current_.SetCentroid(x, y); }
    void SetShearCenter(double x, double y) { current_.SetShearCenter(x, y); }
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

    // *ELSET definitions.
    void SetPendingElset(const std::string& name);
    void AddPendingElsetMember(const std::string& name);
    void AddElsetDefinition();

    // The stored records.
    int Count() const { return static_cast<int>(sections_.size()); }
    int OrientationCount() const { return static_cast<int>(orientations_.size()); }
    abrSection At(int i) const;
    abrSection OrientationAt(int i) const;
    // Property number (157) / material number (150) of the section at i; -1 when absent.
    int PropertyNumberAt(int i) const;
    int MaterialNumberAt(int i) const;
    // The first section with property number n; otherwise an empty record with found flag 0.
    abrSection SectionByPropertyNumber(int n) const;
    // The first orientation whose NAME equals name; otherwise an empty record (found flag 1).
    abrSection OrientationByName(const std::string& name) const;
    int FindByElset(const std::string& name) const;
    std::string DefiningElsetName(const std::string& name) const;
    std::string FirstMemberElset(const std::string& name) const;

    // The last beam profile number given (0 before the section pass converts any).
    int ProfileCounter() const { return profileCounter_; }

  private:
    struct ElsetDefinition {
        std::string name;
        std::vector<std::string> members;
    };

    abrElementList& elements_;
    abrSection current_;
    std::vector<abrSection> sections_;
    std::vector<abrSection> orientations_;
    std::string pendingElset_;
    std::vector<std::string> pendingMembers_;
    std::vector<ElsetDefinition> definitions_;
    int profileCounter_ = 0;
    // Orientation NAME -> position of the first orientation of that name.
    std::unordered_map<std::string, int> orientationNames_;
};

}  // namespace PelmorOrvia
