#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace Pelmor {

class LogDest;
class LoggerImpl;

// A named logger in a tree. A message whose level is below the threshold stops here; otherwise
// it goes to this logger's destinations and then to its children, in the order they were added.
class Logger {
  public:
    explicit Logger(const std::string& name);
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    const std::string& GetName() const;
    void SetThreshold(int threshold);
    int GetThreshold() const;
    void SetDefaultLevel(int level);
    int GetDefaultLevel() const;

    // Appends the destination; returns 0.
    int AddDest(std::shared_ptr<LogDest> dest);
    // Returns 1 and takes nothing when a child of that name exists; otherwise appends it and
    // returns 0.
    int AddChild(std::shared_ptr<Logger> child);
    // The first child of exactly that name, or null.
    Logger* GetChild(const std::string& name) const;
    std::shared_ptr<Logger> GetChildHandle(const std::string& name) const;
    // Returns 1 when no child has that name; otherwise drops the first such child and returns 0.
    int RemoveChild(const std::string& name);

    int Log(int level, const char* text);
    int Log(int level, const std::string& text);
    int Log(const char* text);
    int Log(const std::string& text);
    int Log(int level, const char* format, const std::vector<std::any>& args);
    int Log(int level, const std::string& format, const std::vector<std::any>& args);

  private:
    std::unique_ptr<LoggerImpl> impl_;
};

}  // namespace Pelmor
