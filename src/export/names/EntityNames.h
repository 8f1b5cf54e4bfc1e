#pragma once

#include <string>

namespace PelmorOrvia {

// Makes a host name (element set, node set, material, section, group) legal as a deck name, in
// place. At the least ',', '=', CR, LF and a leading '*' become '_', so no name can add a
// parameter, a keyword line or a data line.
void fixEntityName(std::string& name);

}  // namespace PelmorOrvia
