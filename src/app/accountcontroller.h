#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The signed-in account as the screens see it. Nothing sets its state yet: the
// account screens will fill it in.
class AccountController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("registered at start-up")

public:
    explicit AccountController(QObject *parent = nullptr);
};
