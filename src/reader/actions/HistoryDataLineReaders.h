#pragma once

namespace PelmorOrvia {

class KeywordActionTable;

// The data-line readers of the loads, the procedures and the output requests.
//
// Loads fill the current item of the work load block and add it; field 1 is an entity id when
// it reads as an integer, else a set (or surface) name as written. *CLOAD, *CFLUX, *CFILM,
// *DLOAD, *DSLOAD and *DFLUX read only in history data; *BOUNDARY, *FILM and *RADIATE read
// everywhere, *BOUNDARY without a magnitude outside history data.
//   *BOUNDARY  node, first DOF or a type name, last DOF, magnitude; a pre-tension node gives a
//              pre-tension load (kind 0) instead
//   *CLOAD     node, DOF, magnitude; a zero magnitude, or one that does not read, adds nothing;
//              a pre-tension node gives a pre-tension load of kind 1
//   *CFLUX     node, DOF, magnitude
//   *CFILM     node or node set, sink (20.0 when given but not a number), coefficient (0.0001
//              likewise); a line of four fields, or in fixed columns, has the node's area
//              second, not read
//   *DLOAD     element, label, magnitude and the label's extra data (axis, direction, pipe,
//              heights); body, edge and TRVEC labels are skipped with a warning once a parse
//   *DSLOAD    P on a surface becomes label DS; other labels are skipped with a warning once
//   *DFLUX, *FILM, *RADIATE   label, magnitude or sink and coefficient
// Procedures (*STATIC, *BUCKLE, *FREQUENCY): four time values, -77777.0 where missing.
// Output requests: each field (case ignored) naming a variable that the host gives back under
// this kind of request in this kind of step adds its key (164 to 211) to the step and marks its
// output group (contact requests mark none). Any other field (a variable the import does not read,
// one the host gives back under another kind of request, in the other kind of step or to the output
// database only) is named with its line: the request comes back without it.
void AddHistoryDataLineReaders(KeywordActionTable& table);

// Where the host gives an output variable back: under a node or an element request of the
// structural or of the thermal output request, under a contact request, or to the output
// database only (never to the data or results file).
enum class OutputSide : int {
    StructuralNode,
    StructuralElement,
    ThermalNode,
    ThermalElement,
    Contact,
    DatabaseOnly,
};

// One output variable: its name, step parameter key, output group (-1 none), whether node,
// element and contact requests of the format take it, and where the host gives it back (which
// decides whether the import keeps it).
struct OutputVariable {
    const char* name;
    int key;
    int group;
    bool node;
    bool element;
    bool contact;
    OutputSide side;
};
// The output variables, in key order.
const OutputVariable* OutputVariables(int& count);

}  // namespace PelmorOrvia
