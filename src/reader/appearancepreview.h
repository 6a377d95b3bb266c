#pragma once

#include "reader/lineviewmodel.h"
#include "reader/readerlineview.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

// The three sample lines of the settings screen's appearance preview, drawn by
// the reader's own line delegate so that every change of colours, visibility,
// font, columns, divider or collapse shows at once: the heading of a sample
// section titled "The Lord's Prayer" in every column, a comment in English only,
// and the Lord's Prayer in all fifteen text columns. No role labels.
[[nodiscard]] QList<ReaderLineView> appearancePreviewViews();

// The preview's rows, over the registered settings (what the page makes in QML).
class AppearancePreview : public LineViewModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AppearancePreview(QObject *parent = nullptr);
};
