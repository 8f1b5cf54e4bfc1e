#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

// The what() text of the exception of type E that a call throws. A call that throws none fails
// the test and gives an empty text; an exception of another type passes through.
template <class E>
std::string ThrownText(const std::function<void()>& call) {
    try {
        call();
    } catch (const E& e) {
        return e.what();
    }
    ADD_FAILURE() << "nothing thrown";
    return {};
}
