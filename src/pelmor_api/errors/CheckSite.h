#pragma once

namespace Pelmor {

// Where a check stands in the source. A check takes it as its last parameter with the default
// CheckSite::Here(), which the compiler fills in at the call, so every check names its own file
// and line without a macro:
//
//     void CheckSomething(bool condition, const char* what, CheckSite site = CheckSite::Here());
struct CheckSite {
    const char* file;
    int line;

    static constexpr CheckSite Here(const char* file = __builtin_FILE(),
                                    int line = __builtin_LINE()) {
        return CheckSite{file, line};
    }
};

// Receives every failed check before it throws. The logging layer installs one that writes to the
// diagnostics logger (this folder sits below logging/ and cannot call it itself); until one is
// installed, failed checks report nothing. A reporter must not throw. Answers the reporter it
// replaces.
using CheckReporter = void (*)(const CheckSite& site, const char* what);
CheckReporter SetCheckReporter(CheckReporter reporter);

// Hands the failure to the installed reporter. Never throws: whatever the reporter throws is
// dropped, and a check that fails while its own failure is being reported is not reported again.
void ReportFailedCheck(const CheckSite& site, const char* what) noexcept;

// The source path from its last "src/" or "tests/" folder on
// ("src/pelmor_api/mesh/NodeManager.cpp"), or the whole path when it holds neither.
const char* ShortSourcePath(const char* file);

}  // namespace Pelmor
