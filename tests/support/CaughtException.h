#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "pelmor_api/errors/Exception.h"

// What a call threw as a PelmorOrvia::Exception: its title, its full message, and its argument.
// A call that throws none fails the test and gives an empty record.
struct CaughtException {
    std::string title;
    std::string what;
    bool hasArgument = false;
    std::string argument;
};

inline CaughtException CatchException(const std::function<void()>& call) {
    try {
        call();
    } catch (const PelmorOrvia::Exception& e) {
        return {e.title(), e.what(), e.HasArgument(), e.ArgAsString()};
    }
    ADD_FAILURE() << "no exception";
    return {};
}
