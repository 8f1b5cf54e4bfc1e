/*
 * Keeps a logger's state in a separate implementation object and passes messages down the tree.
 * Each Log overload ends in one of the two that take a C string and an explicit level. Those two
 * test the threshold, write to the destinations and then call Log on the children, each of which
 * tests its own threshold against the same level. The results are summed over the part of the tree
 * that was reached.
 */
#include "pelmor_api/logging/Logger.h"

#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/logging/LogDest.h"

namespace Pelmor {

class LoggerImpl {
  public:
    explicit LoggerImpl(const std::string& loggerName) : name(loggerName) {}

    std::string name;
    // The level of a message logged without one; it is still tested against the threshold like an
    // explicit level.
    int defaultLevel = 20;
    int threshold = 0;
    std::vector<std::shared_ptr<Logger>> children;
    std::vector<std::shared_ptr<LogDest>> destinations;
};

Logger::Logger(const std::string& name) : impl_(std::make_unique<LoggerImpl>(name)) {}

Logger::~Logger() = default;

const std::string& Logger::GetName() const {
    return impl_->name;
}

void Logger::SetThreshold(int threshold) {
    impl_->threshold = threshold;
}

int Logger::GetThreshold() const {
    return impl_->threshold;
}

void Logger::SetDefaultLevel(int level) {
    impl_->defaultLevel = level;
}

int Logger::GetDefaultLevel() const {
    return impl_->defaultLevel;
}

int Logger::AddDest(std::shared_ptr<LogDest> dest) {
    CheckInvariant(dest != nullptr, "log destination given");
    impl_->destinations.push_back(std::move(dest));
    return 0;
}

int Logger::AddChild(std::shared_ptr<Logger> child) {
    CheckInvariant(child != nullptr, "child logger given");
    // The name is tested against direct children only, so it may occur again deeper in the tree.
    // The test also has to come before the move below, which empties the handle.
    if (GetChild(child->GetName()) != nullptr) {
        return 1;
    }
    impl_->children.push_back(std::move(child));
    return 0;
}

std::shared_ptr<Logger> Logger::GetChildHandle(const std::string& name) const {
    for (const auto& child : impl_->children) {
        if (child->GetName() == name) {
            return child;
        }
    }
    return nullptr;
}

Logger* Logger::GetChild(const std::string& name) const {
    // The temporary handle ends with this statement, so the result is borrowed: it stays valid
    // only while this logger or another handle keeps the child.
    return GetChildHandle(name).get();
}

int Logger::RemoveChild(const std::string& name) {
    auto& children = impl_->children;
    for (auto it = children.begin(); it != children.end(); ++it) {
        if ((*it)->GetName() == name) {
            // Erasing invalidates the iterator, so the loop must be left at once.
            children.erase(it);
            return 0;
        }
    }
    return 1;
}

int Logger::Log(int level, const char* text) {
    // A level equal to the threshold passes: with threshold 20, level 20 is written and 19 is
    // dropped.
    if (level < impl_->threshold) {
        return 0;
    }
    int result = 0;
    for (const auto& dest : impl_->destinations) {
        result += dest->Write(text);
    }
    for (const auto& child : impl_->children) {
        result += child->Log(level, text);
    }
    return result;
}

int Logger::Log(int level, const std::string& text) {
    return Log(level, text.c_str());
}

int Logger::Log(const char* text) {
    return Log(impl_->defaultLevel, text);
}

int Logger::Log(const std::string& text) {
    return Log(impl_->defaultLevel, text.c_str());
}

int Logger::Log(int level, const char* format, const std::vector<std::any>& args) {
    if (level < impl_->threshold) {
        return 0;
    }
    int result = 0;
    for (const auto& dest : impl_->destinations) {
        // The format travels unexpanded, so a destination can change it, for example translate it,
        // before the arguments go in.
        result += dest->WriteArgs(format, args);
    }
    for (const auto& child : impl_->children) {
        result += child->Log(level, format, args);
    }
    return result;
}

int Logger::Log(int level, const std::string& format, const std::vector<std::any>& args) {
    return Log(level, format.c_str(), args);
}

}  // namespace Pelmor
