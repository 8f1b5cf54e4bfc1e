#pragma once

#include <initializer_list>
#include <string>

namespace PelmorOrvia {

// One line of a material warning: the text (translated) and, where it has one, its subject,
// joined by one blank.
struct MaterialWarning {
    const char* text;
    const std::string* subject;
};

// One group of material warnings on the root translator logger: a time stamp indented like
// "       Writing Material data...", then each line.
void logMaterialWarnings(std::initializer_list<MaterialWarning> warnings);

}  // namespace PelmorOrvia
