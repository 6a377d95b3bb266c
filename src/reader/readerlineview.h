#pragma once

#include "reader/bookline.h"

// One item of the reader's line list: a section heading over the line that
// starts its section, or a line with its optional role label. The drawing
// follows the settings of the moment, so nothing of them is kept here
// (LineViewModel computes the cells, lineviewcells.h says how).
struct ReaderLineView {
    bool isSectionHeading = false;
    BookLine line;
    bool showRoleLabel = false;
};

[[nodiscard]] inline ReaderLineView initLineView(BookLine line, bool isSectionHeading,
                                                 bool showRoleLabel = false) {
    return ReaderLineView{isSectionHeading, std::move(line), showRoleLabel};
}
