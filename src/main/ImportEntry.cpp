#include "main/ImportEntry.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "caeapi/IMaster.h"
#include "caeapi/IPropList.h"
#include "caeapi/IServices.h"
#include "import/AbaqusImporter.h"
#include "import/ImportOptions.h"
#include "main/EntryGuard.h"
#include "main/ImportDialog.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/logging/Logger.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/units/UnitsConverter.h"

using PelmorOrvia::AbaqusImporter;
using PelmorOrvia::FeModel;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::ImportOptions;
using PelmorOrvia::TranslatorLoggers;
using Tarvik::Caeapi::IMaster;
using Tarvik::Caeapi::IServices;

namespace {

// Import's answer when it ran to its end or the importer gave up, and when a failure was caught.
constexpr int kImportEnded = -1;
constexpr int kImportFailed = 1;

// Node coordinates as the host answers them in global form.
constexpr PelmorOrvia::RefCSOption kGlobalCoordinates = 0;

// One Import call, with the translator loggers it owns for the length of the call.
class ImportRun {
  public:
    explicit ImportRun(IMaster* master) : host(PelmorOrvia::Need(master, "Null Imaster")) {}

    int Run() {
        StartLoggers();
        services.reset(host->CreateServices());
        ImportOptions options;
        ImportOffsets offsets;
        std::unique_ptr<Tarvik::Caeapi::IPropList> dialog(
            PelmorOrvia::Need(host->GetPropList(), "No import dialog options"));
        ReadImportOptions(*dialog, services.get(), options, offsets);
        bool laminate = false;
        if (services == nullptr ||
            services->GetCustomerDefault("CAE_DefaultLaminateImport", laminate) != 1) {
            laminate = false;
        }

        PelmorOrvia::AbaqusBeamDataBuilder beamData;
        FeModel model(
            host, &beamData,
            offsets.importToExisting ? FeModel::kImportExistingMode : FeModel::kImportNewMode, "",
            "", "", "", "", "", nullptr, options.units, false, kGlobalCoordinates,
            options.useBtuThermalEnergyUnits, true);
        AbaqusImporter importer(options.solverInputFileFullPath.c_str(), &model, !laminate);

        ShowStatus("Abaqus Input File Parser is working...");
        importer.ParseAndConvert();
        PelmorOrvia::UnitsConverter::Instance().SetSourceSystem(options.units);
        model.SetSolverName("ABAQUS");
        model.SetAnalysisType(importer.GetAnalysisType());
        if (!offsets.importToExisting) {
            model.SetFemFileName(options.femFileName);
            model.SetSimFileName(options.simFileName);
            model.SetIdealizedPartFileName(options.idealizedPartFileName);
        }

        ShowStatus("Prepare loading data to ORVIA...");
        if (importer.Upload(options.importElsetAsGroup, options.import3dMovAsField,
                            options.importSelectiveLoadAsField) != 0) {
            ShowStatus("Abaqus Importer aborted.");
            return kImportEnded;
        }
        ShowStatus("Sending Abaqus deck data to ORVIA......");
        ShowStatus(importer.SendToORVIA(offsets, debugLogger) ? "Importing Abaqus deck data is done"
                                                              : "Problems Importing Abaqus deck");
        return kImportEnded;
    }

  private:
    // The system-log logger and the holding window, which stays open: nothing of an import is
    // written to a file by the loggers.
    void StartLoggers() {
        loggers.reset(PelmorOrvia::CreateTranslatorLoggers());
        const bool debugging = std::getenv("KESTI_TRANSLATOR_DEBUG") != nullptr;
        if (debugging) {
            PelmorOrvia::GetAbaqusLogger()->SetThreshold(0);
            debugLogger = PelmorOrvia::GetAbaqusLogger();
        }
        std::unique_ptr<IServices> logServices(host->CreateServices());
        if (logServices != nullptr) {
            loggers->AddOrviaLogger(std::move(logServices),
                                    debugging ? 0 : PelmorOrvia::kSystemLogThreshold);
        }
        loggers->SetHolding(true);
    }

    void ShowStatus(const char* text) {
        if (services != nullptr) {
            const std::string message = PelmorOrvia::HostText(services->Translate(text));
            services->ShowStatus(message.c_str());
        }
    }

    IMaster* host;
    Pelmor::Logger* debugLogger = nullptr;
    std::unique_ptr<TranslatorLoggers, PelmorOrvia::TranslatorLoggersRelease> loggers;
    std::unique_ptr<IServices> services;
};

}  // namespace

extern "C" {

int Import(IMaster* host) {
    return GuardEntry(kImportFailed, [&] { return ImportRun(host).Run(); });
}
}
