#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "reader/history/abrLoadBC.h"
#include "reader/records/abrParameterList.h"

namespace PelmorOrvia {

// One *STEP ... *END STEP block of the deck.
//
// Parameters (no repeats: the first value in a step stays): the *STEP line's, the procedure
// keyword's and the output requests' entries, the procedure name under PARAM_PROCEDURE
// ("UNKNOWN" until a procedure keyword names it) and the first four numbers of the procedure's
// data line under PARAM_STEP_TIME_1 .. 4.
//
// Loads: every load and boundary-condition block of the step, all kinds mixed, in deck order.
//
// OP=NEW flags: one byte per load kind but *PRE-TENSION SECTION, 1 when a block of that kind
// in the step gave OP=NEW, laid out in the order of kOpNewKinds. Other kinds are ignored by
// SetLoadOption and read 0.
//
// Model changes, one entry per *MODEL CHANGE line with TYPE= (HasModelChange is then set):
//   types        1 for TYPE=CONTACT PAIR, 0 for any other type
//   remove bits  one per line that gave ADD or REMOVE: 1 REMOVE, 0 ADD
//   texts        parallel to the bits: the ADD value as scanned ("STRAIN FREE" without one,
//                "WITHSTRAIN" for ADD=WITH STRAIN), "NONE" for REMOVE
//   ids, counts  the element ids of the element-kind (type 0) entries, entry after entry, and
//                how many each contributed
//   id lines     parallel to the ids: the parsed deck's data line that gave each (0 when not
//                known)
//   contact-pair names   two per data line of a CONTACT PAIR entry, upper-cased
//   contact-pair entries one per data line of a CONTACT PAIR entry: the position of that entry
//                        among all entries, so a block of several lines keeps its own bit
// A bit and a text sit at their entry's position among all entries; the counts advance over
// the type-0 entries only, so count i belongs to the i-th type-0 entry.
//
// Output requests: each node, element and contact request of the step (abrOutputRequest), in
// deck order.
//
// Copies carry every field. The history stores a step by moving it and then clears the work
// step (Clear).
// One node, element or contact output request as the deck gives it: its keyword line (parsed
// deck's line), whether it asks for element or contact output, its kind (PARAM_OUTPUT_KIND:
// 1 PRINT, 2 FILE, 4 OUTPUT), the set its NSET or ELSET names, upper-cased ("" when none), the
// contact surfaces its MASTER and SLAVE name, upper-cased ("" when not given), the variables its
// data lines name that the import reads (the reader's names, in order, a name given twice held
// twice: ccx prints its table twice) and its options: TOTALS as given, upper-cased ("" when not
// given), FREQUENCY (-1 when not given), POSITION upper-cased ("" when not given), GLOBAL=NO of
// *NODE FILE or DIRECTIONS=YES of *EL FILE, and SUMMARY=NO of a node request.
struct abrOutputRequest {
    int line = 0;
    bool element = false;
    bool contact = false;
    int kind = 0;
    std::string set;
    std::string master;
    std::string slave;
    std::vector<std::string> variables;
    std::string totals;
    int frequency = -1;
    std::string position;
    bool localDirections = false;
    bool noSummary = false;
};

// The step's *CONTROLS, as the host's step control object holds it (catalog/StepControlForms.h):
// the keyword line (0 while the step gives none), the form's step control and selector (-1 and
// 0 until a parameter picks a form), the field of PARAMETERS=FIELD (-1 when none is named) and
// the values of the form's data line in the form's order (kUnsetValue for a blank field; empty
// until a data line is read).
struct abrStepControls {
    int line = 0;
    int stepControl = -1;
    int selector = 0;
    int field = -1;
    std::vector<double> values;
};

class abrStep {
  public:
    static constexpr std::array<int, 9> kOpNewKinds = {4002, 4003, 4004, 4005, 4006,
                                                       4010, 4001, 4008, 4007};

    abrParameterList& Parameters() { return parameters_; }
    const abrParameterList& Parameters() const { return parameters_; }

    void AddLoadBC(const abrLoadBC& block) { loads_.push_back(block); }
    void AddLoadBC(abrLoadBC&& block);
    int LoadBCCount() const { return static_cast<int>(loads_.size()); }
    // The block at a 0-based index; null when the index is negative or past the end.
    const abrLoadBC* LoadBCAt(int index) const;
    const std::vector<abrLoadBC>& Loads() const { return loads_; }
    // For building the step's load state after the parse (StepLoadState.h).
    std::vector<abrLoadBC>& MutableLoads() { return loads_; }

    void SetLoadOption(int kind, int value);
    // The OP=NEW flag of the kind; 0 for *PRE-TENSION SECTION and codes that are not load
    // kinds.
    int LoadOption(int kind) const;
    const std::array<std::uint8_t, kOpNewKinds.size()>& LoadOptions() const { return opNew_; }

    void MarkModelChange() { hasModelChange_ = 1; }
    bool HasModelChange() const { return hasModelChange_ != 0; }
    void AddModelChangeType(int type) { modelChangeTypes_.push_back(type); }
    // The last type given, 0 when there is none.
    int LastModelChangeType() const;
    void AddModelChangeRemoveBit(bool remove) { removeBits_.push_back(remove); }
    void AddModelChangeText(std::string text) { modelChangeTexts_.push_back(std::move(text)); }
    void AddModelChangeContactPair(std::string first, std::string second);
    // Appends the ids of one element-kind entry, their number and the line of each (lines
    // shorter than ids: 0 for the rest).
    void AddModelChangeIds(const std::vector<int>& ids, const std::vector<int>& lines = {});

    const std::vector<int>& ModelChangeTypes() const { return modelChangeTypes_; }
    const std::vector<bool>& ModelChangeRemoveBits() const { return removeBits_; }
    const std::vector<std::string>& ModelChangeTexts() const { return modelChangeTexts_; }
    const std::vector<int>& ModelChangeIds() const { return modelChangeIds_; }
    const std::vector<int>& ModelChangeIdCounts() const { return modelChangeIdCounts_; }
    const std::vector<int>& ModelChangeIdLines() const { return modelChangeIdLines_; }
    const std::vector<std::string>& ModelChangeContactPairs() const { return contactPairs_; }
    const std::vector<int>& ModelChangeContactPairEntries() const { return contactPairEntries_; }

    // Matching an element list (the walk of HasModelChangeAdd, HasModelChangeRemove and
    // ReactivationWithStrain): the entries are walked in order with a running offset into the
    // ids and a running index into the counts. A contact-pair entry (type 1) moves neither. A
    // type-0 entry takes the next count c of ids at the offset; when its remove bit is the one
    // wanted and c ids sorted ascending equal sortedIds (two empty lists are equal), it
    // matches. Every type-0 entry, matched or not, then moves the offset by c and the count
    // index by one. The position of the first match among all entries, or -1.
    //
    // Every read is bounds-checked: an entry without a remove bit (a TYPE= line that gave
    // neither ADD nor REMOVE) matches neither ADD nor REMOVE, and a type-0 entry without a
    // count of its own matches nothing and moves nothing. The flag is not consulted.
    int FindElementChange(bool remove, const std::vector<int>& sortedIds) const;
    // The model-change text at an entry's position; empty when there is none.
    std::string ModelChangeTextAt(int position) const;

    void AddOutputRequest(abrOutputRequest request) {
        outputRequests_.push_back(std::move(request));
    }
    const std::vector<abrOutputRequest>& OutputRequests() const { return outputRequests_; }

    abrStepControls& Controls() { return controls_; }
    const abrStepControls& Controls() const { return controls_; }

    // The parsed deck's line of the *STEP keyword (DeckLineMap); 0 when not known.
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }
    // The parsed deck's line of the procedure keyword (*STATIC, *HEAT TRANSFER, ...); 0 when
    // not known.
    int ProcedureLine() const { return procedureLine_; }
    void SetProcedureLine(int line) { procedureLine_ = line; }

    // Every model-change sequence emptied and the has-model-change flag cleared.
    void ClearModelChanges();
    // Everything that belongs to one step emptied: parameters, loads, OP=NEW flags and model
    // changes.
    void Clear() { *this = abrStep(); }

  private:
    abrParameterList parameters_{false};
    int line_ = 0;
    int procedureLine_ = 0;
    std::vector<abrLoadBC> loads_;
    std::array<std::uint8_t, kOpNewKinds.size()> opNew_{};
    std::vector<std::string> contactPairs_;
    std::vector<int> contactPairEntries_;
    std::vector<int> modelChangeIds_;
    std::vector<int> modelChangeIdCounts_;
    std::vector<int> modelChangeIdLines_;
    std::vector<bool> removeBits_;
    std::vector<std::string> modelChangeTexts_;
    std::uint8_t hasModelChange_ = 0;
    std::vector<int> modelChangeTypes_;
    std::vector<abrOutputRequest> outputRequests_;
    abrStepControls controls_;
};

}  // namespace PelmorOrvia
