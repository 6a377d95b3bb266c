#pragma once

#include <QString>

// The application's version and build number as the package carries them (the
// build writes both in: the project version and VELMORA_BUILD_NUMBER).
struct PackageInfo {
    QString version;
    QString buildNumber;

    [[nodiscard]] static const PackageInfo &current();
    // The version, ".", the build number: "0.1.0.1".
    [[nodiscard]] QString versionLine() const;
};
