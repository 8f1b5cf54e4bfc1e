#pragma once

// The host's record and property names (caeapi/names), under short names for the module.

#include "caeapi/names/ElementCollectorNames.h"
#include "caeapi/names/LbcNames.h"
#include "caeapi/names/MaterialNames.h"
#include "caeapi/names/MeshCollectorNames.h"
#include "caeapi/names/PhysicalNames.h"
#include "caeapi/names/RegionNames.h"
#include "caeapi/names/SectionNames.h"
#include "caeapi/names/SolutionNames.h"
#include "caeapi/names/SsmoNames.h"
#include "caeapi/names/StepNames.h"

namespace PelmorOrvia {

namespace LbcNames = Tarvik::Caeapi::Names::Lbc;
namespace LbcTypes = Tarvik::Caeapi::Names::LbcTypes;
namespace MaterialNames = Tarvik::Caeapi::Names::Material;
namespace MaterialTypes = Tarvik::Caeapi::Names::MaterialTypes;
namespace PhysicalNames = Tarvik::Caeapi::Names::Physical;
namespace PhysicalTypes = Tarvik::Caeapi::Names::PhysicalTypes;
namespace SectionNames = Tarvik::Caeapi::Names::Section;
namespace SectionTypes = Tarvik::Caeapi::Names::SectionTypes;
namespace MeshCollectorNames = Tarvik::Caeapi::Names::MeshCollector;
namespace MeshCollectorTypes = Tarvik::Caeapi::Names::MeshCollectorTypes;
namespace ElementCollectorNames = Tarvik::Caeapi::Names::ElementCollector;
namespace RegionNames = Tarvik::Caeapi::Names::Region;
namespace RegionTypes = Tarvik::Caeapi::Names::RegionTypes;
namespace SsmoNames = Tarvik::Caeapi::Names::Ssmo;
namespace SsmoTypes = Tarvik::Caeapi::Names::SsmoTypes;
namespace StepNames = Tarvik::Caeapi::Names::Step;
namespace StepTypes = Tarvik::Caeapi::Names::StepTypes;
namespace SolutionNames = Tarvik::Caeapi::Names::Solution;
namespace SolutionTypes = Tarvik::Caeapi::Names::SolutionTypes;
namespace SolverParamNames = Tarvik::Caeapi::Names::SolverParam;

}  // namespace PelmorOrvia
