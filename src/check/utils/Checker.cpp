/*
 * Keeps the model's address and only bit 0 of flags: 6 gives 0, 7 gives 1.
 */
#include "check/utils/Checker.h"

namespace PelmorOrvia {

Checker::Checker(FeModel& model, int flags, int mode, CheckerUtils* utilities)
    : model(&model), optionFlag(flags & 1), mode(mode), utilities(utilities) {}

Checker::~Checker() = default;

}  // namespace PelmorOrvia
