#include "reader/tintedimage.h"

#include <QImage>
#include <QTest>

// The cross in one colour, as the section panel and the book tiles show it: its
// shape's alpha is kept and the shape takes the colour; only resource pictures
// are read.
class TestTintedImage : public QObject {
    Q_OBJECT

private slots:
    void theCrossInOneColour() {
        TintedImage image;
        image.setSource(QUrl(QStringLiteral("qrc:/assets/images/cross.png")));
        const QColor colour(0xa2, 0x3e, 0x1e);
        image.setColor(colour);
        const QImage tinted = image.tinted(QSize(64, 64)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(tinted.size(), QSize(64, 64));
        const QImage shape = QImage(QStringLiteral(":/assets/images/cross.png"))
                                 .scaled(64, 64, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32);
        // Inside the shape the colour, outside it nothing; the edges, where the
        // two scalings differ a little, are left out.
        int opaque = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const QColor pixel = tinted.pixelColor(x, y);
                const int alpha = shape.pixelColor(x, y).alpha();
                if (alpha == 0)
                    QVERIFY(pixel.alpha() < 64);
                if (alpha == 255) {
                    ++opaque;
                    QVERIFY(pixel.alpha() > 192);
                }
                if (pixel.alpha() == 255)
                    QCOMPARE(pixel.rgb(), colour.rgb());
            }
        }
        QVERIFY(opaque > 64 * 64 / 10);
    }

    void onlyResourcePictures() {
        TintedImage image;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No picture in the resources at"));
        image.setSource(QUrl::fromLocalFile(QStringLiteral(VELMORA_SOURCE_DIR "/assets/images/cross.png")));
        QVERIFY(image.tinted(QSize(32, 32)).isNull());
    }
};

QTEST_MAIN(TestTintedImage)
#include "tst_tintedimage.moc"
