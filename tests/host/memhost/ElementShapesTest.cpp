#include <gtest/gtest.h>

#include <string>

#include "catalog/ElementCatalog.h"
#include "memhost/ElementShapes.h"

// The stand-in keeps at most its shape's node count of each element: every element type the
// module's catalog knows must have its shape there, or its elements come back cut short.

namespace {

TEST(ElementShapesTest, EveryCatalogTypeKeepsAllItsNodes) {
    int checked = 0;
    for (const PelmorOrvia::ElementFamily family : PelmorOrvia::AllFamilies()) {
        const int nodes = PelmorOrvia::FamilyNodeCount(family);
        if (nodes <= 0) {
            continue;
        }
        for (const char* type : PelmorOrvia::TypeNamesOf(family)) {
            if (std::string(type).find(' ') != std::string::npos) {
                continue;  // a label of the module's own kind ("GAPUNI (surface)"), no type
            }
            EXPECT_EQ(Memhost::ShapeOf(type).nodes, nodes) << type;
            EXPECT_FALSE(Memhost::ShapeOf(type).topology.empty()) << type;
            ++checked;
        }
    }
    EXPECT_GT(checked, 60);
}

}  // namespace
