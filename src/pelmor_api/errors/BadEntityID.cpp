/*
 * Wraps the id in std::any as an int; for 7, what() reads "Bad entity id ( 7 ) ".
 */
#include "pelmor_api/errors/BadEntityID.h"

namespace PelmorOrvia {

BadEntityID::BadEntityID(int id) : Exception("Bad entity id", std::any(id)) {}
BadEntityID::BadEntityID(const BadEntityID& other) = default;
BadEntityID& BadEntityID::operator=(const BadEntityID& other) = default;
BadEntityID::~BadEntityID() = default;

}  // namespace PelmorOrvia
