#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The pictures of the introduction tour, drawn from plain shapes in the
// interface's colours. They are drawn once by velmora-feature-images and the
// PNGs are kept under assets/images/features/; a test checks that the kept files
// are what this code draws.
struct FeatureImage {
    QString fileName; // "Cloud_Sync.png"
    void (*draw)(class QPainter &painter);
};

// The seven pictures in the tour's page order.
[[nodiscard]] const QList<FeatureImage> &featureImages();

// One picture at its fixed size, on a transparent ground so that it sits on the
// light and the dark theme alike.
[[nodiscard]] QImage renderFeatureImage(const FeatureImage &image);
