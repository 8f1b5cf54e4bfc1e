#pragma once

#include <array>

namespace PelmorOrvia {

class wabDeck;

// The output requests of one step: which results go to the data file, the results file and the
// output database. One per step record (abqStep), made with the step's analysis type and owned by
// it. The step reader fills it (abqStep::readOutputRequests, or the fixed selections of
// abqStep::readParameters); the step writer writes it after the step's loads.
//
// So far the record holds what the step reader sets; the dialog reader and the keyword writers
// that turn it into *NODE PRINT ... *PRINT blocks are still to come (both writers write nothing).
class abqOutputRequest {
  public:
    // One flag per output variable key, in this order.
    enum Key {
        S,
        MISESMAX,
        TSHR,
        CTSHR,
        CFAILURE,
        VS,
        PS,
        E,
        VE,
        PE,
        EE,
        IE,
        THE,
        NE,
        LE,
        SE,
        VEEQ,
        PEEQ,
        PEEQMAX,
        PEMAG,
        SSAVG,
        U,
        UT,
        UR,
        V,
        VT,
        VR,
        RF,
        RT,
        RM,
        SF,
        TF,
        TRSHR,
        TRNOR,
        CF,
        ELEN,
        ENER,
        CSTRESS,
        CDISP,
        CDSTRESS,
        CFORCE,
        CNAREA,
        CSTATUS,
        NT,
        HFL,
        RFL,
        TEMP,
        kKeyCount
    };
    // Element output positions.
    enum Position { kNoPosition = 0, kCentroidal = 1, kAveragedAtNodes = 2, kNodes = 3 };

    explicit abqOutputRequest(int analysisType) : analysisType(analysisType) {}

    void setKey(Key key, bool on) { keys[key] = on ? 1 : 0; }
    bool hasKey(Key key) const { return keys[key] != 0; }

    // The step's output block for models without section points. 0.
    int wabFormat(wabDeck& deck);
    // The step's output block for models with count (> 0) section points. 0.
    int wabFormatSectionPoints(int count, wabDeck& deck);

    int analysisType;
    std::array<unsigned char, kKeyCount> keys{};
    // Contact loads over all steps (each occurrence counts), set by the history writer.
    int contactCount = 0;
    unsigned char odb = 0;
    unsigned char fil = 1;
    unsigned char dat = 1;
    unsigned char sectionPoints = 0;
    int position = kNoPosition;
    // The step has an output request; nothing is written for the step otherwise.
    unsigned char defined = 0;
};

}  // namespace PelmorOrvia
