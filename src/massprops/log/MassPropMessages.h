#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tarvik {
namespace Caeapi {
class IServices;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// The distinct warnings of one mass-property run, process-wide (Instance), so that each warning
// is logged once however many elements meet it and all of them can be handed back to the host's
// dialog. The set holds the translated texts, ordered by plain byte comparison; the entry point
// empties it (Clear) at the start of every call.
class MassPropMessages {
  public:
    // The process-wide set, made empty on first use and kept while the module is loaded.
    static MassPropMessages& Instance();

    // Formats into a bounded buffer (a longer text is cut), translates the text through the host
    // services (the text itself without a host) and, when the translated text is new, records it
    // and logs the formatted, untranslated text with MassPropLog as plain text. A text already
    // recorded does nothing.
    void WarnOnce(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The recorded texts in byte order.
    std::vector<std::string> Messages() const;
    void Clear() { counts.clear(); }

    // Unless MassPropLogger already has a child named "mass_prop_orvia_list_window", adds one
    // with the given default level and threshold, writing to the host's listing window through
    // services (kept by the destination, which opens the window at once). Without services
    // nothing is attached. The set is not touched.
    static void AttachMassPropListWindow(std::unique_ptr<Tarvik::Caeapi::IServices> services,
                                         int level, int threshold);

  private:
    MassPropMessages() = default;

    std::map<std::string, int> counts;
};

}  // namespace PelmorOrvia
