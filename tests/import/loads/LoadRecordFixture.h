#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "ImportModelFixture.h"
#include "import/AbaqusImporter.h"
#include "pelmor_api/attributes/Attribute.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/Table.h"
#include "pelmor_api/values/TargetSet.h"

// A parsed deck whose nodes are uploaded into the model, and the model's load records and tables
// as one line each.
class LoadRecordFixture : public ImportModelFixture {
  protected:
    // Parses the deck and uploads its nodes and systems, as the import does before the loads.
    PelmorOrvia::AbaqusImporter& LoadNodes(const std::string& deck) {
        PelmorOrvia::AbaqusImporter& importer = Parse(deck);
        EXPECT_EQ(PelmorOrvia::UploadNodes(importer), 0);
        return importer;
    }

    // "neutral name | subtype | tag | name | properties | target kind: ids" of every record in
    // order (element faces and edges as element/number). Integers and doubles print as values,
    // double lists joined by ",", tables as "name*scale values".
    std::vector<std::string> Records(bool withNames = false) {
        std::vector<std::string> lines;
        PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
        for (int i = 0; i < lbcs.NumLbcs(); ++i) {
            const PelmorOrvia::LbcRecord& record = lbcs.GetRecord(i);
            std::ostringstream line;
            line << record.neutralName << " | " << record.subtype << " | " << record.tag;
            if (withNames) {
                line << " | " << record.name;
            }
            line << " |";
            for (int a = 0; a < record.attributes.Size(); ++a) {
                line << " " << Value(record.attributes[a]);
            }
            for (const PelmorOrvia::TargetSet& set : record.targetSets) {
                line << " | " << PelmorOrvia::TargetSet::KindName(set.GetKind()) << ":";
                if (set.GetKind() == PelmorOrvia::TargetSet::kNodes) {
                    for (const auto& item : set.GetNodes()) {
                        line << " " << item.first;
                    }
                } else if (set.GetKind() == PelmorOrvia::TargetSet::kElements) {
                    for (const auto& item : set.GetElements()) {
                        line << " " << item.first;
                    }
                } else {
                    for (const auto& item : set.GetElementFaces()) {
                        line << " " << item.first << "/" << item.second;
                    }
                }
            }
            lines.push_back(line.str());
        }
        return lines;
    }

    static std::string Value(const PelmorOrvia::Attribute& attribute) {
        std::ostringstream text;
        text << attribute.name << "=";
        switch (attribute.type) {
            case PelmorOrvia::ATT_INTEGER:
                text << attribute.intValue;
                break;
            case PelmorOrvia::ATT_DOUBLE:
                text << attribute.doubleValue;
                break;
            case PelmorOrvia::ATT_TABLE:
                text << attribute.table->GetName() << "*";
                for (std::size_t i = 0; i < attribute.doubles.size(); ++i) {
                    text << (i > 0 ? "," : "") << attribute.doubles[i];
                }
                break;
            default:
                for (std::size_t i = 0; i < attribute.doubles.size(); ++i) {
                    text << (i > 0 ? "," : "") << attribute.doubles[i];
                }
        }
        return text.str();
    }

    // "name (independent quantity -> dependent quantities): rows" of the first table
    // of that name in the simulation context, or "name: none".
    std::string TableLine(const std::string& name) {
        PelmorOrvia::Table* table = model->GetFieldsManager().Find(name, 1);
        if (table == nullptr) {
            return name + ": none";
        }
        std::ostringstream line;
        line << name << " (" << table->GetIndependentQuantity(0) << " ->";
        for (int d = 0; d < table->NumDependentVariables(); ++d) {
            line << " " << table->GetDependentQuantity(d);
        }
        line << "):";
        for (int row = 0; row < table->NumRows(); ++row) {
            line << " " << table->GetIndependentValues(row)[0] << "->";
            const auto values = table->GetDependentValues(row);
            for (std::size_t i = 0; i < values.size(); ++i) {
                line << (i > 0 ? "," : "") << values[i];
            }
        }
        return line.str();
    }
};
