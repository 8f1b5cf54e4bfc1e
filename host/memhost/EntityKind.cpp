/*
 * Gives each entity kind a fixed lower-case name, which the builder also puts in its error
 * messages.
 */
#include "memhost/EntityKind.h"

namespace Memhost {

// The names are string literals, so the pointer stays valid and the caller must not free it. A new
// enumerator needs its own case here, or its name comes out as "unknown".
const char* KindName(EntityKind kind) {
    switch (kind) {
        case EntityKind::Fem:
            return "fem";
        case EntityKind::Sim:
            return "sim";
        case EntityKind::MeshCollector:
            return "mesh collector";
        case EntityKind::ElementCollector:
            return "element collector";
        case EntityKind::NodeCollector:
            return "node collector";
        case EntityKind::Material:
            return "material";
        case EntityKind::Physical:
            return "physical";
        case EntityKind::LaminateZone:
            return "laminate zone";
        case EntityKind::Ply:
            return "ply";
        case EntityKind::Section:
            return "section";
        case EntityKind::Ssmo:
            return "ssmo";
        case EntityKind::Region:
            return "region";
        case EntityKind::Group:
            return "group";
        case EntityKind::DofSet:
            return "dof set";
        case EntityKind::SuperElement:
            return "superelement";
        case EntityKind::Csys:
            return "csys";
        case EntityKind::Solution:
            return "solution";
        case EntityKind::Step:
            return "step";
        case EntityKind::Lbc:
            return "lbc";
        case EntityKind::TargetSet:
            return "target set";
        case EntityKind::MeshMating:
            return "mesh mating";
        case EntityKind::FieldTable:
            return "field table";
    }
    // Reached only by a value that has no case above, such as an integer cast to the enum. With no
    // default in the switch, a compiler that checks enum switches can still warn of a missing
    // case.
    return "unknown";
}

}  // namespace Memhost
