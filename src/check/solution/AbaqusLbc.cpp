#include "check/solution/AbaqusLbc.h"

namespace PelmorOrvia {
namespace ModelCheck {

AbaqusLbc::AbaqusLbc() : lbc(nullptr) {}

AbaqusLbc::~AbaqusLbc() = default;

}  // namespace ModelCheck
}  // namespace PelmorOrvia
