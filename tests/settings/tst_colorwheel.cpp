/*
 * Checks the geometry of the colour wheel, the colour it hands back, and the signals of a mouse
 * drag and of arrow keys. The angle around the centre gives the hue and the distance from it the
 * saturation, both from 0 to 1, while shade and alpha are kept apart from the position. Colour
 * changes are reported all through a drag, its end once, on release.
 */
#include "settings/colorwheel.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

class TestColorWheel : public QObject {
    Q_OBJECT

private slots:
    void pointsAndTheirColours_data() {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("saturation");
        // A wheel of 200 by 200: centre (100, 100), radius 100.
        QTest::newRow("centre") << QPointF(100, 100) << 0.0 << 0.0;
        QTest::newRow("right edge: red") << QPointF(200, 100) << 0.0 << 1.0;
        // Hue grows counterclockwise from the right edge, though y grows downwards on the screen:
        // the top is 0.25 and the bottom 0.75.
        QTest::newRow("top: a quarter turn") << QPointF(100, 0) << 0.25 << 1.0;
        QTest::newRow("left, halfway out") << QPointF(50, 100) << 0.5 << 0.5;
        // The point is 80 below the centre, and 80 of a radius of 100 gives 0.8.
        QTest::newRow("bottom") << QPointF(100, 180) << 0.75 << 0.8;
        // A distance of 300 would give 3.0; saturation is held at 1.0.
        QTest::newRow("beyond the rim") << QPointF(400, 100) << 0.0 << 1.0;
    }
    void pointsAndTheirColours() {
        QFETCH(QPointF, point);
        QFETCH(double, hue);
        QFETCH(double, saturation);
        const QSizeF size(200, 200);
        const HueSaturation value = hueSaturationAt(point, size);
        QVERIFY2(qAbs(value.hue - hue) < 1e-9, qPrintable(QString::number(value.hue)));
        QVERIFY2(qAbs(value.saturation - saturation) < 1e-9, qPrintable(QString::number(value.saturation)));
        // Points at full saturation are not taken back, because a clamped one returns on the rim:
        // (400, 100) would come back as (200, 100).
        if (saturation < 1.0) {
            const QPointF back = pointOf(value, size);
            QVERIFY(qAbs(back.x() - point.x()) < 1e-6 && qAbs(back.y() - point.y()) < 1e-6);
        }
    }

    void colourComesBackWithItsAlpha() {
        ColorWheel wheel;
        const QColor translucent = QColor::fromRgb(0x40, 0x80, 0xC0, 0x80);
        wheel.setColor(translucent);
        QCOMPARE(wheel.color().rgba(), translucent.rgba());
        // Shade 0 is black, and it must leave the alpha as it was.
        wheel.setShade(0.0);
        QCOMPARE(wheel.color().alpha(), 0x80);
        QCOMPARE(wheel.color().value(), 0);
        // A grey keeps the hue the wheel shows; white sits at the centre.
        wheel.setColor(QColor(Qt::white));
        QCOMPARE(wheel.saturation(), 0.0);
        QCOMPARE(wheel.shade(), 1.0);
        QCOMPARE(wheel.color(), QColor(Qt::white));
    }

    void aDragReportsItsEndOnce() {
        QQuickWindow window;
        window.resize(300, 300);
        // The wheel sits at the window's origin, so window and wheel coordinates are the same. It
        // is declared after the window and so destroyed before it.
        ColorWheel wheel(window.contentItem());
        wheel.setSize(QSizeF(200, 200));
        wheel.setColor(QColor(Qt::white));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy changed(&wheel, &ColorWheel::colorChanged);
        QSignalSpy finished(&wheel, &ColorWheel::changeFinished);

        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(150, 100));
        QTest::mouseMove(&window, QPoint(170, 100));
        QTest::mouseMove(&window, QPoint(100, 0));
        QCOMPARE(finished.count(), 0);
        QVERIFY(changed.count() >= 2);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(100, 0));
        QCOMPARE(finished.count(), 1);
        QVERIFY(qAbs(wheel.hue() - 0.25) < 1e-9);
        QCOMPARE(wheel.saturation(), 1.0);

        // Each arrow key is a change of its own.
        QTest::keyClick(&window, Qt::Key_Down);
        QCOMPARE(finished.count(), 2);
        QVERIFY(qAbs(wheel.saturation() - (1.0 - ColorWheel::saturationStep)) < 1e-9);
        // Left turns counterclockwise, so at the top of the wheel the hue grows by one step.
        QTest::keyClick(&window, Qt::Key_Left);
        QCOMPARE(finished.count(), 3);
        QVERIFY(qAbs(wheel.hue() - (0.25 + ColorWheel::hueStep)) < 1e-9);
    }
};

QTEST_MAIN(TestColorWheel)
#include "tst_colorwheel.moc"
