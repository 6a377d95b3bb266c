#pragma once

#include <QImage>

// The cross of the book tiles: a Coptic cross of four equal arms, each widening
// towards its end and closed by three round buds, in white on a transparent
// ground. The tiles draw it in their own colour (only its shape counts). It is
// drawn once by velmora-cross-image and the PNG is kept as
// assets/images/cross.png; a test checks that the kept file is what this draws.
[[nodiscard]] QImage renderCrossImage();
