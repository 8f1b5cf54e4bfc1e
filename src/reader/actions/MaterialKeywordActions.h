#pragma once

namespace PelmorOrvia {

class KeywordActionContext;
class KeywordActionTable;

// The actions of the material keywords. A material starts at the NAME of *MATERIAL or at the
// end of a *GASKET BEHAVIOR line and stays pending (not yet in the material list) until the
// next material starts or the model data ends; only then is it stored, or dropped when an
// unsupported *HYPERELASTIC or *HYPERFOAM parameter marked it to be skipped ("  ......Skipping
// material which is not supported." each time).
//
// Property keywords fill the material list's current property block; their ends set the
// block's kind and add it to the current material (*PLASTIC also records whether its last
// line carried a temperature, key 153: 1 for three or more values, 0 for two, nothing for
// one). *HYPERELASTIC and *HYPERFOAM write their done line each time and mark the material's
// class (key 151). The *GASKET ELASTICITY, *GASKET THICKNESS BEHAVIOR and *CREEP ends belong
// to their data-line readers; here their parameters set the state those ends read (membrane
// gasket, loading direction and the per-material unloading count, whether a LAW was given).
void AddMaterialKeywordActions(KeywordActionTable& table);

// The end of the model data: the pending material is stored (or dropped) and the material
// list's work records emptied.
void EndMaterialData(KeywordActionContext& context);

}  // namespace PelmorOrvia
