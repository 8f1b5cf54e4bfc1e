#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PelmorOrvia {

// One *CLEARANCE block: the master and slave surface names, the BOLT and TABULAR flags, the
// four values of a BOLT clearance's first data line, the table (the VALUE parameter and the
// numbers of the table data lines, in the order read) and the node set a BOLT line names.
//
// Valid is 1 in every stored record; 0 in a cleared record and in the not-found result of
// abrClearanceList::Find.
class abrClearance {
  public:
    const std::string& Master() const { return master_; }
    void SetMaster(const std::string& name) { master_ = name; }
    const std::string& Slave() const { return slave_; }
    void SetSlave(const std::string& name) { slave_ = name; }
    std::uint8_t Bolt() const { return bolt_; }
    void SetBolt(std::uint8_t flag) { bolt_ = flag; }
    std::uint8_t Tabular() const { return tabular_; }
    void SetTabular(std::uint8_t flag) { tabular_ = flag; }
    int Valid() const { return valid_; }
    void SetValid(int valid) { valid_ = valid; }

    const std::vector<double>& BoltData() const { return boltData_; }
    // Replaces the bolt data with the four values.
    void SetBoltData(const double values[4]) { boltData_.assign(values, values + 4); }
    // The node set a BOLT clearance's later line names in its first field (the form with one
    // clearance for the set's nodes), upper-cased, and that line (of the parsed deck); empty and
    // 0 when no line names one.
    const std::string& NodeSet() const { return nodeSet_; }
    int NodeSetLine() const { return nodeSetLine_; }
    void SetNodeSet(const std::string& name, int line) {
        nodeSet_ = name;
        nodeSetLine_ = line;
    }
    const std::vector<double>& Table() const { return table_; }
    void AppendTable(const double values[], int count);

    // Both names, both flags, valid, bolt data and table emptied.
    void Clear() { *this = abrClearance(); }

  private:
    std::string master_;
    std::string slave_;
    std::uint8_t bolt_ = 0;
    std::uint8_t tabular_ = 0;
    int valid_ = 0;
    std::vector<double> boltData_;
    std::vector<double> table_;
    std::string nodeSet_;
    int nodeSetLine_ = 0;
};

}  // namespace PelmorOrvia
