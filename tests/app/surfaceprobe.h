#pragma once

#include "sync/syncservice.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The sync of the book list, which the home screen starts as it opens: the
// surface probe starts it without a home screen, to see the sync status change.
class SurfaceProbe : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void syncBookList() { QCoro::connect(syncService()->syncBook(nullptr), this, [] {}); }
};
