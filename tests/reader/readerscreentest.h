#pragma once

#include "reader/readerscreenstate.h"

#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

// What the reader's Qt Quick test reads that QML cannot: the picture a line
// report took.
class ReaderTestSupport : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static QSize capturedSize(ReaderScreenState *state) {
        return state ? state->lastCapturedImage().size() : QSize();
    }
};
