/*
 * Builds the title and the what() text once, at construction, so later reads only return stored
 * strings.
 */
#include "pelmor_api/errors/Exception.h"

#include "pelmor_api/base/AnyText.h"

namespace PelmorOrvia {

namespace {

// any_cast matches the exact stored type, so char* and const char* need separate tests; a null
// pointer of either becomes an empty string.
std::any OwnedArgument(const std::any& argument) {
    if (const auto* text = std::any_cast<char*>(&argument)) {
        return std::string(*text != nullptr ? *text : "");
    }
    if (const auto* text = std::any_cast<const char*>(&argument)) {
        return std::string(*text != nullptr ? *text : "");
    }
    return argument;
}

}  // namespace

Exception::Exception(const char* text) : message_(text ? text : ""), title_(text ? text : "") {}

Exception::Exception(const char* text, const std::any& argument)
    : title_(text ? text : ""), hasArgument_(true), argument_(OwnedArgument(argument)) {
    // Done in the body because ArgAsString reads hasArgument_ and argument_, which must be
    // initialised first. Title "Bad entity id" with 7 gives "Bad entity id ( 7 ) ", trailing space
    // included.
    message_ = title_ + " ( " + ArgAsString() + " ) ";
}

Exception::Exception(const Exception& other) = default;
Exception& Exception::operator=(const Exception& other) = default;
Exception::~Exception() = default;

const char* Exception::what() const noexcept {
    return message_.c_str();
}

const char* Exception::title() const noexcept {
    return title_.c_str();
}

bool Exception::HasArgument() const {
    return hasArgument_;
}

const std::any& Exception::Argument() const {
    return argument_;
}

// A change made through this reference shows in ArgAsString but not in what(), whose text is
// already built.
std::any& Exception::Argument() {
    return argument_;
}

std::string Exception::ArgAsString() const {
    if (!hasArgument_) {
        return std::string();
    }
    return Pelmor::AnyToText(argument_, false);
}

}  // namespace PelmorOrvia
