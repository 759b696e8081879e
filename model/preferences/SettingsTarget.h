#pragma once

#include <QSettings>

#include <optional>

// The store a group of keys is written into: the one given, or else the application's
// settings store, opened for as long as this lives.
class SettingsTarget {
public:
    explicit SettingsTarget(QSettings *given)
    {
        if (!given)
            own_.emplace();
        settings_ = given ? given : &*own_;
    }

    QSettings &operator*() const { return *settings_; }
    QSettings *operator->() const { return settings_; }

private:
    std::optional<QSettings> own_;
    QSettings *settings_;
};
