#pragma once
// Environment variables a test changes, set back as they were (unset where they were
// unset) when it goes.

#include <QByteArray>
#include <QtGlobal>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class SavedEnvironment {
public:
    SavedEnvironment(std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    ~SavedEnvironment()
    {
        for (const auto &[name, value] : saved_)
            value ? void(qputenv(name, *value)) : void(qunsetenv(name));
    }
    SavedEnvironment(const SavedEnvironment &) = delete;
    SavedEnvironment &operator=(const SavedEnvironment &) = delete;

private:
    std::vector<std::pair<const char *, std::optional<QByteArray>>> saved_;
};
