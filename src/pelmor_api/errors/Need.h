#pragma once

#include <any>

#include "pelmor_api/errors/CheckSite.h"
#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

// The one-line null guard. Need answers its first argument when that is set (a pointer, a
// shared_ptr or any handle that tests true); when it is not, it reports the text with the
// caller's file and line (Pelmor::ReportFailedCheck) and throws Exception with the text, and with
// the argument when one is given:
//
//     Need(manager, "Null mesh manager");                         // a guard
//     ISection& section = *Need(host.get(), "Null Section");       // a guard that hands it on
//     Need(value, "Null section property", propertyName);         // Exception(text, argument)
//
// An lvalue comes back as the same reference; a temporary comes back by value.
template <class Pointer>
Pointer Need(Pointer&& pointer, const char* what,
             Pelmor::CheckSite site = Pelmor::CheckSite::Here()) {
    if (!pointer) {
        Pelmor::ReportFailedCheck(site, what);
        throw Exception(what);
    }
    return static_cast<Pointer&&>(pointer);
}

template <class Pointer, class Argument>
Pointer Need(Pointer&& pointer, const char* what, const Argument& argument,
             Pelmor::CheckSite site = Pelmor::CheckSite::Here()) {
    if (!pointer) {
        Pelmor::ReportFailedCheck(site, what);
        throw Exception(what, std::any(argument));
    }
    return static_cast<Pointer&&>(pointer);
}

}  // namespace PelmorOrvia
