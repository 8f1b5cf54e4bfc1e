#pragma once

#include <set>
#include <string>
#include <utility>

namespace PelmorOrvia {

// The places in the writers' sources where one export formatted a real: every call of
// wabDeck::writeReal, formatReal and composeReal names its caller's file and line (the compiler
// fills them in as default arguments), and a deck given a log (wabDeck::realSites) keeps each
// place once. A test that means to reach every real field of every writer compares the places
// its exports kept with the calls the writers' sources make, so a real field added later is
// found by its call, not by a list kept beside the writers.
//
// A deck without a log (every export outside such a test) costs one pointer test a real.
class RealSiteLog {
  public:
    // A file from its last "src/export/" on ("lbc/BodyLoads.cpp"), and a line.
    using Site = std::pair<std::string, int>;

    // A finite real formatted at the caller's place (file as the compiler names it, line).
    void Note(const char* file, int line) { places_.emplace(file, line); }
    std::set<Site> Sites() const;

  private:
    // As the compiler names them: its file names are literals that live as long as the module.
    std::set<std::pair<const char*, int>> places_;
};

// The log of one export when the environment variable ORVIA_EXPORT_REAL_SITES names a file (a
// test that runs the module as the host does, a shared library of its own): its places are
// appended to that file at the object's end, one "file:line" a line. Without the variable there
// is no log (Log answers null) and nothing is written; a file that cannot be opened gets nothing.
class RealSiteFile {
  public:
    RealSiteFile();
    ~RealSiteFile();
    RealSiteFile(const RealSiteFile&) = delete;
    RealSiteFile& operator=(const RealSiteFile&) = delete;

    RealSiteLog* Log() { return path_.empty() ? nullptr : &log_; }

  private:
    std::string path_;
    RealSiteLog log_;
};

}  // namespace PelmorOrvia
