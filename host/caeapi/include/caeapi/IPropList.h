#pragma once

namespace Tarvik {
namespace Caeapi {

// The options of a host dialog. GetInteger and GetBool apply the default themselves; GetString
// answers null or an empty text for a missing option; GetIntegerArray reports the count (0 for
// none) and keeps the array.
class IPropList {
  public:
    virtual ~IPropList() = default;

    virtual int GetInteger(const char* name, int defaultValue) const = 0;
    virtual bool GetBool(const char* name, bool defaultValue) const = 0;
    virtual const char* GetString(const char* name) const = 0;
    virtual const int* GetIntegerArray(const char* name, int& count) const = 0;
    virtual int GetOptionIndex(const char* name) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
