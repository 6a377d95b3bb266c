#pragma once

#include <QString>

// Moves a file that the program cannot use out of the way, under
// "<path>.corrupt-<UTC time>", so that a fresh one can take its place while the
// old content is kept for a look by hand. Returns the new path, or an empty text
// when the file could not be renamed.
[[nodiscard]] QString setAside(const QString &path);
