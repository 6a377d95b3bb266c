#pragma once

#include <QJSEngine>
#include <QString>
#include <QUrl>

#include <type_traits>

// Where a file of one of the application's QML modules lies in the resources.
// The modules are embedded under Qt's built-in import path for resources, so
// every engine resolves "import Velmora.App" without an added import path;
// this is the one place that knows the prefix.
// qmlModuleFile(u"Velmora.App", u"pages/HomeScreen.qml").
[[nodiscard]] QUrl qmlModuleFile(QStringView uri, QStringView file);

// What a QML singleton's create() returns: the registered instance, kept in C++
// ownership so that an engine going away never deletes it. A singleton class
// has no default constructor, or Qt 6.4's QML would build one of its own.
//     static Navigator *create(QQmlEngine *, QJSEngine *) { return qmlSingleton(navigator()); }
template <class T> T *qmlSingleton(T *instance) {
    static_assert(!std::is_default_constructible_v<T>,
                  "QML must reach the registered instance through create()");
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}
