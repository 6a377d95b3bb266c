#include "crossimage.h"

#include <QImage>
#include <QTest>

// The cross kept under assets/ is the one the generator draws: a change to the
// drawing that was not written out again fails here.
class TestCrossImage : public QObject {
    Q_OBJECT

private slots:
    void keptPictureIsTheDrawnOne() {
        const QImage kept(QStringLiteral(VELMORA_SOURCE_DIR "/assets/images/cross.png"));
        QVERIFY(!kept.isNull());
        QCOMPARE(kept.convertToFormat(QImage::Format_ARGB32), renderCrossImage());
    }
};

QTEST_GUILESS_MAIN(TestCrossImage)
#include "tst_crossimage.moc"
