#pragma once

#include <string>

namespace PelmorOrvia {

class wabDeck;

// The base of every section record: one record writes one section keyword block (the keyword
// that gives an element set its section, point mass or rotary inertia).
//
// Use. A writer builds a record as a local value, fills it through the setters and the public
// fields, calls wabFormat once and lets it go. A writer that prepares a record for another writer
// to finish hands over a copy: the copy constructor, or clone through the base. Copies are
// independent values and carry every field, the orientation name included.
//
// Names. wabFormat passes the element-set and material names through fixEntityName on a copy;
// the orientation name is an orientation the deck itself defines and is written as stored
// (only made deck-safe). Every wabFormat counts "PPT" and ("PPT", its section type) in the
// keyword summary, also when it writes no data line.
class abqElemPhysProp {
  public:
    // Every record of the deck writer passes kind 0.
    explicit abqElemPhysProp(int kind);
    abqElemPhysProp(const abqElemPhysProp& other) = default;
    abqElemPhysProp& operator=(const abqElemPhysProp& other) = default;
    virtual ~abqElemPhysProp();

    // A new record of the same class, owned by the caller (never the record itself). Every record
    // class overrides it; the base answers a copy of the base part.
    virtual abqElemPhysProp* clone() const;
    // Writes the record's keyword block; 0. The base writes nothing.
    virtual int wabFormat(wabDeck& deck) const;

    // Each replaces the field with the text.
    void setElsetName(std::string name);
    void setMaterialName(std::string name);
    void setOrientationName(std::string name);
    void setTypeLabel(std::string label);
    std::string getElsetName() const { return elsetName; }
    std::string getMaterialName() const { return materialName; }
    std::string getOrientationName() const { return orientationName; }
    std::string getTypeLabel() const { return typeLabel; }
    int getKind() const { return kind; }

    // Written right after the orientation name by the rotary-inertia record.
    int orientationNumber = 0;
    // Set by creators that store a material name.
    bool hasMaterial = false;
    // ORIENTATION= is written only when set.
    bool hasOrientation = false;
    // The deck writer's analysis type code, for records whose output depends on it.
    int analysisType = 0;

  protected:
    // The element-set and material names as the deck shows them.
    std::string fixedElsetName() const;
    std::string fixedMaterialName() const;
    // The orientation name as stored, made deck-safe.
    std::string safeOrientationName() const;
    // "PPT" and ("PPT", sectionType) in the keyword summary.
    static void countSection(wabDeck& deck, const char* sectionType);

  private:
    std::string elsetName;
    std::string materialName;
    std::string orientationName;
    int kind = 0;
    std::string typeLabel = "Undefined";
};

}  // namespace PelmorOrvia
