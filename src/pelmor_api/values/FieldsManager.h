#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/values/FieldVariable.h"
#include "pelmor_api/values/Table.h"

namespace Tarvik {
namespace Caeapi {
class IFieldsManager;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// The tables the module creates, in the order they were added, until they are sent to the host's
// fields managers: context 0 to the FEM's, context 1 to the SIM's. Addresses of the tables stay
// valid while the manager lives.
class FieldsManager {
  public:
    FieldsManager();
    virtual ~FieldsManager();
    FieldsManager(const FieldsManager&) = delete;
    FieldsManager& operator=(const FieldsManager&) = delete;

    // Appends a table built from the values and answers its address. With check set, two
    // independent rows of the same length whose values all lie within 2^-23 of each other throw
    // InvalidValue, its argument naming the table and the row; nothing is added then.
    Table* AddField(const std::string& name, const Table::Variables& independentVariables,
                    const Table::Variables& dependentVariables, const Table::Rows& independentRows,
                    const Table::Rows& dependentRows, int context, int typeCode, bool check);

    // The first table of the context whose name equals the name exactly; null when none.
    Table* Find(const std::string& name, int context);
    // As Find, among the tables the predicate accepts.
    Table* Find(const std::string& name, int context,
                const std::function<bool(const Table&)>& accept);

    // Sends every table of the context, in order: 0 when all were sent, -1 at the first that
    // was not.
    int SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IFieldsManager>& fieldsManager,
                    int context, const ImportOffsets& offsets);

  private:
    std::list<Table> tables_;
    // The tables by (context, name), each list in the order they were added: a find looks at
    // the tables of its key, never at every table of the model.
    std::map<std::pair<int, std::string>, std::vector<Table*>> byName_;
};

}  // namespace PelmorOrvia
