#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reader/actions/ParameterValueForm.h"
#include "reader/parser/DeckBlock.h"
#include "reader/records/abrParameterValue.h"

namespace PelmorOrvia {

class KeywordActionContext;

// Where each keyword block's actions live: for every block of DeckBlock.h, its parameter rows,
// a parameter action for the ids no row lists, a data-line action and an end action. A slot
// left empty does nothing, so a block whose lines another group reads simply has no data-line
// action here until that group adds it.
//
// Groups of keywords add their actions from their own sources: each group has one function
// void AddXxxKeywordActions(KeywordActionTable&) that fills its slots, and KeywordActions.cpp
// lists the groups. A slot is filled once: a second action for the same block and slot, or a
// second row for the same block and id, breaks an invariant when the table is built, so two
// groups can never both think they own a slot.
//
// Every action receives the block it runs for, so one action can serve several keywords from
// a table of its own (the load keywords, the procedures).
//
// Parameter rows: the data form of most parameter actions. A row names the block, the
// parameter id, how the value text is converted (ParameterValueForm.h) with its substitute,
// and the sink that records the converted value (an AddXxxParameter call of the parsed deck,
// perhaps with a condition or a side effect). For one parameter call the row of (block, id)
// runs when there is one, else the block's parameter action with the raw text; a parameter
// neither takes (no row, and no action that stored or used it) is named as not read.
//
// A sink answers, as a parameter action does, whether it stored or used the value: true only
// from a branch that keeps the value (a parameter list, whose reads the trace follows, or a
// field of the record or the reader's state), false for an id it has no branch for. A row
// whose sink leaves its id is so named at the keyword line, never counted as read: a sink that
// serves one parameter checks the id it is handed, and a switch over ids answers false in its
// default. A table test hands every row's sink an id no row of its block lists and requires it
// unread (ParameterMarks.EveryRowsSinkLeavesAnIdItHasNoBranchFor).
using ParameterSink = bool (*)(KeywordActionContext& context, DeckBlock block, int id,
                               const abrParameterValue& value);
// A block's parameter action answers whether it stored or used the value: a parameter it hears
// and leaves is one the import does not read, named at its keyword line.
using ParameterAction = bool (*)(KeywordActionContext& context, DeckBlock block, int id,
                                 const char* text);
using DataLineAction = void (*)(KeywordActionContext& context, DeckBlock block, const char* text,
                                int argument);
using EndAction = void (*)(KeywordActionContext& context, DeckBlock block);
// Whether a block whose data line the solver needs goes without one all the same (a shell
// section whose thickness comes from the nodes).
using DataLineWaiver = bool (*)(const KeywordActionContext& context);

// What each field of a block's data lines must hold, declared beside the block's data-line
// action and handed to it with every line (KeywordActionContext::FieldsRead checks a split
// line against it). One letter per field, in order:
//   R  a real (a Fortran D exponent allowed)
//   I  a whole number
//   D  a degree of freedom: a whole number of 1 or more
//   d  a degree of freedom of a support: the same, or 0 (the temperature, as the solver reads it)
//   T  a target: an id, or a set name (a field that begins like a number and is none is no name)
//   -  anything the reader checks itself (a name, a label, a field whose meaning a label sets)
// A blank field passes every letter (the reader takes its substitute). After '|' the letters
// repeat to the end of the line: "|R" is a real in every field, "|TDR" an equation's terms.
// A leading '!' says a line that breaks the declaration is refused (the deck is not imported:
// nodes, material tables, equations, whose loss would change the model); without it the line
// is left out and named (a load, an output request).
//
// A letter may carry the field's value domain, one mark after it: the values no solver
// computes with (ccx refuses them or stops on them), named at their field as a field that
// breaks its letter is:
//   +  above 0 (a modulus, a conductivity)
//   0  0 or above (a density, a specific heat)
//   ~  a Poisson's ratio: above -1 and below 0.5
//   ^  not below the field before it, when both are numbers (the end of a DOF range: the
//      solver reads no DOF from "1, 3, 1")
// "T-d^R" is a *BOUNDARY line, "R+R~|R" an isotropic *ELASTIC row.

// One field of a declaration: its letter ('-' past the letters) and its domain mark (0 for none).
struct DeclaredField {
    char kind = '-';
    char domain = 0;
};
// The field at index (0-based) of a declaration (a leading '!' allowed).
DeclaredField FieldDeclared(std::string_view declaration, std::size_t index);
// Whether c is one of the domain marks above.
bool IsDomainMark(char c);

// The declaration of a material row's first line where the block's TYPE sets what its values
// are (KeywordActionTable::DeclareRows): the block, the parameter holding its TYPE, the TYPE's
// first characters ("" for any TYPE; the first row that fits is taken, so "" goes last), and
// the fields of the row's first line. The block's own declaration reads every other line.
struct RowDeclarationRow {
    DeckBlock block;
    int typeParameter;
    const char* typePrefix;
    const char* fields;
};

// A block whose data line the solver needs (a material's table, a section's thickness or
// stiffness, a transform's points) says so with NeedDataLines: a block of it that ends without a
// data line read (none given, or every one left out) is named at its keyword line and left out,
// and its end action makes nothing of it (KeywordActionState::blockLeftOut).

// A parameter the solver needs on a block's keyword line (CalculiX refuses the deck without
// it): id, or either of id and orId (kNoParameter for none). A block whose keyword line gives
// neither is named at that line before its first data line is read, and then, by how:
//   Refuse    the line is refused (the mesh would lose what the block makes)
//   LeaveOut  the block is left out: no data line of it is read, and its end action finds
//             KeywordActionState::blockLeftOut set and makes nothing of it
//   Note      the block is read on as the import reads it without the parameter (a default
//             the import takes, which the solver does not)
enum class NeededHow { Refuse, LeaveOut, Note };
constexpr int kNoParameter = -1;
struct NeededParameterRow {
    DeckBlock block;
    int id;
    int orId;
    NeededHow how;
};

// The values a parameter takes, as the import reads them (the solver's words, blanks and case
// aside), '|' between them, a trailing '*' for a word the value only begins with (the solver
// reads TYPE=ISOTROPIC as ISO). A value outside them is named at its keyword line and the
// block is read without the parameter, never as a value the deck does not give.
struct KnownValuesRow {
    DeckBlock block;
    int id;
    const char* values;
};

struct ParameterRow {
    DeckBlock block;
    int id;
    ValueForm form;
    double substitute;
    ParameterSink sink;
};

// A parameter that changes nothing the host could hold (how the solver works, an option of
// output the host has no place for, a mark of sets a pre-processor made): its keyword line is
// read without it and the parameter is noted with the row's reason, counted as read. keyword is
// the keyword's token (DeckToken.h); name the parameter's name as the deck gives it, blanks and
// case aside; value, when not null, the one value it is harmless with. The rows of the output
// keywords are handed to their actions, which keep what the host holds and name the rest
// (DeckActions::KeptParameter). A row without a reason (why null) is a parameter the host does
// not hold whose block is still read: it is taken off the line and named as not read.
struct NotedParameterRow {
    int keyword;
    const char* name;
    const char* value;
    const char* why;
};

// A form a keyword's documentation allows (a short first line, optional trailing fields left
// off, an empty data block, each law and order of a material model with its whole row),
// declared beside the block's field declaration so that the forms sweep
// (tests/shapes/forms_sweep.py, ./dev forms) round-trips every form a group declares: line is
// the keyword line, data its data lines ('\n' between them; "" for none). For a keyword the
// solver does not read (*SYSTEM), sameAs is the data of an explicit form the host must hold
// alike (the sweep compares the two re-exports); a sameAs that begins with '*' is a block of its
// own, its first line the keyword line (the nodes a generation keyword makes, given one by one);
// null where ccx judges the form (the deck and its re-export compute the same, or the import
// names the form at its lines).
struct DocumentedForm {
    DeckBlock block;
    const char* line;
    const char* data;
    const char* sameAs;
};

struct EndActionRow {
    DeckBlock block;
    EndAction end;
};

class KeywordActionTable {
  public:
    template <std::size_t N>
    void AddParameterRows(const ParameterRow (&rows)[N]) {
        AddParameterRows(rows, N);
    }
    void AddParameterRows(const ParameterRow* rows, std::size_t count);
    void SetParameterAction(DeckBlock block, ParameterAction action);
    // fields: the lines' field declaration (above), null when the action declares none.
    void SetDataLineAction(DeckBlock block, DataLineAction action, const char* fields = nullptr);
    void SetEndAction(DeckBlock block, EndAction action);
    template <std::size_t N>
    void NeedDataLines(const DeckBlock (&blocks)[N]) {
        for (const DeckBlock block : blocks) {
            SlotsOf(block).needsDataLine = true;
        }
    }
    void WaiveDataLine(DeckBlock block, DataLineWaiver waiver) { SlotsOf(block).waiver = waiver; }
    template <std::size_t N>
    void NeedParameters(const NeededParameterRow (&rows)[N]) {
        neededParameters_.insert(neededParameters_.end(), rows, rows + N);
    }
    const std::vector<NeededParameterRow>& NeededParameters() const { return neededParameters_; }
    template <std::size_t N>
    void AddEndActions(const EndActionRow (&rows)[N]) {
        for (const EndActionRow& row : rows) {
            SetEndAction(row.block, row.end);
        }
    }

    template <std::size_t N>
    void KnowValues(const KnownValuesRow (&rows)[N]) {
        knownValues_.insert(knownValues_.end(), rows, rows + N);
    }
    // The row of the block's parameter, null for none.
    const KnownValuesRow* KnownValues(DeckBlock block, int id) const;
    const std::vector<KnownValuesRow>& KnownValueRows() const { return knownValues_; }

    template <std::size_t N>
    void AddNotedParameters(const NotedParameterRow (&rows)[N]) {
        notedParameters_.insert(notedParameters_.end(), rows, rows + N);
    }
    // The row of the keyword's parameter (its value, for a row that names one); null for none.
    const NotedParameterRow* NotedParameter(int keyword, const std::string& name,
                                            const char* value) const;
    const std::vector<NotedParameterRow>& NotedParameters() const { return notedParameters_; }

    template <std::size_t N>
    void DeclareRows(const RowDeclarationRow (&rows)[N]) {
        rowDeclarations_.insert(rowDeclarations_.end(), rows, rows + N);
    }
    // The declaration of the first line of a row of the block whose TYPE is type (as the deck
    // gives it); null when the block declares no rows.
    const char* RowFields(DeckBlock block, const std::string& type) const;
    const std::vector<RowDeclarationRow>& RowDeclarations() const { return rowDeclarations_; }
    template <std::size_t N>
    void DocumentForms(const DocumentedForm (&forms)[N]) {
        documentedForms_.insert(documentedForms_.end(), forms, forms + N);
    }
    const std::vector<DocumentedForm>& DocumentedForms() const { return documentedForms_; }

    // The calls of the parser, routed to the block's slots. Parameter: false when neither a row
    // nor the block's parameter action takes the id (nothing stored or used the value).
    bool Parameter(KeywordActionContext& context, DeckBlock block, int id, const char* text) const;
    void DataLine(KeywordActionContext& context, DeckBlock block, const char* text,
                  int argument) const;
    void End(KeywordActionContext& context, DeckBlock block) const;

    // What is set for a block (the rows' count, whether each slot is filled).
    std::size_t ParameterRowCount(DeckBlock block) const { return SlotsOf(block).rows.size(); }
    const std::vector<ParameterRow>& ParameterRows(DeckBlock block) const {
        return SlotsOf(block).rows;
    }
    bool HasDataLineAction(DeckBlock block) const { return SlotsOf(block).dataLine != nullptr; }
    bool HasParameterAction(DeckBlock block) const { return SlotsOf(block).parameter != nullptr; }
    // The block's field declaration, null when none.
    const char* DataLineFields(DeckBlock block) const { return SlotsOf(block).fields; }
    bool HasEndAction(DeckBlock block) const { return SlotsOf(block).end != nullptr; }
    bool NeedsDataLine(DeckBlock block) const { return SlotsOf(block).needsDataLine; }
    // Whether the block, as its parameters left it, needs a data line.
    bool NeedsDataLine(const KeywordActionContext& context, DeckBlock block) const {
        const Slots& slots = SlotsOf(block);
        return slots.needsDataLine && (slots.waiver == nullptr || !slots.waiver(context));
    }

  private:
    struct Slots {
        std::vector<ParameterRow> rows;
        ParameterAction parameter = nullptr;
        DataLineAction dataLine = nullptr;
        const char* fields = nullptr;
        EndAction end = nullptr;
        bool needsDataLine = false;
        DataLineWaiver waiver = nullptr;
    };
    Slots& SlotsOf(DeckBlock block);
    const Slots& SlotsOf(DeckBlock block) const { return slots_[static_cast<std::size_t>(block)]; }

    std::array<Slots, kDeckBlockCount> slots_{};
    std::vector<NotedParameterRow> notedParameters_;
    std::vector<NeededParameterRow> neededParameters_;
    std::vector<KnownValuesRow> knownValues_;
    std::vector<RowDeclarationRow> rowDeclarations_;
    std::vector<DocumentedForm> documentedForms_;
};

// The row's words in order, as the table spells them, each with whether a value need only
// begin with it.
struct KnownWord {
    std::string word;
    bool prefix;
};
std::vector<KnownWord> KnownWords(const KnownValuesRow& row);
// Whether value (a parameter's text) is one of the row's values, blanks and case aside.
bool IsKnownValue(const KnownValuesRow& row, const char* value);

}  // namespace PelmorOrvia
