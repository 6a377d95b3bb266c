#pragma once

#include "sync/syncservice.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What QML cannot start by itself yet: the sync of the book list, which the
// surface probe needs to see the sync status change. The sync service's own
// invokable download actions take its place once they exist.
class SurfaceProbe : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void syncBookList() { QCoro::connect(syncService()->syncBook(nullptr), this, [] {}); }
};
