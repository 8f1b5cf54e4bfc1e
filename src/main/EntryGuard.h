#pragma once

#include <exception>
#include <new>
#include <utility>

#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"

// What an entry point's failure handler learns about the failure that ended its body.
struct EntryFailure {
    enum Kind {
        kModuleException,  // a PelmorOrvia::Exception or one of its subclasses
        kInvariant,        // a Pelmor::Invariant
        kOutOfMemory,      // std::bad_alloc
        kOther,            // any other standard exception, or anything else thrown
    };
    Kind kind;
    // The module exception for kModuleException; null for the other kinds.
    const PelmorOrvia::Exception* exception;
    // what() of a standard exception (module exceptions included); "" for the others.
    const char* what;
};

// Every extern "C" entry runs its body through GuardEntry, so that nothing the module throws
// reaches the host. The body answers the entry's result; when it throws instead, the handler (if
// any) is told what was thrown, and the entry answers its failure result. Whatever the handler
// throws is dropped as well.
//
//     int Export(IMaster* host, int direct, const char* deckPath) {
//         return GuardEntry(-2, [&] { return RunExport(host, direct, deckPath); },
//                           [](const EntryFailure& failure) { LogExportFailure(failure); });
//     }
//
// An entry whose own steps must react to failures (log lines, return codes) catches them itself,
// inside the body; GuardEntry is the last net around all of it.
template <class Result, class Body, class OnFailure>
Result GuardEntry(Result failure, Body&& body, OnFailure&& onFailure) noexcept {
    const auto report = [&onFailure](const EntryFailure& what) noexcept {
        try {
            onFailure(what);
        } catch (...) {
            // A failing handler must not let anything escape either.
        }
    };
    try {
        return std::forward<Body>(body)();
    } catch (const PelmorOrvia::Exception& e) {
        report({EntryFailure::kModuleException, &e, e.what()});
    } catch (const Pelmor::Invariant&) {
        report({EntryFailure::kInvariant, nullptr, ""});
    } catch (const std::bad_alloc& e) {
        report({EntryFailure::kOutOfMemory, nullptr, e.what()});
    } catch (const std::exception& e) {
        report({EntryFailure::kOther, nullptr, e.what()});
    } catch (...) {
        report({EntryFailure::kOther, nullptr, ""});
    }
    return failure;
}

// The same without a handler: a failure only turns into the failure result.
template <class Result, class Body>
Result GuardEntry(Result failure, Body&& body) noexcept {
    return GuardEntry(failure, std::forward<Body>(body), [](const EntryFailure&) {});
}
