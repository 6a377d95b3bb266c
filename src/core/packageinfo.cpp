/*
 * Holds both build-time texts in one instance, made on first use, and joins them.
 */
#include "core/packageinfo.h"

const PackageInfo &PackageInfo::current() {
    static const PackageInfo info{QStringLiteral(VELMORA_VERSION), QStringLiteral(VELMORA_BUILD_NUMBER)};
    return info;
}

QString PackageInfo::versionLine() const {
    return version + QLatin1Char('.') + buildNumber;
}
