#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ImportModelFixture.h"
#include "ThrownText.h"
#include "import/AbaqusImporter.h"
#include "import/SpatialFieldBuilder.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attribute.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/Table.h"
#include "pelmor_api/values/TargetSet.h"

namespace {

using PelmorOrvia::LbcRecord;
using PelmorOrvia::Table;
using PelmorOrvia::TargetSet;

// A 2 x 2 x 2 cube of C3D8 bricks (elements 1..8, element (i, j, k) = 1 + i + 2 j + 4 k), a
// C3D8R brick 9, shells 10 and 11 (11 in FLIPPED, on a negative side), then the given history.
std::string CubeDeck() {
    std::ostringstream deck;
    deck << "*HEADING\nspatial\n*NODE\n";
    auto node = [](int i, int j, int k) { return 1 + i + 3 * j + 9 * k; };
    for (int k = 0; k <= 2; ++k)
        for (int j = 0; j <= 2; ++j)
            for (int i = 0; i <= 2; ++i)
                deck << node(i, j, k) << ", " << i << ".0, " << j << ".0, " << k << ".0\n";
    deck << "*ELEMENT, TYPE=C3D8, ELSET=CUBE\n";
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                deck << 1 + i + 2 * j + 4 * k << ", " << node(i, j, k) << ", " << node(i + 1, j, k)
                     << ", " << node(i + 1, j + 1, k) << ", " << node(i, j + 1, k) << ", "
                     << node(i, j, k + 1) << ", " << node(i + 1, j, k + 1) << ", "
                     << node(i + 1, j + 1, k + 1) << ", " << node(i, j + 1, k + 1) << "\n";
    deck << "*ELEMENT, TYPE=C3D8R, ELSET=REDUCED\n9, 1, 2, 5, 4, 10, 11, 14, 13\n"
         << "*ELEMENT, TYPE=S4R, ELSET=PLATE\n10, 1, 2, 5, 4\n"
         << "*ELEMENT, TYPE=S4R, ELSET=FLIPPED\n11, 2, 3, 6, 5\n"
         << "*SURFACE, NAME=BOTTOM\nFLIPPED, SNEG\n"
         << "*STEP\n*STATIC\n";
    return deck.str();
}

// The outer faces of the cube: P1 z = 0, P2 z = 2, P3 y = 0, P4 x = 2, P5 y = 2, P6 x = 0.
std::string OuterFaces() {
    std::ostringstream lines;
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                const int element = 1 + i + 2 * j + 4 * k;
                lines << element << ", P" << (k == 0 ? 1 : 2) << ", 1.\n"
                      << element << ", P" << (j == 0 ? 3 : 5) << ", 1.\n"
                      << element << ", P" << (i == 0 ? 6 : 4) << ", 1.\n";
            }
    return lines.str();
}

class SpatialFacePressureTest : public ImportModelFixture {
  protected:
    // Parses the deck with the *DLOAD blocks and uploads its nodes and elements.
    PelmorOrvia::AbaqusImporter& Load(const std::string& dloads) {
        Parse(CubeDeck() + dloads + "*END STEP\n");
        EXPECT_EQ(PelmorOrvia::UploadNodes(*importer), 0);
        EXPECT_EQ(PelmorOrvia::UploadElements(*importer), 0);
        return *importer;
    }
    // "tag | distributionType CSYSOption table | pairs" of every record.
    std::vector<std::string> Records() {
        std::vector<std::string> lines;
        PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
        for (int i = 0; i < lbcs.NumLbcs(); ++i) {
            const LbcRecord& record = lbcs.GetRecord(i);
            std::ostringstream line;
            line << record.neutralName << " | " << record.subtype << " | " << record.tag << " | "
                 << record.attributes.GetInteger("distributionType") << " "
                 << record.attributes.GetInteger("CSYSOption") << " "
                 << record.attributes.GetTable("TotalPressure")->GetName() << " |";
            for (const TargetSet& set : record.targetSets) {
                for (const TargetSet::Item& item : set.GetElementFaces()) {
                    line << " " << item.first << "/" << item.second;
                }
            }
            lines.push_back(line.str());
        }
        return lines;
    }
    // "x y z -> pressure" rows of a simulation field.
    std::vector<std::string> Rows(const std::string& name) {
        std::vector<std::string> rows;
        const Table* table = model->GetFieldsManager().Find(name, 1);
        if (table == nullptr) {
            return {"none"};
        }
        for (int row = 0; row < table->NumRows(); ++row) {
            std::ostringstream line;
            const auto& point = table->GetIndependentValues(row);
            line << point[0] << " " << point[1] << " " << point[2] << " -> "
                 << table->GetDependentValues(row)[0];
            rows.push_back(line.str());
        }
        return rows;
    }
};

const std::string kRecord =
    "2D3DFaceNormalSpatialPressure | Normal on 2D elements or 3D element faces - spatial | ";

TEST_F(SpatialFacePressureTest, TheOuterFacesOfACubeMakeOneFieldAndOneRecord) {
    Load("*DLOAD\n" + OuterFaces()).UploadSpatialFacePressure(1);
    const std::vector<std::string> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].substr(0, records[0].find(" | 1/")),
              kRecord + "1 | 19 10 NormalPressure_Spatial");
    EXPECT_EQ(model->GetLbcManager().GetRecord(0).targetSets.at(0).GetElementFaces().size(), 24u);
    const Table* table = model->GetFieldsManager().Find("NormalPressure_Spatial", 1);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->NumRows(), 24);
    EXPECT_EQ(table->GetType(), 19);
    EXPECT_EQ(table->GetName(), "NormalPressure_Spatial");
    EXPECT_EQ(Rows("NormalPressure_Spatial(1)"), std::vector<std::string>{"none"});
}

TEST_F(SpatialFacePressureTest, CoincidentCentresSplitAndTargetsKeepTheirMagnitudes) {
    // Elements 1 and 2 share the face x = 1 (P4 of 1, P6 of 2); element 99 does not exist;
    // shell 11 lies on the negative side of BOTTOM, which a *DLOAD line does not turn.
    Load("*DLOAD\n1, P4, 2.\n99, P1, 7.\n2, P6, 3.\n2, P2, 4.\n11, P, 5.\n10, P, 6.\n")
        .UploadSpatialFacePressure(1);
    // The first of the coinciding pair moves to the second field; the main field keeps the rest.
    EXPECT_EQ(Rows("NormalPressure_Spatial"),
              (std::vector<std::string>{"0.5 0.5 0 -> 6", "1 0.5 0.5 -> 3", "1.5 0.5 0 -> 5",
                                        "1.5 0.5 1 -> 4"}));
    EXPECT_EQ(Rows("NormalPressure_Spatial(1)"), (std::vector<std::string>{"1 0.5 0.5 -> 2"}));
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             kRecord + "1 | 19 10 NormalPressure_Spatial | 2/1 2/5 10/0 11/0",
                             kRecord + "1 | 19 10 NormalPressure_Spatial(1) | 1/3"}));
}

TEST_F(SpatialFacePressureTest, NegativeFacesAreSkippedAndFaceZeroIsRefused) {
    PelmorOrvia::AbaqusImporter& importer = Load("*DLOAD\n9, P-1, 1.\n*DLOAD\n9, P0, 1.\n");
    importer.UploadSpatialFacePressure(1);
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(ThrownText<PelmorOrvia::Exception>([&] { importer.UploadSpatialFacePressure(2); }),
              "SpatialFieldBuilder: Invalid face specified for element type.");
}

TEST_F(SpatialFacePressureTest, TwoBlocksMakeFieldsOfOneNameToldApartByTag) {
    PelmorOrvia::AbaqusImporter& importer = Load("*DLOAD\n1, P1, 1.\n*DLOAD\n2, P1, 2.\n");
    importer.UploadDistributedLoadsAsFields();
    EXPECT_EQ(Records(),
              (std::vector<std::string>{kRecord + "1 | 19 10 NormalPressure_Spatial | 1/0",
                                        kRecord + "2 | 19 10 NormalPressure_Spatial | 2/0"}));
}

// Three samples at one point and one elsewhere: the last of the three stays, the others go one
// to each following group of the same key, ahead of the next key's group.
TEST_F(SpatialFacePressureTest, SplittingKeepsGroupsOfOneKeyTogether) {
    Load("");
    PelmorOrvia::SpatialFieldBuilder builder(model->GetFieldsManager(), model->GetElemManager(),
                                             model->GetNodeManager());
    const std::vector<int> at1 = {1};
    const std::vector<int> at2 = {2};
    builder.AddFaceSample({1, 0}, at1, {2, 1}, {1.0});
    builder.AddFaceSample({2, 0}, at1, {2, 1}, {2.0});
    builder.AddFaceSample({3, 0}, at2, {2, 1}, {3.0});
    builder.AddFaceSample({4, 0}, at1, {2, 1}, {4.0});
    builder.AddFaceSample({5, 0}, at1, {3, 1}, {5.0});
    builder.SplitCoincidentSamples();
    std::vector<std::string> groups;
    for (const PelmorOrvia::SampleGroup& group : builder.Groups()) {
        std::string text = std::to_string(group.key.first) + ":";
        for (const PelmorOrvia::FieldSample& sample : group.samples) {
            text += " " + std::to_string(sample.target.first);
        }
        groups.push_back(text);
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"2: 4 3", "2: 2", "2: 1", "3: 5"}));
}

}  // namespace
