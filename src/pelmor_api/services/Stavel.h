#pragma once

#include <memory>
#include <string>

#include "caeapi/IStavel.h"

namespace PelmorOrvia {

// The process-wide access to the host's data-management object, which resolves string values
// that are data-management references. Without a host object, nothing is managed and every
// name resolves to an empty text.
class Stavel {
  public:
    // Takes over the host object (may be null) and makes it the process-wide wrapper.
    static Stavel& Create(Tarvik::Caeapi::IStavel* host);
    // Destroys the current wrapper, when there is one, then stores a new one over the handle.
    static Stavel& Create(std::shared_ptr<Tarvik::Caeapi::IStavel> host);
    // The process-wide wrapper; one over no host object when there is none.
    static Stavel& Instance();
    // Destroys the process-wide wrapper (the last model does this when it goes).
    static void Destroy();

    virtual ~Stavel();

    bool IsManagedName(const char* text) const;
    std::string ResolveName(const char* text, const char* context) const;
    std::string ResolveName(const char* text) const;

  private:
    explicit Stavel(std::shared_ptr<Tarvik::Caeapi::IStavel> host);

    std::shared_ptr<Tarvik::Caeapi::IStavel> host_;
};

}  // namespace PelmorOrvia
