#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace DeviceOrientations {
Q_NAMESPACE
QML_NAMED_ELEMENT(DeviceOrientation)

// The orientations a device may be turned to; the names are what the
// preferences store.
enum class DeviceOrientation { portraitUp, landscapeLeft, portraitDown, landscapeRight };
Q_ENUM_NS(DeviceOrientation)
} // namespace DeviceOrientations

using DeviceOrientation = DeviceOrientations::DeviceOrientation;

// All four, in the fixed order.
[[nodiscard]] const QList<DeviceOrientation> &allDeviceOrientations();
[[nodiscard]] QString deviceOrientationName(DeviceOrientation orientation);
[[nodiscard]] QStringList deviceOrientationNames(const QList<DeviceOrientation> &orientations);
// The orientations whose names occur in the list, in the fixed order; the
// list's own order and unknown names do not matter.
[[nodiscard]] QList<DeviceOrientation> deviceOrientationsFromNames(const QStringList &names);

// Where the preferred orientations go. A desktop has no such setting, so the
// registered sink does nothing unless a platform that has one replaces it.
class OrientationSink {
public:
    virtual ~OrientationSink() = default;
    virtual void setPreferredOrientations(const QList<DeviceOrientation> &orientations) {
        Q_UNUSED(orientations);
    }
};
