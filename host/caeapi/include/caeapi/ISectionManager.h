#pragma once

namespace Tarvik {
namespace Caeapi {

class ISection;

// The beam sections of a FEM.
class ISectionManager {
  public:
    virtual ~ISectionManager() = default;

    virtual int GetNumSections() const = 0;
    virtual ISection* GetSection(int index) const = 0;
    virtual bool IsNameAvailable(const char* name) const = 0;
    virtual ISection* CreateSection(const char* type, const char* name) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
