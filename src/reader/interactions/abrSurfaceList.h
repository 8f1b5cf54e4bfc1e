#pragma once

#include <string>
#include <unordered_map>

#include "reader/interactions/abrRecordList.h"
#include "reader/interactions/abrSurface.h"

namespace PelmorOrvia {

// The surfaces of the parsed deck (*SURFACE, also spelled *SURFACE DEFINITION).
//
// Writing: AddParameter takes the keyword line's TYPE, NAME and TRIM (values upper-cased by
// the action); every data line adds one face entry (AddElementFace, AddElementSetFace); the
// block end stores the surface (AddCurrent), and the next *SURFACE starts from a new surface:
// element-based, trim 1, no name, no faces, negative side clear. Nothing of one surface
// carries over to the next.
//
// Face labels, as numbers the solver reads (a shell's S1 is its SNEG, its S2 its SPOS):
//   "S3" ...    the integer after the first character (3)
//   "SPOS"      2
//   "SNEG"      1, and the surface's negative side becomes 1
//   other       0
//   (none)      -1
//
// Reading never fails:
//   At (n)                      the n-th stored surface (1-based), or a surface of type -1
//   Find (name)                 the first stored surface of exactly that name (case counts),
//                               or a surface of type -1; a name -> first position index kept
//                               beside the list answers
class abrSurfaceList : public abrRecordList<abrSurface> {
  public:
    abrSurfaceList() : abrRecordList(abrSurface(abrSurface::kNotFound)) {}

    // TYPE: node-based when the text is exactly "NODE", else element-based. NAME: the name.
    // TRIM: 0 when the text is exactly "YES", else 1. Answers whether it took the id (false for
    // any other parameter, which is left).
    bool AddParameter(int id, const std::string& text);
    void AddElementFace(int label, const std::string& faceLabel);
    void AddElementSetFace(const std::string& setName, const std::string& faceLabel);
    void AddCurrent();
    // Drops the stored surfaces and their indexes; the current record stays.
    void Clear();

    const abrSurface& Find(const std::string& name) const;

    // The face number of a label, by the table above; negative is set for "SNEG".
    static int FaceNumber(const std::string& faceLabel, bool& negative);

  private:
    void AddFace(abrSurfaceFace face, const std::string& faceLabel);

    std::unordered_map<std::string, int> nameIndex_;
};

}  // namespace PelmorOrvia
