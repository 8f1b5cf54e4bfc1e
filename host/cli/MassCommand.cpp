/*
 * Asks the module for the mass properties of a sample or an imported deck and prints them with
 * matching units. Run builds a property table of empty outputs plus the inputs from the options,
 * opens the model through ModelSource, and lets the module fill the table, which it then reads
 * back from the host by key. Options and the entry point are checked before the model is opened,
 * so a mistake there costs no import. The final code goes through ModelSource::Finish, which
 * brings in the import's own result.
 */
#include "cli/MassCommand.h"

#include <memory>

#include "cli/ExportCommand.h"
#include "cli/ModuleLoader.h"
#include "cli/ParseText.h"
#include "cli/SampleElements.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/proxies/MemPropertyTable.h"
#include "memhost/samples/MassBox.h"

namespace OrviaHost {

namespace {

using Memhost::ValueKind;

constexpr int kExitComputed = 0;
// The largest N taken in box-hex:N; checking it first keeps a mistyped size from starting a huge
// build.
constexpr int kMaxMassBoxCells = 200;
constexpr const char* kMassBox = "box-hex:";

// The dimension of a value: the powers of length and mass.
struct Dimension {
    int length;
    int mass;
};

// Each row is used twice: Run adds an empty Double value under its name before the call, and
// prints the rows in this order after it. "Total Mass" must stay among them, because Run looks it
// up by name.
const struct {
    const char* name;
    Dimension dimension;
    // Marks the coordinates that mean nothing for a model without mass; Run prints "none" for them
    // in that case.
    bool centreOfGravity = false;
} kOutputs[] = {
    {"Length", {1, 0}},
    {"Area", {2, 0}},
    {"Volume", {3, 0}},
    {"Total Mass", {0, 1}},
    {"Structural Mass", {0, 1}},
    {"Nonstructural Mass", {0, 1}},
    {"X CG", {1, 0}, true},
    {"Y CG", {1, 0}, true},
    {"Z CG", {1, 0}, true},
    {"Ixx", {2, 1}},
    {"Iyy", {2, 1}},
    {"Izz", {2, 1}},
    {"Ixy", {2, 1}},
    {"Ixz", {2, 1}},
    {"Iyz", {2, 1}},
};

// The units the stand-in's models are built in: its metric and its English part units.
const struct {
    // The order matters: Run picks row 0 for metric and row 1 for English units by index.
    bool english;
    const char* length;
    const char* mass;
    const char* system;
} kHostUnits[] = {
    {false, "mm", "kg", "millimetre, kilogram, second, milli-newton"},
    {true, "in", "lbf s^2/in", "inch, pound-force second squared per inch, second, pound-force"},
};

// "kg mm^2" for mass 1, length 2.
std::string UnitText(const Dimension& dimension, const char* length, const char* mass) {
    // Powers of zero or less are left out, and mass is written without an exponent, so a row with
    // mass 2 would print wrongly. Area, {2, 0}, gives "mm^2" with no blank in front, and X CG, {1,
    // 0}, gives plain "mm".
    std::string text;
    if (dimension.mass > 0) {
        text += mass;
    }
    if (dimension.length > 0) {
        text += (text.empty() ? "" : " ") + std::string(length) +
                (dimension.length > 1 ? "^" + std::to_string(dimension.length) : "");
    }
    return text;
}

enum class InputKind { kWholeNumber, kNumberList, kNumber };

struct InputRow {
    const char* name;
    InputKind kind;
};

// Names must match in full, blanks and case included. The message for an unknown item at the end
// of AddInput repeats them and has to be kept in step, and Run looks up "Subset Element List" by
// the same text.
const InputRow kInputs[] = {
    {"Subset", InputKind::kWholeNumber},
    {"Subset Element List", InputKind::kNumberList},
    {"keyin temperature", InputKind::kNumber},
};

// Leaves isNull at its default, so an output goes to the module without being marked as given;
// AddInput clears the flag for inputs.
Memhost::ValueRecord Value(const std::string& name, ValueKind kind) {
    Memhost::ValueRecord value;
    value.name = name;
    value.displayName = name;
    value.kinds = {kind};
    return value;
}

// The dialog item from its command-line text; false with the reason in error.
bool AddInput(Memhost::PropertyTableRecord& record, const std::string& name,
              const std::string& text, std::string& error) {
    for (const InputRow& row : kInputs) {
        if (name != row.name) {
            continue;
        }
        bool ok = false;
        Memhost::ValueRecord value;
        switch (row.kind) {
            case InputKind::kWholeNumber:
                value = Value(name, ValueKind::Integer);
                ok = ParseInt(text, value.integer);
                break;
            case InputKind::kNumberList:
                value = Value(name, ValueKind::IntegerArray);
                ok = ParseIntList(text, value.ints);
                break;
            case InputKind::kNumber:
                value = Value(name, ValueKind::Double);
                ok = ParseDouble(text, value.real);
                break;
        }
        // The record is changed only after the text has been parsed, so a refused item leaves it
        // as it was.
        if (!ok) {
            error = "the mass-properties item " + name + " does not take '" + text + "'";
            return false;
        }
        value.isNull = false;
        record.values.push_back(value);
        return true;
    }
    error = "unknown mass-properties item '" + name +
            "' (Subset, Subset Element List, keyin temperature)";
    return false;
}

// The box of steel bricks for box-hex:N, else the export samples.
std::shared_ptr<Memhost::HostDb> BuildMassSample(const std::string& name, std::string& error) {
    const std::string prefix = kMassBox;
    // A name shorter than the prefix also compares unequal and is looked up among the export
    // samples.
    if (name.compare(0, prefix.size(), prefix) != 0) {
        return ExportCommand::BuildSample(name, error);
    }
    int cells = 0;
    // For "box-hex:12" the text after the 8 characters of the prefix is "12"; "box-hex:0" and
    // "box-hex:201" fall outside the range and are refused.
    if (!ParseInt(name.substr(prefix.size()), cells) || cells < 1 || cells > kMaxMassBoxCells) {
        error = "the sample " + name + " needs a whole number of cells from 1 to " +
                std::to_string(kMaxMassBoxCells) + " after '" + prefix + "'";
        return nullptr;
    }
    return Memhost::Samples::BuildMassBox(cells);
}

}  // namespace

int MassCommand::Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) {
    Memhost::PropertyTableRecord record;
    record.name = "Mass Properties";
    record.typeName = "Mass Properties";
    for (const auto& output : kOutputs) {
        record.values.push_back(Value(output.name, ValueKind::Double));
    }
    // Asked for as a list of texts, hence outside kOutputs, whose rows are all read as numbers.
    record.values.push_back(Value("Additional Information", ValueKind::MultiString));
    std::string error;
    for (const auto& option : options) {
        if (!AddInput(record, option.first, option.second, error)) {
            err << "orvia-host: " << error << "\n";
            return kExitUsage;
        }
    }
    auto calculateProps = module.ResolveAs<OrviaAbaqus::CalculatePropsFn>("CalculateProps");
    if (calculateProps == nullptr) {
        err << "orvia-host: " << module.Path() << " has no entry point CalculateProps\n";
        return kExitNoModule;
    }
    int exitCode = 0;
    // On failure Open has already written the reason and set exitCode, so Run just passes the code
    // on.
    const std::shared_ptr<Memhost::HostDb> db =
        source.Open(module, "mass", &BuildMassSample, out, err, exitCode);
    if (db == nullptr) {
        return exitCode;
    }
    const Memhost::Key table = db->AddTable(record);
    int answer = 0;
    {
        // Master and dialog wrap the same host, and the dialog writes to the table under this key;
        // both are gone before the results are read.
        Memhost::MemMaster master(db);
        Memhost::MemPropertyTable dialog(db, table);
        answer = calculateProps(&master, &dialog);
    }
    // The module converts nothing: the values are in the model's own units. A sample is built in
    // the stand-in's units, and so is a deck imported with its units named (the import converts
    // it); a deck imported with units "none" keeps its numbers as the deck gives them (its FEM's
    // unit kind is 0).
    const auto& units = kHostUnits[db->Services().englishUnits ? 1 : 0];
    const Memhost::Key fem = db->GetSession().workFem;
    // The fallback of 1 means that just a stored unit kind of 0 counts as "as given". Without a
    // work FEM the host's units are printed.
    const bool asGiven = fem != 0 && db->Entity(fem).Int("unitKind", 1) == 0;
    if (asGiven) {
        out << "units: as given in the deck (lengths in its length unit, masses in its mass "
               "unit)\n";
    } else {
        out << "units: " << units.length << " and " << units.mass
            << " (the stand-in's units: " << units.system << ")\n";
    }
    out << "inertias: about the origin (0, 0, 0) of the global system, not the centre of "
           "gravity\n";
    const Memhost::PropertyTableRecord& result = db->Table(table);
    // Find gives a negative index for a name that is not there, and the cast would turn that into
    // a huge one. Pass only names from kOutputs, which were added to the table above.
    const auto valueOf = [&result](const char* name) {
        return result.values[static_cast<std::size_t>(result.Find(name))].real;
    };
    // A model without mass has no centre of gravity: the 0 the module gives is no point of it.
    const bool massless = valueOf("Total Mass") == 0.0;
    for (const auto& output : kOutputs) {
        // The test is for exactly 0, so a very small mass still gets its centre printed.
        if (massless && output.centreOfGravity) {
            out << output.name << " = none (the model has no mass)\n";
            continue;
        }
        const std::string unit =
            asGiven ? "" : UnitText(output.dimension, units.length, units.mass);
        out << output.name << " = " << valueOf(output.name) << (unit.empty() ? "" : " ") << unit
            << "\n";
    }
    const auto& information =
        result.values[static_cast<std::size_t>(result.Find("Additional Information"))].strings;
    // The module's messages are printed before the failure checks below, so the reason for a
    // failure is on the stream ahead of the verdict.
    for (const std::string& line : information) {
        err << "Additional Information: " << line << "\n";
    }
    for (const Memhost::ErrorBoxRecord& box : db->Services().errorBoxes) {
        err << box.title << ": " << box.message << "\n";
    }
    // Values over fewer elements than the list asked for are no answer to it.
    const int listed = record.Find("Subset Element List");
    // The list is looked up in the input record; a negative index means the option was not given,
    // and there is nothing to compare.
    const std::string absent =
        listed < 0 ? ""
                   : AbsentElementsText(
                         source.Describe(),
                         AbsentElements(*db, record.values[static_cast<std::size_t>(listed)].ints));
    // Comes before the check of the answer, so a list with unknown elements fails even when the
    // module reports that it calculated.
    if (!absent.empty()) {
        err << "orvia-host: " << absent << " (Subset Element List)\n";
        return kExitFailed;
    }
    if (answer != OrviaAbaqus::kCalculated) {
        err << "orvia-host: the mass properties of " << source.Describe()
            << " could not be computed\n";
        return kExitFailed;
    }
    // A deck imported with lines left out keeps that code here, although the masses were computed.
    return source.Finish(kExitComputed);
}

}  // namespace OrviaHost
