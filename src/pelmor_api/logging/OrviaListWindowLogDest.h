#pragma once

#include <memory>

#include "caeapi/IServices.h"
#include "pelmor_api/logging/SimpleLogDest.h"

namespace PelmorOrvia {

// Writes to the host's listing window through a services object it owns. With `translate` set,
// texts and formats go through the host's translation first, so placeholders are expanded in
// the translated format. With `open` set, the destination opens the listing window when it is
// made and closes it when it is destroyed.
class OrviaListWindowLogDest : public Pelmor::SimpleLogDest {
  public:
    OrviaListWindowLogDest(std::unique_ptr<Tarvik::Caeapi::IServices> services, bool flag,
                           bool translate, bool open);
    ~OrviaListWindowLogDest() override;

    int WriteArgs(const char* format, const std::vector<std::any>& args) override;
    int WriteArg(const char* format, const std::any& arg) override;
    int Write(const char* text) override;
    int WriteRaw(const char* text) override;

  private:
    std::string Translated(const char* text) const;

    std::unique_ptr<Tarvik::Caeapi::IServices> services_;
    [[maybe_unused]] bool flag_;
    bool translate_;
    bool open_;
};

}  // namespace PelmorOrvia
