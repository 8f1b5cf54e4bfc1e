#pragma once

namespace Tarvik {
namespace Caeapi {

class IMaterial;

// The materials of a FEM or SIM. The batch flag of GetNumMaterials is set when asking for a second
// batch.
class IMaterialManager {
  public:
    virtual ~IMaterialManager() = default;

    virtual int GetNumMaterials(bool batchFlag) const = 0;
    virtual IMaterial* GetMaterial(int index) const = 0;
    virtual int GetMaxLabel() const = 0;
    virtual bool IsNameAvailable(const char* name) const = 0;
    virtual IMaterial* CreateMaterial(const char* type, const char* name, int label) = 0;
    virtual IMaterial* FindMaterial(const char* name) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
