#pragma once

#include <QByteArray>
#include <QString>

// Where an issue report's screenshot waits for the mail program: a folder of
// this process's own under the temporary folder, readable by this user only
// (mode 0700), made on first use. A fixed name in the shared temporary folder
// could be made beforehand, or read, by another user. The folder stays after
// the program ends, because the mail program may attach the file only when the
// message is sent.

// Writes the PNG bytes as "screenshot.png" in that folder, replacing the last
// one, and returns the file's path. Throws AppError when it cannot be written.
[[nodiscard]] QString storeScreenshot(const QByteArray &png);

// The folder's path (made now when missing); empty when it cannot be made.
[[nodiscard]] QString screenshotFolder();
