#include "ProcessState.h"

#include <utility>

#include "check/logging/ModelCheckLogger.h"
#include "export/deck/HostName.h"
#include "import/ProcessImportListing.h"
#include "import/abrModel.h"
#include "main/DeckWriterSeam.h"
#include "main/DiagnosticsPath.h"
#include "massprops/log/MassPropLog.h"
#include "massprops/log/MassPropMessages.h"
#include "pelmor_api/base/DerivedFile.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/SendRefusals.h"
#include "pelmor_api/lbc/LbcNameRegistry.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/services/Stavel.h"
#include "pelmor_api/units/UnitsConverter.h"

void ResetProcessState() {
    PelmorOrvia::ModelCheckLogger::Release();
    PelmorOrvia::DestroyTranslatorLoggers(nullptr);
    PelmorOrvia::LbcNameRegistry::Destroy();
    PelmorOrvia::UnitsConverter::Destroy();
    PelmorOrvia::Stavel::Destroy();
    PelmorOrvia::HostServices::Release();
    PelmorOrvia::ClearSendRefusals();
    PelmorOrvia::ClearReadRefusals();
    PelmorOrvia::ClearFilesRead();
    PelmorOrvia::SetHostNameSource({});
    SetDeckWriter({});
    SetLastDiagnosticsPath("");
    PelmorOrvia::MassPropMessages::Instance().Clear();
    PelmorOrvia::ResetProcessImportListing();
    PelmorOrvia::SetCurrentParsedModel(nullptr);
    PelmorOrvia::MassPropLogger().RemoveChild("mass_prop_orvia_list_window");
}

void ProcessStateListener::OnTestProgramStart(const ::testing::UnitTest& /*unitTest*/) {
    reporter = Pelmor::SetCheckReporter(nullptr);
    Pelmor::SetCheckReporter(reporter);
    timeSource = PelmorOrvia::SetLocalTimeSource(nullptr);
    PelmorOrvia::SetLocalTimeSource(timeSource);
}

void ProcessStateListener::OnTestEnd(const ::testing::TestInfo& /*test*/) {
    ResetProcessState();
    Pelmor::SetCheckReporter(reporter);
    PelmorOrvia::SetLocalTimeSource(timeSource);
}
