#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "caeapi/HostIdBuffer.h"

namespace PelmorOrvia {

// The local date as " 3-Mar-2011": the day blank-padded to two characters, the English month
// abbreviation ("???" outside the range) and the four-digit year.
std::string CurrentDateString();
// The local time as "09:05:00".
std::string CurrentTimeString();
// The process's working directory, or an empty text when it cannot be read.
std::string CurrentDirectory();
// The file's last-modification time cut to 32 bits, or 0 when its status cannot be read.
std::int32_t GetFileModificationTime(const char* path);
// The separator the module puts between a directory and a file name.
const char* PathSeparator();
char PathSeparatorChar();

// Clears a caller-owned buffer into which host id queries wrote their answers, once a series of
// queries ends.
void ResetHostIdBuffer(Tarvik::Caeapi::HostIdBuffer& buffer);

// The clock behind CurrentDateString and CurrentTimeString: the process's local time, or a
// fixed broken-down time set by tests. An empty function restores the real clock. Answers the
// source it replaces.
using LocalTimeSource = std::function<std::tm()>;
LocalTimeSource SetLocalTimeSource(LocalTimeSource source);
std::tm CurrentLocalTime();

}  // namespace PelmorOrvia
