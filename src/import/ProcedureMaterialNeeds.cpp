/*
 * Compares one step of the history with a table of the material data its procedure needs and warns
 * at the procedure's line. NameProcedureMaterialNeeds reads the procedure, decides whether a heat
 * transfer is transient, then walks the table and gives one warning for each row that is not met.
 * The materials come from MaterialsInUse, which starts from the sections, so a material that no
 * section names is not reported. The warnings are the whole result.
 */
#include "import/ProcedureMaterialNeeds.h"

#include <set>
#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "pelmor_api/base/Tolerance.h"
#include "reader/materials/MaterialValue.h"
#include "reader/materials/abrMaterial.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"
#include "reader/sections/abrSection.h"

namespace PelmorOrvia {

namespace {

// A procedure may have several rows; each is tested and warned about on its own, so one step can
// give several warnings.
struct ProcedureNeed {
    const char* procedure;  // as the history holds it
    bool transientOnly;
    bool ofEach;  // each material in use needs it; else at least one of them
    MaterialValue value;
    const char* keyword;
};
const ProcedureNeed kNeeds[] = {
    {"HEAT TRANSFER", false, true, MaterialValue::ThermalConductivity, "*CONDUCTIVITY"},
    {"HEAT TRANSFER", true, true, MaterialValue::MassDensity, "*DENSITY"},
    {"HEAT TRANSFER", true, true, MaterialValue::SpecificHeat, "*SPECIFIC HEAT"},
    {"FREQ", false, false, MaterialValue::MassDensity, "*DENSITY"},
};

// The section kinds whose MATERIAL holds the element's continuum: beam, membrane, shell, solid.
const int kMaterialSections[] = {1002, 1006, 1009, 1010};

// Any procedure but FREQ gets the heat transfer keyword, so a row for a new procedure needs a case
// here too.
const char* KeywordOf(const std::string& procedure) {
    return procedure == "FREQ" ? "*FREQUENCY" : "*HEAT TRANSFER";
}

// The materials the sections name, in deck order of their first use, each once; a name no
// material has is left to the material upload.
std::vector<const abrMaterial*> MaterialsInUse(AbaqusImporter& importer) {
    std::set<std::string> seen;
    std::vector<const abrMaterial*> used;
    for (int i = 0; i < importer.sections.Count(); ++i) {
        const abrSection section = importer.sections.At(i);
        bool takes = false;
        for (const int kind : kMaterialSections) {
            takes = takes || section.Kind() == kind;
        }
        if (!takes) {
            continue;
        }
        const std::string name = ParameterText(section.Parameters(), PARAM_MATERIAL);
        // The failed insert marks a name an earlier section already used, which keeps a material
        // from being listed twice.
        if (name.empty() || !seen.insert(name).second) {
            continue;
        }
        for (const abrMaterial& material : importer.materials.Materials()) {
            if (material.GetName() == name) {
                // The pointer refers into the importer's material list, so the result holds only
                // while that list is unchanged. Of several materials with one name the first is
                // taken.
                used.push_back(&material);
                break;
            }
        }
    }
    return used;
}

}  // namespace

void NameProcedureMaterialNeeds(AbaqusImporter& importer, int s) {
    std::string procedure;
    importer.history.StepProcedure(s, procedure);
    abrParameterValue value;
    // Any answer but 1 for STEADY STATE makes the heat transfer transient; the parameter's value
    // is not looked at.
    const bool transient = procedure == "HEAT TRANSFER" &&
                           importer.history.GetStepParameter(PARAM_STEADYSTATE, value, s) != 1;
    const int line = importer.history.StepProcedureLine(s);
    const char* const keyword = KeywordOf(procedure);
    std::vector<const abrMaterial*> used;
    bool looked = false;
    for (const ProcedureNeed& need : kNeeds) {
        if (procedure != need.procedure || (need.transientOnly && !transient)) {
            continue;
        }
        // The flag, not an empty list, tells that the search ran, since a deck may have no
        // material in use. Steps without a matching row skip the search.
        if (!looked) {
            used = MaterialsInUse(importer);
            looked = true;
        }
        std::vector<std::string> lacking;
        for (const abrMaterial* material : used) {
            if (!material->HasProperty(need.value)) {
                lacking.push_back(material->GetName());
            }
        }
        // With three materials of which one lacks density, the FREQ row passes (1 < 3) and a
        // transient heat transfer warns; FREQ warns once all three lack it. With no material in
        // use nothing is lacking.
        if (lacking.empty() || (!need.ofEach && lacking.size() < used.size())) {
            continue;
        }
        std::string names;
        // Thirteen lacking materials give ten names and " and 3 more".
        for (std::size_t k = 0; k < lacking.size() && k < 10; ++k) {
            names += (k == 0 ? "" : ", ") + lacking[k];
        }
        if (lacking.size() > 10) {
            names += " and " + std::to_string(lacking.size() - 10) + " more";
        }
        importer.WarnHeldAtLine(
            line, std::string(keyword) + (transient ? " (transient: no STEADY STATE)" : "") +
                      " needs " + need.keyword + " of " +
                      (need.ofEach ? "each material its elements take" : "the model's materials") +
                      ", and material" + (lacking.size() == 1 ? " " : "s ") + names +
                      (lacking.size() == 1 ? " has" : " have") +
                      " none: the solver stops on it or computes without it");
    }
    // Stands outside the loop because it does not depend on the materials: it can warn when every
    // row is met.
    if (transient && importer.fields.initialTemperature == kUnsetValue) {
        importer.WarnHeldAtLine(line,
                                "*HEAT TRANSFER (transient: no STEADY STATE) in a deck without "
                                "*INITIAL CONDITIONS, TYPE=TEMPERATURE: every node starts at 0, as "
                                "the host holds it (CalculiX stops and asks for them)");
    }
}

}  // namespace PelmorOrvia
