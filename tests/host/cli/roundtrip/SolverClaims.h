#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// The sentences about what ccx computes that a test of this program checks in ccx, beside the
// cases of SolverNotesAsCcxComputesTest.cpp: a test that runs a noted form in ccx itself lists
// the sentence it checks here, and the sweep of the import's sentences finds it.
namespace solver_claims {

inline std::vector<std::string>& Checked() {
    static std::vector<std::string> claims;
    return claims;
}

struct Checks {
    Checks(std::initializer_list<const char*> claims) {
        for (const char* claim : claims) {
            Checked().emplace_back(claim);
        }
    }
};

}  // namespace solver_claims
