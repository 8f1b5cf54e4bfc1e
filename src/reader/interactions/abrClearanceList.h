#pragma once

#include <string>
#include <unordered_map>

#include "reader/interactions/abrClearance.h"
#include "reader/interactions/abrRecordList.h"
#include "reader/records/abrParameterValue.h"

namespace PelmorOrvia {

// The clearances of the parsed deck.
//
// Writing: AddParameter takes BOLT and TABULAR (the flag is 1 when the integer value is 1),
// MASTER and SLAVE (the text, upper-cased by the action) and VALUE (the real value, appended
// to the table); it answers whether it took the id (false for any other parameter, which is
// left). A BOLT clearance's first data line gives
// AddDataLine four values; table lines go to SetTable, which also marks the clearance valid.
// AddCurrent stores the clearance and starts the next one cleared (valid 0).
//
// Reading never fails: At (n) gives the n-th stored clearance (1-based) and Find (master,
// slave) the first whose master and slave names both equal the two texts exactly (exchanged
// names do not match); otherwise a cleared clearance with valid 0. A (master, slave) -> first
// position index kept beside the list answers Find.
class abrClearanceList : public abrRecordList<abrClearance> {
  public:
    abrClearanceList() : abrRecordList(abrClearance()) {}

    bool AddParameter(int id, const abrParameterValue& value);
    // Replaces the bolt data with the four values.
    void AddDataLine(const double values[4]) { current_.SetBoltData(values); }
    void SetTable(const double values[], int count);
    void AddCurrent();

    const abrClearance& Find(const std::string& master, const std::string& slave) const;

  private:
    std::unordered_map<std::string, int> pairIndex_;
};

}  // namespace PelmorOrvia
