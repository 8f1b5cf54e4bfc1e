#pragma once

namespace PelmorOrvia {

class ImportListing;
class abrChangeFrictionList;
class abrClearanceList;
class abrCouplingList;
class abrElementList;
class abrHistory;
class abrInteractionList;
class abrInterferenceList;
class abrMaterialList;
class abrModelFields;
class abrNodePart;
class abrRigidBodyList;
class abrSectionList;
class abrSurfaceList;
class abrTieList;

// The members of the parsed deck that the keyword actions fill, and the import listing they
// write to. The parsed deck hands one of these to the actions; every member must outlive the
// parse. The actions never store a member anywhere else, so a deck that is cleared between two
// parses is filled afresh by the next.
struct KeywordActionTargets {
    abrModelFields& fields;
    abrNodePart& nodes;
    abrElementList& elements;
    abrSectionList& sections;
    abrMaterialList& materials;
    abrHistory& history;
    abrSurfaceList& surfaces;
    abrInteractionList& interactions;
    abrClearanceList& clearances;
    abrTieList& ties;
    abrInterferenceList& interferences;
    abrCouplingList& couplings;
    abrChangeFrictionList& frictionChanges;
    abrRigidBodyList& rigidBodies;
    ImportListing& listing;
};

}  // namespace PelmorOrvia
