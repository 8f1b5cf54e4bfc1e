/*
 * Range checks, with their error texts, for managers that keep attribute caches. A manager hands
 * in its own texts, the index or cache number and the current count; a value in range returns
 * silently and any other throws Exception. The combined check tests the index first, so when both
 * values are bad the index is the one reported.
 */
#include "pelmor_api/attributes/ManagerShape.h"

#include <any>
#include <string>

#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

const ManagerTexts kStepManagerTexts = {"StepManager::cache index out of range", false,
                                        "Invalid cacheNum for StepManager::cache",
                                        "StepManager::orviapt index out of range"};
const ManagerTexts kSsmoManagerTexts = {"SsmoManager::cache index out of range", false,
                                        "Invalid cacheNum for SsmoManager::cache",
                                        "SsmoManager::orviapt index out of range"};
const ManagerTexts kPhysPropManagerTexts = {"PhysPropManager::cache index out of range", false,
                                            "Invalid cacheNum for PhysPropManager::cache",
                                            "PhysPropManager::orviapt index out of range"};
// With the flag true, index 7 among 5 entries reads "MaterialManager::cache index 7 out of range
// 5".
const ManagerTexts kMaterialManagerTexts = {"MaterialManager::cache index %d out of range %d", true,
                                            "Invalid cacheNum for MaterialManager::cache",
                                            "MaterialManager::orviapt index out of range"};
const ManagerTexts kLbcManagerTexts = {"LbcManager::cache index %d out of range %d", true,
                                       "Invalid cacheNum for LbcManager::cache",
                                       "LbcManager::orviapt index out of range"};
const char* const kElemManagerCacheNumText = "Invalid cacheNum in ElementManager::cache";

namespace {

// The count itself is already outside, so with a count of 0 every index fails.
bool Outside(int index, int count) {
    return index < 0 || index >= count;
}

// The text with its "%d" placeholders replaced, in order, by the numbers.
std::string Counted(const char* format, int first, int second) {
    std::string text(format);
    const std::string numbers[] = {std::to_string(first), std::to_string(second)};
    // The search resumes behind each inserted number, so replaced text is not scanned again; a
    // format with fewer placeholders ends the loop early.
    std::size_t from = 0;
    for (const std::string& number : numbers) {
        std::size_t at = text.find("%d", from);
        if (at == std::string::npos) {
            break;
        }
        text.replace(at, 2, number);
        from = at + number.size();
    }
    return text;
}

}  // namespace

void CheckCacheIndex(const ManagerTexts& texts, int index, int count) {
    if (!Outside(index, count)) {
        return;
    }
    // Without the flag the text is thrown as it stands, and a "%d" in it would stay literal.
    if (texts.countedIndex) {
        throw Exception(Counted(texts.cacheIndex, index, count).c_str());
    }
    throw Exception(texts.cacheIndex);
}

void CheckCacheNum(const char* text, int cacheNum, int numCaches) {
    if (Outside(cacheNum, numCaches)) {
        // The number travels as an int inside the std::any, beside the text and not merged into
        // it.
        throw Exception(text, std::any(cacheNum));
    }
}

void CheckCacheAccess(const ManagerTexts& texts, int index, int count, int cacheNum,
                      int numCaches) {
    CheckCacheIndex(texts, index, count);
    CheckCacheNum(texts.cacheNum, cacheNum, numCaches);
}

void CheckOrviaptIndex(const ManagerTexts& texts, int index, int count) {
    if (Outside(index, count)) {
        throw Exception(texts.orviaptIndex);
    }
}

}  // namespace PelmorOrvia
