#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "caeapi/IServices.h"
#include "check/logging/MessageArg.h"
#include "pelmor_api/logging/Logger.h"

namespace PelmorOrvia {

// The one channel of the model setup check. Every rule writes its findings here with a message
// level; the logger lays each message out, counts warnings and errors per section and for the
// whole check, and hands the text to the host through the logger "ModelCheckLogger" and its
// children.
//
// Message levels, as callers pass them:
//
//   level | name          | header line (caller's, else)  | counted
//   0     | INFORMATION   | "INFORMATION"                 | no
//   1     | WARNING       | "WARNING"                     | section and total warnings
//   2     | ERROR         | "ERROR"                       | section and total errors
//   3     | detail        | none                          | no
//   4     | time-stamped  | none: "hh:mm:ss   " in front  | no
//
// Any other level writes and counts nothing. Levels 0 to 2 write three lines: an empty line, the
// header, the message. Time-stamped lines go only to the children named "OrviaSyslog" and
// "Screen" (each when present), never to the listing window. Counting never depends on what a
// destination shows.
//
// Formats. Messages are printf-style texts with the plain conversions %d, %i, %s, %c and %f,
// always written in the code, never taken from host or deck text. Before a message leaves, each
// conversion is renumbered into the placeholder the destinations fill ("%1", "%2" ...) and the
// arguments travel beside it as typed values (MessageArg). The scan (RenumberConversions) looks,
// after each '%', for the first of the five letters: only a letter right after the '%' is a
// conversion, so "%5d" stays as it is and takes no argument, and after "%%" the scan skips ahead
// to the next of the five letters. A message needs at least one argument per conversion; extra
// arguments are ignored.
//
// Levels of the logger. The error, warning, information (also titles, totals and notes) and
// detail lines go out at 20 and time-stamped lines at 0 until SetLevels says otherwise. A line
// reaches a child only when its level is at least the child's threshold.
//
// Lifetime. The log context and the logger live for the process; destinations added once stay,
// and a later check finds them present. Release (module unload, tests) destroys the logger with
// its destinations and gives the next Instance a fresh context.
class ModelCheckLogger {
  public:
    static constexpr int kInformation = 0;
    static constexpr int kWarning = 1;
    static constexpr int kError = 2;
    static constexpr int kDetail = 3;
    static constexpr int kTimeStamped = 4;

    // A format after renumbering and the conversion letters found, in order.
    struct Renumbered {
        std::string format;
        std::string kinds;
    };

    // What a destination operation did: the child logger that writes to the destination, and
    // whether the services object was taken over. Only a services object taken over is moved
    // from; one that was not stays the caller's, to use and release.
    struct Destination {
        Pelmor::Logger* logger = nullptr;
        bool adopted = false;
    };
    using Services = std::unique_ptr<Tarvik::Caeapi::IServices>;

    // The log context, made on the first call.
    static ModelCheckLogger& Instance();
    // The logger "ModelCheckLogger" (threshold 0, default level 20), made on first use.
    static Pelmor::Logger* GetLogger();
    // Destroys the logger with its children and the context, and clears the totals.
    static void Release();

    // The warnings and errors of the whole check since the last SetLevels.
    static int TotalWarnings();
    static int TotalErrors();

    // The renumbering scan of a message format.
    static Renumbered RenumberConversions(const char* format);

    // Levels: error, warning and information 20 when normal, else 0; detail 20 when both normal
    // and detail, else 0; time-stamped 30 when stamped, else 0. Clears the totals and the
    // section counters.
    void SetLevels(bool normal, bool detail, bool stamped);

    // Adds the child "OrviaListWindow" (threshold given, default level 20) with a listing-window
    // destination over the services object, translating and opening the window. When the child
    // exists already it is answered and nothing is added; so it is when services is null.
    Destination AddListWindowDestination(Services&& services, int threshold);
    // The same for the child "OrviaSyslog" with a system-log destination that ends every write
    // with a newline.
    Destination AddSyslogDestination(Services&& services, int threshold);

    // A message with the level's default header.
    template <class... Args>
    void Log(int level, const char* format, const Args&... args) {
        vLog("", level, format, {MessageArg(args)...});
    }
    // A message with the caller's header ("FATAL ERROR"); an empty header takes the default.
    template <class... Args>
    void LogWithHeader(const char* header, int level, const char* format, const Args&... args) {
        vLog(header, level, format, {MessageArg(args)...});
    }
    void vLog(const char* header, int level, const char* format,
              const std::vector<MessageArg>& args);

    // Clears the section counters and writes a line holding "\n", the title and as many '-' as
    // the title has characters.
    void BeginSection(const char* title);
    // An empty line and the totals text of the section counters ("Total: %1 errors and %2
    // warnings" and its singular forms, each chosen on exactly 1). Clears nothing.
    void WriteTotals();
    // An empty line and the text as it stands: no header, no placeholders, not counted.
    void LogNote(const char* text);

    int SectionWarnings() const { return sectionWarnings; }
    int SectionErrors() const { return sectionErrors; }

  private:
    ModelCheckLogger() = default;
    using MakeDest = std::function<std::shared_ptr<Pelmor::LogDest>(Services)>;
    // The child of that name, made with the destination over the services unless present.
    Destination AddDestination(const char* name, Services&& services, int threshold,
                               const MakeDest& make);
    // The logger level and default header of levels 0 to 2, and the counters they add to.
    struct Channel {
        int level;
        const char* header;
        int* section;
        int* total;
    };
    Channel ChannelOf(int level);

    int sectionWarnings = 0;
    int sectionErrors = 0;
    const char* screenName = "Screen";
    // Reserved for a message-file child; nothing adds one.
    [[maybe_unused]] const char* messageFileName = "SmcMsgFile";
    const char* listWindowName = "OrviaListWindow";
    const char* syslogName = "OrviaSyslog";
    int errorLevel = 20;
    int warningLevel = 20;
    int informationLevel = 20;
    int detailLevel = 20;
    int timeStampedLevel = 0;
};

}  // namespace PelmorOrvia
