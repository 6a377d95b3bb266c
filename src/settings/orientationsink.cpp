/*
 * Converts device orientations to and from their stored names. The names come from the enum's
 * meta-object, so renaming an enumerator changes the stored text.
 */
#include "settings/orientationsink.h"

#include <QMetaEnum>

const QList<DeviceOrientation> &allDeviceOrientations() {
    static const QList<DeviceOrientation> orientations{
        DeviceOrientation::portraitUp, DeviceOrientation::landscapeLeft, DeviceOrientation::portraitDown,
        DeviceOrientation::landscapeRight};
    return orientations;
}

QString deviceOrientationName(DeviceOrientation orientation) {
    return QString::fromLatin1(
        QMetaEnum::fromType<DeviceOrientation>().valueToKey(static_cast<int>(orientation)));
}

QStringList deviceOrientationNames(const QList<DeviceOrientation> &orientations) {
    QStringList names;
    for (DeviceOrientation orientation : orientations)
        names.append(deviceOrientationName(orientation));
    return names;
}

QList<DeviceOrientation> deviceOrientationsFromNames(const QStringList &names) {
    QList<DeviceOrientation> orientations;
    // Walking the fixed list instead of the names settles the order and drops repeats:
    // "landscapeLeft", "portraitUp", "landscapeLeft" gives portraitUp, landscapeLeft. No known
    // name gives an empty list.
    for (DeviceOrientation orientation : allDeviceOrientations()) {
        if (names.contains(deviceOrientationName(orientation)))
            orientations.append(orientation);
    }
    return orientations;
}
