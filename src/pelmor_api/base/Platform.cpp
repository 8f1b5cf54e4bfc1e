#include "pelmor_api/base/Platform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

namespace PelmorOrvia {

namespace {

LocalTimeSource& TimeSource() {
    static LocalTimeSource source;
    return source;
}

// "%2d" above 9, "0%1d" otherwise: always two digits.
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, value > 9 ? "%2d" : "0%1d", value);
    return text;
}

}  // namespace

LocalTimeSource SetLocalTimeSource(LocalTimeSource source) {
    LocalTimeSource replaced = std::move(TimeSource());
    TimeSource() = std::move(source);
    return replaced;
}

std::tm CurrentLocalTime() {
    if (TimeSource()) {
        return TimeSource()();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string CurrentDateString() {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm local = CurrentLocalTime();
    const char* month = local.tm_mon >= 0 && local.tm_mon < 12 ? kMonths[local.tm_mon] : "???";
    char text[64];
    std::snprintf(text, sizeof text, "%2d-%s-%d", local.tm_mday, month, local.tm_year + 1900);
    return text;
}

std::string CurrentTimeString() {
    const std::tm local = CurrentLocalTime();
    return TwoDigits(local.tm_hour) + ":" + TwoDigits(local.tm_min) + ":" + TwoDigits(local.tm_sec);
}

std::string CurrentDirectory() {
    std::vector<char> buffer(1024);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1u << 20)) {
            return std::string();
        }
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

std::int32_t GetFileModificationTime(const char* path) {
    struct stat status {};
    if (path == nullptr || stat(path, &status) != 0) {
        return 0;
    }
    return static_cast<std::int32_t>(status.st_mtime);
}

void ResetHostIdBuffer(Tarvik::Caeapi::HostIdBuffer& buffer) {
    buffer.ids = nullptr;
    buffer.labels = nullptr;
    buffer.count = 0;
}

#if defined(_WIN32)
const char* PathSeparator() {
    return "\\";
}
char PathSeparatorChar() {
    return '\\';
}
#else
const char* PathSeparator() {
    return "/";
}
char PathSeparatorChar() {
    return '/';
}
#endif

}  // namespace PelmorOrvia
