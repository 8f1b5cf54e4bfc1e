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
constexpr int kMaxMassBoxCells = 200;
constexpr const char* kMassBox = "box-hex:";

const char* const kOutputs[] = {"Length",
                                "Area",
                                "Volume",
                                "Total Mass",
                                "Structural Mass",
                                "Nonstructural Mass",
                                "X CG",
                                "Y CG",
                                "Z CG",
                                "Ixx",
                                "Iyy",
                                "Izz",
                                "Ixy",
                                "Ixz",
                                "Iyz"};

enum class InputKind { kWholeNumber, kNumberList, kNumber };

struct InputRow {
    const char* name;
    InputKind kind;
};

const InputRow kInputs[] = {
    {"Subset", InputKind::kWholeNumber},
    {"Subset Element List", InputKind::kNumberList},
    {"keyin temperature", InputKind::kNumber},
};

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
    if (name.compare(0, prefix.size(), prefix) != 0) {
        return ExportCommand::BuildSample(name, error);
    }
    int cells = 0;
    if (!ParseInt(name.substr(prefix.size()), cells) || cells < 1 || cells > kMaxMassBoxCells) {
        error = "the sample " + name + " needs a whole number of cells from 1 to " +
                std::to_string(kMaxMassBoxCells) + " after '" + prefix + "'";
        return nullptr;
    }
    return Memhost::Samples::BuildMassBox(cells);
}

}  // namespace

int MassCommand::Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) const {
    if (sample.empty()) {
        err << "orvia-host: mass needs --sample NAME (see --help)\n";
        return kExitUsage;
    }
    std::string error;
    const std::shared_ptr<Memhost::HostDb> db = BuildMassSample(sample, error);
    if (db == nullptr) {
        err << "orvia-host: " << error << "\n";
        return kExitUsage;
    }
    Memhost::PropertyTableRecord record;
    record.name = "Mass Properties";
    record.typeName = "Mass Properties";
    for (const char* name : kOutputs) {
        record.values.push_back(Value(name, ValueKind::Double));
    }
    record.values.push_back(Value("Additional Information", ValueKind::MultiString));
    for (const auto& option : options) {
        if (!AddInput(record, option.first, option.second, error)) {
            err << "orvia-host: " << error << "\n";
            return kExitUsage;
        }
    }
    auto calculateProps = module.ResolveAs<ModuleLoader::CalculatePropsFn>("CalculateProps");
    if (calculateProps == nullptr) {
        err << "orvia-host: " << module.Path() << " has no entry point CalculateProps\n";
        return kExitFailed;
    }
    const Memhost::Key table = db->AddTable(record);
    int answer = 0;
    {
        Memhost::MemMaster master(db);
        Memhost::MemPropertyTable dialog(db, table);
        answer = calculateProps(&master, &dialog);
    }
    const Memhost::PropertyTableRecord& result = db->Table(table);
    for (const char* name : kOutputs) {
        out << name << " = " << result.values[static_cast<std::size_t>(result.Find(name))].real
            << "\n";
    }
    const auto& information =
        result.values[static_cast<std::size_t>(result.Find("Additional Information"))].strings;
    for (const std::string& line : information) {
        out << "Additional Information: " << line << "\n";
    }
    for (const Memhost::ErrorBoxRecord& box : db->Services().errorBoxes) {
        err << box.title << ": " << box.message << "\n";
    }
    // Values over fewer elements than the list asked for are no answer to it.
    const int listed = record.Find("Subset Element List");
    const std::string absent =
        listed < 0 ? ""
                   : AbsentElementsText(
                         sample,
                         AbsentElements(*db, record.values[static_cast<std::size_t>(listed)].ints));
    if (!absent.empty()) {
        err << "orvia-host: " << absent << " (Subset Element List)\n";
        return kExitFailed;
    }
    return answer == 0 ? kExitComputed : kExitFailed;
}

}  // namespace OrviaHost
