#include "cli/DialogItems.h"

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
                ok = ParseInt(value, dialog.optionIndexes[name]);
                break;
            case DialogItemKind::kText:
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

void DescribeDialogItems(const DialogItem* items, std::size_t count, std::size_t width,
                         std::ostream& out) {
    for (std::size_t n = 0; n < count; ++n) {
        const std::string name = items[n].name;
        out << "  " << name << std::string(name.size() < width ? width - name.size() : 1, ' ')
            << items[n].description << "\n";
    }
}

}  // namespace OrviaHost
