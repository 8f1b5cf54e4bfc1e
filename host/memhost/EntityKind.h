#pragma once

namespace Memhost {

// The kinds of entity the in-memory host keeps in its store.
enum class EntityKind {
    Fem,
    Sim,
    MeshCollector,
    ElementCollector,
    NodeCollector,
    Material,
    Physical,
    LaminateZone,
    Ply,
    Section,
    Ssmo,
    Region,
    Group,
    DofSet,
    SuperElement,
    Csys,
    Solution,
    Step,
    Lbc,
    TargetSet,
    MeshMating,
    FieldTable,
};

// The schema section prefix of a kind ("material", "physical" ...).
const char* KindName(EntityKind kind);

}  // namespace Memhost
