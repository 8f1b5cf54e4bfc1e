#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace Memhost {
struct DialogOptions;
}  // namespace Memhost

namespace OrviaHost {

// The kinds of value a translator dialog item takes on the command line.
// kPath is a text that names a file: "-" is refused (PathValueAccepted).
enum class DialogItemKind { kMenuIndex, kText, kPath, kWholeNumber, kNumberList, kToggle };

// One item of a dialog's table: its name, kind and the help text's description.
struct DialogItem {
    const char* name;
    DialogItemKind kind;
    const char* description;
};

// Sets the item named name of the table from its command-line text. False, with the reason in
// error, for a name the table does not hold ("unknown <dialogName> item ...") or a value of the
// wrong kind.
bool SetDialogItem(const DialogItem* items, std::size_t count, const char* dialogName,
                   Memhost::DialogOptions& dialog, const std::string& name,
                   const std::string& value, std::string& error);

// The help text's lines of a table: two blanks, the name padded to width, the description.
void DescribeDialogItems(const DialogItem* items, std::size_t count, std::size_t width,
                         std::ostream& out);

// The help text's lines that spell out the units menu's abbreviations: each index, its name and
// the length, force and mass units it stands for.
void DescribeUnitsMenu(std::ostream& out);

}  // namespace OrviaHost
