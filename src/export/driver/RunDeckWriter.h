#pragma once

#include <cstddef>

namespace PelmorOrvia {

class FeModel;

// Writes the Abaqus deck of a loaded model to the path: builds the deck writer, runs its driver
// and destroys it, also when the driver lets an exception pass (the deck file is closed either
// way). sectionFlags are seven bytes, non-zero for a section to export: nodes, elements,
// materials, loads, constraints, simulation objects, surfaces. unitSystem converts the thermal
// constants from SI.
//
// The deck goes to its path by the rule of every file the module writes (DerivedFileReplacement
// in pelmor_api/base/DerivedFile.h, links followed): a regular file, or none, gets a new file
// beside the path (".<file name>.<pid>.<n>.tmp", in the same folder) renamed to the path once it
// is complete, so that no one reads a deck being written; it keeps the earlier deck's mode,
// owner, group, access list and extended attributes (an earlier deck whose access cannot be kept
// is refused and stays). A path that is a symbolic link keeps its link: the file it leads to is
// replaced. A descriptor of the process (/dev/stdout, /dev/fd/N), a character device or a FIFO a
// reader holds is written in place, in order. A folder, a block device, a socket, a link that
// leads nowhere or round in a loop, and a file this process read (an imported deck or its
// include file: an export never overwrites what the run read) are refused and left as they are.
// SIGINT, SIGTERM or SIGHUP while the deck is written remove the new file (PendingFiles.h).
//
// The deck reaches its path when the driver answers 0 or 15 (written, some items skipped).
// After any other code, and when an exception leaves the driver, the temporary file is removed
// and an earlier deck at the path stays exactly as it was: a failed export never costs the
// user the deck they had. A write past the process's file size limit fails as any other write
// (SIGXFSZ does not end the process while the deck is written), so its temporary file goes too.
//
// Answers the driver's code (DeckResult in export/deck/wabDeck.h): 0 written; 1 missing nodes;
// 2 missing elements; 3 missing material; 4 no active solution, or the history was cut short;
// 5 a collector lacks its property; 11 an update is pending or constraints overlap; 12 labels
// conflict; 13 the deck file could not be opened, or the earlier deck's access could not be
// kept (logged with the path and why; nothing written); 14 a write, the close or the rename
// failed (logged with the path); 15 written without the items the writers skipped or the host
// refused (export/deck/SkippedItems.h names them); 16 nothing may be written at the path: a
// folder, a block device, a socket, a dangling link or a link loop (logged with the path); 17 the
// path names a read-only file; 18 the path names a file this process read as a deck or an include
// file, under any name (logged with the path); a section writer's own code. When skippedItems is
// given it receives the number of items the writers skipped (0 when the deck was not written).
int runDeckWriter(FeModel* model, const char* deckPath, int continueOnError, int unitSystem,
                  const char* sectionFlags, std::size_t* skippedItems = nullptr);

}  // namespace PelmorOrvia
