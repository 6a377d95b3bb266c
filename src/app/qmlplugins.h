#pragma once

// Registers every QML module of the application. The modules are static
// libraries, so their plugins must be imported by name in the executable (or
// test) that links velmora_qml_plugins; include this in exactly one source file.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmora_AppPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_CorePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_DataPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_L10nPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_CalendarPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_SyncPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_ReaderPlugin)
