#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "LoadRecordFixture.h"
#include "TestPaths.h"
#include "caeapi/IDoubleValue.h"
#include "caeapi/IFieldValue.h"
#include "caeapi/IIntegerValue.h"
#include "caeapi/ILbc.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IScalarFieldValue.h"
#include "caeapi/ITable.h"
#include "caeapi/IVariable.h"
#include "import/AbaqusImporter.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/lbc/LbcManager.h"

namespace {

using Tarvik::Caeapi::IPropertyTable;
using Tarvik::Caeapi::IPropertyValue;
using Tarvik::Caeapi::ITable;

std::string TableText(const ITable* table) {
    if (table == nullptr) {
        return "no table";
    }
    std::ostringstream text;
    text << table->GetName() << "(";
    for (int d = 0; d < table->GetNumDependentVariables(); ++d) {
        text << (d > 0 ? "," : "") << table->GetDependentVariable(d)->GetName();
    }
    text << ")";
    return text.str();
}

// A host value as text: integers and doubles as values ("null" for a blank double), a field as
// "table name(dependent quantities)" with "*scale" when scaled (the host names a table's
// variables by their quantities).
std::string HostValueText(IPropertyTable& table, const std::string& name) {
    std::unique_ptr<IPropertyValue> value(table.GetValue(name.c_str()));
    if (value == nullptr) {
        return "absent";
    }
    std::ostringstream text;
    auto* fieldValue = dynamic_cast<Tarvik::Caeapi::IScalarFieldValue*>(value.get());
    if (fieldValue != nullptr && fieldValue->IsField()) {
        // A value that is a double or a scalar field holding a field.
        double factor = 1.0;
        const std::unique_ptr<ITable> field(fieldValue->GetScaledField(factor));
        text << TableText(field.get()) << "*" << factor;
    } else if (auto* integer = dynamic_cast<Tarvik::Caeapi::IIntegerValue*>(value.get())) {
        text << integer->GetValue();
    } else if (auto* real = dynamic_cast<Tarvik::Caeapi::IDoubleValue*>(value.get())) {
        if (real->IsNull()) {
            text << "null";
        } else {
            text << real->GetValue();
        }
    } else if (auto* scalar = dynamic_cast<Tarvik::Caeapi::IScalarFieldValue*>(value.get())) {
        if (!scalar->IsField()) {
            text << scalar->GetValue();
        } else {
            double factor = 1.0;
            const std::unique_ptr<ITable> field(scalar->GetScaledField(factor));
            text << TableText(field.get()) << "*" << factor;
        }
    } else if (auto* field = dynamic_cast<Tarvik::Caeapi::IFieldValue*>(value.get())) {
        const std::unique_ptr<ITable> held(field->GetField());
        text << TableText(held.get());
    } else {
        text << "?";
    }
    return text.str();
}

}  // namespace

// A deck of tests/data imported into a model over the in-memory host and sent to it; the host's
// loads and constraints read back as "type: property=value ...", one line each.
class ThermalReadbackTest : public LoadRecordFixture {
  protected:
    std::vector<std::string> ImportAndReadBack(const std::string& modelFile,
                                               const std::string& history,
                                               const std::vector<std::string>& properties,
                                               bool selectiveAsField = false) {
        PelmorOrvia::AbaqusImporter& importer = Parse(
            Read(std::string(orvia_test::kTestDataDir) + "/import/loads/" + modelFile) + history);
        model = std::make_unique<PelmorOrvia::FeModel>(
            &master, &beams, kImportNewMode, "ABAQUS", importer.GetAnalysisType().c_str(), "",
            "ideal.prt", "fem1.fem", "sim1.sim", nullptr, -1, false, 0, false, true);
        importer.model = model.get();
        EXPECT_EQ(importer.Upload(false, false, selectiveAsField), 0);
        EXPECT_EQ(importer.SendToORVIA(PelmorOrvia::ImportOffsets(), nullptr), true);
        std::vector<std::string> lines;
        PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
        for (int i = 0; i < lbcs.NumLbcs(); ++i) {
            const auto host = lbcs.FindHostLbc(lbcs.GetRecord(i).id);
            if (host == nullptr) {
                lines.push_back("not sent");
                continue;
            }
            std::unique_ptr<IPropertyTable> table(host->GetPropertyTable());
            std::string line = std::string(host->GetNeutralName()) + ":";
            for (const std::string& property : properties) {
                const std::string value = HostValueText(*table, property);
                if (value != "absent") {
                    line += " " + property + "=" + value;
                }
            }
            lines.push_back(line);
        }
        return lines;
    }
};

// Fluxes, a shell film, radiation and a fixed temperature with an amplitude: the host holds
// their types and values, the tables with their quantities and scales (the amplitude flux sets
// no "distributionType": the host's default; the film's and the radiation's amplitude scale
// their sinks).
TEST_F(ThermalReadbackTest, TheHostReadsTheThermalLoadsBack) {
    EXPECT_EQ(
        ImportAndReadBack(
            "thermal.inp",
            "*STEP\n*HEAT TRANSFER\n*CFLUX\n7, 11, 7.\n*DFLUX, AMPLITUDE=RAMP\n"
            "10, S1, 2.\n*DFLUX\n10, BF, 8.\n*SFILM, AMPLITUDE=RAMP\n20, F3, 300., 10.\n"
            "*RADIATE, AMPLITUDE=RAMP\n10, R2, 300., 0.8\n*BOUNDARY, AMPLITUDE=RAMP\n"
            "7, 11, 11, 100.\n*END STEP\n",
            {"HeatFlux", "QVOL", "Temperature", "ConvCoeff", "FilmType", "TempAbsolute",
             "SurfaceEmissivity", "DistributionField", "distributionType"}),
        (std::vector<std::string>{
            "GridFlux: HeatFlux=7 distributionType=0",
            "UniformElmFlux: HeatFlux=RAMP(Heat_Flux)*2 distributionType=0",
            "VolumeHeatAdditionElements: QVOL=8 distributionType=5",
            "FreeConvection2d: Temperature=RAMP(Temperature)*300 ConvCoeff=10 FilmType=2 "
            "distributionType=5",
            "NodeIDTableFixedTemperature: Temperature=RAMP(Temperature)*1 "
            "DistributionField=Table(6)(Unitless) distributionType=17",
            "SpaceRadiationElements: TempAbsolute=RAMP(Temperature)*300 SurfaceEmissivity=0.8 "
            "distributionType=5",
        }));
}

// Temperature loads node by node and as node-id tables, one scaled by its amplitude (node by
// node, the amplitude's table scaled by the temperature).
TEST_F(ThermalReadbackTest, TheHostReadsTheTemperatureLoadsBack) {
    const std::string history =
        "*STEP\n*STATIC\n*TEMPERATURE\nPAIR, 20.\n*TEMPERATURE, AMPLITUDE=RAMP\n5, 30.\n"
        "*END STEP\n";
    const std::vector<std::string> properties = {"temperature", "DistributionField",
                                                 "distributionType"};
    EXPECT_EQ(ImportAndReadBack("structural.inp", history, properties),
              (std::vector<std::string>{
                  "tempLoad: temperature=20 distributionType=0",
                  "tempLoad: temperature=RAMP(Temperature)*30 distributionType=0"}));
    EXPECT_EQ(ImportAndReadBack("structural.inp", history, properties, true),
              (std::vector<std::string>{
                  "NodeIDTableTempLoad: temperature=1 DistributionField=Table(1)(Unitless) "
                  "distributionType=17",
                  "NodeIDTableTempLoad: temperature=RAMP(Temperature)*1 "
                  "DistributionField=Table(2)(Unitless) distributionType=17",
              }));
}
