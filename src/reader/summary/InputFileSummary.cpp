/*
 * Builds and writes the framed table of counts for a parsed deck. TakeInputFileSummary copies the
 * counters and the shown keywords out of the model and the action state, then resets that state;
 * WriteInputFileSummary lays the copy out line by line on the listing. Because the copy stands on
 * its own, the state can start afresh before the table is written. The passed-over count is not
 * part of the copy: it is read from the listing at the time of writing.
 */
#include "reader/summary/InputFileSummary.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "pelmor_api/services/HostServices.h"
#include "reader/actions/KeywordActionState.h"
#include "reader/listing/ImportListing.h"
#include "reader/model/abrModelFields.h"

namespace PelmorOrvia {
namespace {

// A count row fills this width exactly: a 28-character label, the 28-character count cell and the
// closing border, 28 + 28 + 1 = 57.
constexpr int kTableWidth = 57;
// The two heading widths add up to the table width, 22 + 35 = 57. Each takes in the border on its
// left, and the second also the closing border.
constexpr int kEntitiesWidth = 22;
constexpr int kTotalWidth = 35;
constexpr std::size_t kCountCellWidth = 28;
constexpr std::size_t kNameCellWidth = 21;

// Ties a ready-made label to its counter through a pointer to member, so a further plain count
// needs a row in the table below and no change to the writing loop.
struct SummaryRow {
    const char* label;
    std::int32_t SummaryCounters::*count;
};

// The count rows, in the order of the table.
constexpr SummaryRow kSummaryRows[] = {
    {"|   CSYS              |     ", &SummaryCounters::csys},
    {"|   Nodes             |     ", &SummaryCounters::nodes},
    {"|   Elements          |     ", &SummaryCounters::elements},
    {"|   Materials         |     ", &SummaryCounters::materials},
    {"|   PPT card          |     ", &SummaryCounters::pptCards},
    {"|   Orientation card  |     ", &SummaryCounters::orientationCards},
    {"|   Loads             |     ", &SummaryCounters::loads},
    {"|     Cload           |     ", &SummaryCounters::cloads},
    {"|     Dload           |     ", &SummaryCounters::dloads},
    {"|     Bolt Pretension |     ", &SummaryCounters::boltPretensions},
    {"|   Constraints       |     ", &SummaryCounters::constraints},
    {"|   Nsets             |     ", &SummaryCounters::nsets},
    {"|   Elsets            |     ", &SummaryCounters::elsets},
    {"|   Steps             |     ", &SummaryCounters::steps},
    {"|   Contacts          |     ", &SummaryCounters::contacts},
    {"|   Surfaces          |     ", &SummaryCounters::surfaces},
    {"|   Rigid Body        |     ", &SummaryCounters::rigidBodies},
    {"|   Clearance         |     ", &SummaryCounters::clearances},
    {"|   Gap Conductance   |     ", &SummaryCounters::gapConductances},
    {"|   Tie               |     ", &SummaryCounters::ties},
    {"| Contact Interference|     ", &SummaryCounters::contactInterferences},
    {"| Initial Conditions  |     ", &SummaryCounters::initialConditions},
};
// These two labels stay out of the row table: the first count is not a SummaryCounters member, and
// the second row has to come last because the keyword rows follow it.
constexpr const char* kPassedOverRow = "|   Passed over       |     ";
constexpr const char* kUnsupportedRow = "|   UnSupported       |     ";

// count dashes; none for a count below one.
std::string Dashes(int count) {
    // Without the check a negative count would turn into an enormous size_t.
    return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, '-');
}

// The signed result lets a width minus a longer text go below zero, which Dashes turns into no
// dashes; an unsigned difference would wrap.
int Length(const std::string& text) {
    return static_cast<int>(text.size());
}

// Six blanks and the number, padded to the cell's width.
std::string CountCell(std::int32_t count) {
    std::string cell = "      " + std::to_string(count);
    // The longest 32-bit number, -2147483648, has 11 characters, so at most 17 are used before
    // padding and no digit is cut.
    if (cell.size() < kCountCellWidth) {
        cell.resize(kCountCellWidth, ' ');
    }
    return cell;
}

// An odd dash goes to the right: the untranslated title has 18 characters and leaves 39, so 19 go
// before it and 20 after.
std::string TitleLine() {
    const std::string title = HostServices::Translate("INPUT FILE SUMMARY");
    const int before = (kTableWidth - Length(title)) / 2;
    return Dashes(before) + title + Dashes(kTableWidth - Length(title) - before);
}

// The borders are paid for with one dash each. Untranslated, Entities gives a1 = 7 and b1 = 7, so
// 6 and 7 dashes; Total Number gives a2 = 11 and b2 = 12, so 10 and 11 dashes.
std::string HeaderLine() {
    const std::string entities = HostServices::Translate("Entities");
    const std::string total = HostServices::Translate("Total Number");
    const int a1 = (kEntitiesWidth - Length(entities)) / 2;
    const int b1 = kEntitiesWidth - Length(entities) - a1;
    const int a2 = (kTotalWidth - Length(total)) / 2;
    const int b2 = kTotalWidth - Length(total) - a2;
    return "|" + Dashes(a1 - 1) + entities + Dashes(b1) + "|" + Dashes(a2 - 1) + total +
           Dashes(b2 - 1) + "|";
}

}  // namespace

std::string SummaryNameCell(const std::string& keyword) {
    std::string cell = "    " + keyword;
    cell.resize(kNameCellWidth, ' ');
    return cell;
}

InputFileSummary TakeInputFileSummary(const abrModelFields& model, KeywordActionState& state) {
    InputFileSummary summary;
    summary.counters = state.counters;
    const auto& keywords = model.UnsupportedKeywords();
    // The counter is raised to zero before the cast, as a negative one would lift the limit. With
    // two keywords and a counter of 3, min(2, 3) shows two rows.
    const std::size_t shown = std::min<std::size_t>(
        keywords.size(), static_cast<std::size_t>(std::max(state.counters.unsupported, 0)));
    for (std::size_t i = 0; i < shown; ++i) {
        summary.unsupported.emplace_back(keywords[i].text, keywords[i].count);
    }
    // Has to follow the reads above, since the counters and the row limit both come from state.
    state.Reset();
    return summary;
}

void WriteInputFileSummary(ImportListing& listing, const InputFileSummary& summary) {
    const std::string rule = Dashes(kTableWidth);
    listing.EndLine();
    listing.WriteText(TitleLine()).EndLine();
    listing.WriteText(rule).EndLine();
    listing.WriteText(HeaderLine()).EndLine();
    listing.WriteText(rule).EndLine();
    for (const SummaryRow& row : kSummaryRows) {
        listing.WriteText(row.label + CountCell(summary.counters.*row.count) + "|").EndLine();
    }
    // The 64-bit count is capped before it is narrowed, so a larger one shows as 2147483647
    // instead of wrapping.
    const std::int64_t passedOver = listing.Fates().NotHeld();
    listing
        .WriteText(kPassedOverRow +
                   CountCell(static_cast<std::int32_t>(std::min<std::int64_t>(
                       passedOver, std::numeric_limits<std::int32_t>::max()))) +
                   "|")
        .EndLine();
    listing.WriteText(kUnsupportedRow + CountCell(summary.counters.unsupported) + "|").EndLine();
    // These rows keep the table width too: 1 + 21 + 6 + 28 + 1 = 57.
    for (const auto& [text, count] : summary.unsupported) {
        listing.WriteText("|" + SummaryNameCell(text) + "|     " + CountCell(count) + "|")
            .EndLine();
    }
    listing.WriteText(rule).EndLine();
}

// Takes and writes in one go; state is already reset when the first line goes out. After an
// earlier TakeInputFileSummary on the same state, this would show the reset counters.
void WriteInputFileSummary(ImportListing& listing, const abrModelFields& model,
                           KeywordActionState& state) {
    WriteInputFileSummary(listing, TakeInputFileSummary(model, state));
}

}  // namespace PelmorOrvia
