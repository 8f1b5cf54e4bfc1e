/*
 * Hands the name to Exception, which stores it as a std::string, so the caller's buffer may go
 * away afterwards.
 */
#include "pelmor_api/errors/BadEntityName.h"

namespace PelmorOrvia {

BadEntityName::BadEntityName(const char* name) : Exception("Bad entity name", std::any(name)) {}
BadEntityName::BadEntityName(const BadEntityName& other) = default;
BadEntityName& BadEntityName::operator=(const BadEntityName& other) = default;
BadEntityName::~BadEntityName() = default;

}  // namespace PelmorOrvia
