/*
 * Holds the table-driven handling of dialog items shared by commands that take them as NAME=VALUE
 * text, and the help text for those tables. A caller passes its own table; the item's kind picks
 * both the parser and the map of DialogOptions that receives the value. The units menu is
 * separate, fixed text.
 */
#include "cli/DialogItems.h"

#include <string>

#include "cli/ParseText.h"
#include "memhost/DialogOptions.h"

namespace OrviaHost {

bool SetDialogItem(const DialogItem* items, std::size_t count, const char* dialogName,
                   Memhost::DialogOptions& dialog, const std::string& name,
                   const std::string& value, std::string& error) {
    for (std::size_t n = 0; n < count; ++n) {
        const DialogItem& item = items[n];
        if (name != item.name) {
            continue;
        }
        bool ok = true;
        switch (item.kind) {
            case DialogItemKind::kMenuIndex:
                // The index operator makes the map entry before the text is parsed, so a refused
                // value can still leave an entry behind. A caller that must keep its dialog
                // unchanged on failure tries the value on another one first. The same holds for
                // the other parsed kinds below.
                ok = ParseInt(value, dialog.optionIndexes[name]);
                break;
            case DialogItemKind::kText:
                dialog.strings[name] = value;
                break;
            case DialogItemKind::kPath:
                // PathValueAccepted receives error itself, so a refusal returns at once and skips
                // the general message below.
                if (!PathValueAccepted(std::string("the ") + dialogName + " item " + name, value,
                                       error)) {
                    return false;
                }
                dialog.strings[name] = value;
                break;
            case DialogItemKind::kWholeNumber:
                ok = ParseInt(value, dialog.integers[name]);
                break;
            case DialogItemKind::kNumberList:
                ok = ParseIntList(value, dialog.integerArrays[name]);
                break;
            case DialogItemKind::kToggle:
                ok = ParseBool(value, dialog.bools[name]);
                break;
        }
        if (!ok) {
            error = std::string("the ") + dialogName + " item " + name + " does not take '" +
                    value + "' (" + item.description + ")";
        }
        return ok;
    }
    error = std::string("unknown ") + dialogName + " item '" + name + "' (see --help)";
    return false;
}

namespace {

// The units menu of the import and export dialogs, as the module's unit systems define it.
const struct {
    // The number a user gives for the units item. The one-line description of that item in the
    // export table lists the same pairs and has to change together with these rows.
    int index;
    const char* name;
    const char* units;
} kUnitsMenu[] = {
    {0, "SI", "meter, newton, kilogram"},
    {1, "BG", "foot, pound-force (lbf), lbf-sec**2/ft"},
    {2, "MG", "meter, kilogram-force (kgf), kgf-sec**2/m"},
    {3, "BA", "foot, poundal (pdl), pound (lbm)"},
    {4, "MM", "mm, milli-newton, kilogram"},
    {5, "CM", "cm, centi-newton, kilogram"},
    {6, "IN", "inch, pound-force (lbf), lbf-sec**2/in"},
    {7, "GM", "mm, kilogram-force (kgf), kgf-sec**2/mm"},
    {8, "MN", "mm, newton, ton (t)"},
    {9, "none", "no system: the numbers as they stand"},
};

}  // namespace

void DescribeUnitsMenu(std::ostream& out) {
    out << "units menu (length, force, mass; time in seconds):\n";
    for (const auto& row : kUnitsMenu) {
        // Names are padded to six columns: SI gets four blanks, none gets two. A name longer than
        // six characters would wrap the unsigned subtraction.
        const std::string name = row.name;
        out << "  " << row.index << " " << name << std::string(6 - name.size(), ' ') << row.units
            << "\n";
    }
}

void DescribeDialogItems(const DialogItem* items, std::size_t count, std::size_t width,
                         std::ostream& out) {
    for (std::size_t n = 0; n < count; ++n) {
        const std::string name = items[n].name;
        // A name as long as width or longer still gets one blank, so it never runs into its
        // description. At width 25, units gets 20 blanks.
        out << "  " << name << std::string(name.size() < width ? width - name.size() : 1, ' ')
            << items[n].description << "\n";
    }
}

}  // namespace OrviaHost
