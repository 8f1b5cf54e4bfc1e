#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

// The values of one *ELASTIC row, chosen by the block's TYPE text as the reader stored it (as
// the deck gives it, blanks removed). TYPE is compared on its first five characters only, in
// any case (type=ortho is ORTHO):
//
//   TYPE begins with   values of one row
//   (none / other)     E, nu, temperature
//   ORTHO, ENGIN       E1, E2, E3, nu12, nu13, nu23, G12, G13, G23, temperature
//   LAMIN              E1, E2, nu12, G12, G13, G23, temperature
//   ANISO              D1111, D1122, D2222, D1133, D2233, D3333, D1112, D2212, D3312, D1212,
//                      D1113, D2213, D3313, D1213, D1313, D1123, D2223, D3323, D1223, D1323,
//                      D2323, temperature
//
// ORTHO and ENGINEERING CONSTANTS share their layout: the first data line of every row of an
// ORTHO block (D1111, D1122, D2222, D1133, D2233, D3333, D1212, D1313) is stored converted to
// E1, E2, E3, nu12, nu13, nu23, G12, G13, and the row's next line (G23, temperature) follows
// unchanged.
// Field variables (DEPENDENCIES) follow the temperature and are not part of the layout.
struct ElasticLayout {
    const char* typePrefix;           // empty for the isotropic layout
    std::vector<const char*> values;  // names of the values of one row, in order
};

const ElasticLayout& ElasticLayoutOf(const std::string& type);

}  // namespace PelmorOrvia
