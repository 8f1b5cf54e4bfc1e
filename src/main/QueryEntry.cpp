#include "main/QueryEntry.h"

#include <algorithm>
#include <vector>

#include "caeapi/IErrorData.h"
#include "caeapi/IQueryData.h"
#include "main/EntryGuard.h"
#include "main/RefusedAnswers.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "query/MaterialOrientationQuery.h"
#include "query/MeshThicknessConstant.h"
#include "query/ShellOffsetQuery.h"
#include "query/ThicknessQuery.h"

namespace {

using PelmorOrvia::FeModel;

constexpr int kQueryFailed = -1;
constexpr int kOrientationKind = 0;
constexpr int kThicknessKind = 1;
constexpr int kOffsetKind = 2;
constexpr int kMeshThicknessConstantKind = 3;
constexpr int kErrorCode = -1;

// A model of the host for one query: mode, no texts, no logger, no unit system.
class QueryModel {
  public:
    QueryModel(Tarvik::Caeapi::IMaster* host, int mode)
        : model(host, &beams, mode, "", "", "", "", "", "", nullptr, -1, false, 0, false, false) {}
    FeModel& operator*() { return model; }
    FeModel* operator->() { return &model; }

  private:
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    FeModel model;
};

// The answer of one element query. An answer the host refused or could not mean while the model
// was read leaves the query answered over a model the host did not give: the query fails. (The
// refusals are taken while the model lives: the last model's end empties them.)
int RunElementQuery(Tarvik::Caeapi::IMaster* host, int kind, int count, int* ids, double* out) {
    PelmorOrvia::ClearReadRefusals();
    QueryModel model(host, kind == kOrientationKind ? FeModel::kReadMode : FeModel::kQueryMode);
    const std::vector<int> listed(ids, ids + count);
    model->SetSubset(2, &listed, nullptr);
    model->SetLbcMask(0);
    if (kind == kOrientationKind) {
        model->SetPhysPropLoadFlag(true);
    }
    model->GetFromORVIA(true, nullptr);
    int answered = kQueryFailed;
    if (kind == kOrientationKind) {
        PelmorOrvia::MaterialOrientationQuery query(&*model, count, ids, out);
        answered = PelmorOrvia::QueryMaterialOrientation(query);
    } else if (kind == kThicknessKind) {
        answered = PelmorOrvia::ThicknessQuery(&*model, count, ids, out).Run();
    } else {
        PelmorOrvia::ShellOffsetQuery query(&*model, count, ids, out);
        answered = PelmorOrvia::QueryShellOffset(query);
    }
    return PelmorOrvia::ReadRefusals().empty() ? answered : kQueryFailed;
}

// The label of the property with that Uid; 0 for the empty Uid or one no property has.
int PropertyLabel(PelmorOrvia::PhysPropManager& properties, const PelmorOrvia::Uid& uid) {
    if (!uid.IsSet()) {
        return 0;
    }
    for (PelmorOrvia::PhysPropManager::Proxy property(&properties, 0);
         property.GetIndex() < properties.NumPhysProps(); ++property) {
        if (property.GetUid() == uid) {
            return property.GetId();
        }
    }
    return 0;
}

void AnswerMeshThicknessConstant(FeModel& model, Tarvik::Caeapi::IQueryData& data,
                                 Tarvik::Caeapi::IQueryData& results) {
    model.GetFromORVIA(true, nullptr);
    // The ids fill an array of the count's size: a count above any set of labels the host holds
    // is refused before the array is made.
    const PelmorOrvia::HostCount count = PelmorOrvia::HostCount::Read(
        data.GetIdCount(), "the number of ids of the query", PelmorOrvia::kMostHostLabels);
    if (count.Refused()) {
        throw PelmorOrvia::Exception("The host answered an impossible number of ids to query.");
    }
    std::vector<int> ids(count.Size());
    if (!ids.empty()) {
        data.GetIdArray(ids.data());
    }
    std::vector<PelmorOrvia::Uid> collectors;
    for (int id : ids) {
        collectors.push_back(PelmorOrvia::Uid::FromHost(id));
    }
    std::vector<int> flags;
    std::vector<PelmorOrvia::Uid> properties;
    std::vector<double> thicknesses;
    PelmorOrvia::QueryIsMeshThicknessConstant(model, collectors, flags, properties, thicknesses);
    std::vector<int> labels;
    for (const PelmorOrvia::Uid& uid : properties) {
        labels.push_back(PropertyLabel(model.GetPhysPropManager(), uid));
    }
    results.SetIntArray(flags.data(), static_cast<int>(flags.size()));
    results.SetDoubleArray(thicknesses.data(), static_cast<int>(thicknesses.size()));
    results.SetIdArray(labels.data(), static_cast<int>(labels.size()));
}

bool AnswerSolverLanguage(Tarvik::Caeapi::IMaster* host, int kind, Tarvik::Caeapi::IQueryData* data,
                          Tarvik::Caeapi::IQueryData* results, Tarvik::Caeapi::IErrorData& errors) {
    errors.Reset();
    struct Missing {
        bool missing;
        const char* message;
        const char* detail;
    };
    const Missing inputs[] = {
        {host == nullptr, "Unable to complete query due to insufficient data.", "IMaster is NULL"},
        {data == nullptr, "No data provided for query processing.",
         "IQueryData callback data is NULL"},
        {results == nullptr, "No space provided for query results.",
         "IQueryData results data is NULL"},
    };
    for (const Missing& input : inputs) {
        if (input.missing) {
            errors.AddError(kErrorCode, input.message, input.detail);
        }
    }
    if (!errors.HasError()) {
        // The refusals are taken while the model lives: the last model's end empties them.
        std::vector<PelmorOrvia::ReadRefusal> refused;
        const bool answered = GuardEntry(false, [&] {
            PelmorOrvia::ClearReadRefusals();
            QueryModel model(host, FeModel::kQueryMode);
            if (kind == kMeshThicknessConstantKind) {
                AnswerMeshThicknessConstant(*model, *data, *results);
            }
            refused = PelmorOrvia::ReadRefusals();
            return true;
        });
        if (!answered) {
            errors.AddError(kErrorCode,
                            "Global exception caught when querying the Nastran shared library.",
                            "Exception thrown in QuerySolverLanguage");
        } else if (!refused.empty()) {
            // The answers were computed over a model the host did not give whole.
            std::string each;
            for (const PelmorOrvia::ReadRefusal& refusal : refused) {
                each += (each.empty() ? "" : "; ") + RefusedAnswerText(refusal);
            }
            errors.AddError(kErrorCode, RefusedAnswersLine(refused, "the query").c_str(),
                            each.c_str());
        }
    }
    return !errors.HasError();
}

}  // namespace

extern "C" {

int QueryElements(Tarvik::Caeapi::IMaster* host, int kind, int count, int* ids, double* out) {
    return GuardEntry(kQueryFailed, [&] {
        if (count <= 0 || ids == nullptr || out == nullptr ||
            (kind != kOrientationKind && kind != kThicknessKind && kind != kOffsetKind)) {
            return kQueryFailed;
        }
        return RunElementQuery(host, kind, count, ids, out);
    });
}

bool QuerySolverLanguage(Tarvik::Caeapi::IMaster* host, int kind, Tarvik::Caeapi::IQueryData* data,
                         Tarvik::Caeapi::IQueryData* results, Tarvik::Caeapi::IErrorData* errors) {
    if (errors == nullptr) {
        return false;
    }
    return GuardEntry(false,
                      [&] { return AnswerSolverLanguage(host, kind, data, results, *errors); });
}
}
