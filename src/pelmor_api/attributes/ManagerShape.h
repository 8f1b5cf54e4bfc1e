#pragma once

namespace PelmorOrvia {

// The texts a manager with attribute caches throws from cache and orviapt.
struct ManagerTexts {
    // A bad entry index in cache. With countedIndex set it holds two "%d", which take the index
    // and the number of entries.
    const char* cacheIndex;
    bool countedIndex;
    // A cache number the manager does not have; thrown with the number as argument.
    const char* cacheNum;
    // A bad entry index in orviapt.
    const char* orviaptIndex;
};

extern const ManagerTexts kStepManagerTexts;
extern const ManagerTexts kSsmoManagerTexts;
extern const ManagerTexts kPhysPropManagerTexts;
extern const ManagerTexts kMaterialManagerTexts;
extern const ManagerTexts kLbcManagerTexts;
// The element manager checks no index in cache.
extern const char* const kElemManagerCacheNumText;

// The checks of cache (index, cache number), in their order: the index against the number of
// entries first, then the cache number against 0..numCaches-1. Each throws Exception with the
// manager's text.
void CheckCacheIndex(const ManagerTexts& texts, int index, int count);
void CheckCacheNum(const char* text, int cacheNum, int numCaches);
void CheckCacheAccess(const ManagerTexts& texts, int index, int count, int cacheNum, int numCaches);
// The check of orviapt (name, index).
void CheckOrviaptIndex(const ManagerTexts& texts, int index, int count);

}  // namespace PelmorOrvia
