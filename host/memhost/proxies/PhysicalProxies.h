#pragma once

#include <memory>
#include <string>

#include "caeapi/IPhysical.h"
#include "memhost/HostDb.h"

namespace Memhost {

// Whether physical properties of that type are laminates.
bool IsLaminateType(const std::string& typeName);

// Makes a physical property of the store a laminate, with its layup and ply tables.
void MakeLaminate(HostDb& db, Key physical);

// A new proxy of the physical property of that key: a laminate answers ILaminatePhysical too.
// Null for key 0.
Tarvik::Caeapi::IPhysical* NewPhysical(const std::shared_ptr<HostDb>& db, Key key);

}  // namespace Memhost
