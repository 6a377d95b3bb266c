#include "app/accountcontroller.h"

AccountController::AccountController(QObject *parent) : QObject(parent) {}
