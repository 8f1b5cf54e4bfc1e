#pragma once

namespace PelmorOrvia {

class ImportListing;
class abrModelFields;

// The reader's token trace (ABAQUS_DEBUG=1). While the parsed deck's debug flag is on, every
// call forms one line of the prefix, the text and a line end, at most kLineLimit characters
// (a longer text is cut, the line end kept), and writes it to the import listing and to the
// standard output; while the flag is off it does nothing. Deck text is written as it stands,
// never used as a format. A trace made without a deck is always off.
class DebugTrace {
  public:
    static constexpr int kLineLimit = 255;

    DebugTrace() = default;
    DebugTrace(const abrModelFields& model, ImportListing& listing)
        : model_(&model), listing_(&listing) {}

    bool IsOn() const;
    void operator()(const char* prefix, const char* text) const;

  private:
    const abrModelFields* model_ = nullptr;
    ImportListing* listing_ = nullptr;
};

}  // namespace PelmorOrvia
