#pragma once

#include <QMetaEnum>
#include <QTest>

// QML reaches only enumerators that begin with a capital, so each C++ enum
// that QML names has a mirror namespace registered for QML. The mirror must
// hold exactly the C++ values, each under the C++ name with a capital first
// letter (Role::priestInaudible is Role.PriestInaudible).
template <class Enum> void checkQmlMirror(const QMetaObject &mirrorNamespace) {
    const QMetaEnum cpp = QMetaEnum::fromType<Enum>();
    QCOMPARE(mirrorNamespace.enumeratorCount(), 1);
    const QMetaEnum mirror = mirrorNamespace.enumerator(0);
    QCOMPARE(mirror.keyCount(), cpp.keyCount());
    for (int i = 0; i < cpp.keyCount(); ++i) {
        QString name = QString::fromLatin1(cpp.key(i));
        name[0] = name[0].toUpper();
        QCOMPARE(QString::fromLatin1(mirror.key(i)), name);
        QCOMPARE(mirror.value(i), cpp.value(i));
    }
}

// The enum's number of values, for checking that a table of test rows covers
// every one of them.
template <class Enum> int enumValueCount() {
    return QMetaEnum::fromType<Enum>().keyCount();
}
