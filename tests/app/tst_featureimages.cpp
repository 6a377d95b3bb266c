/*
 * Draws each picture of featureImages() again and compares it pixel by pixel with the PNG in the
 * source tree, then checks the list of file names itself.
 */
#include "featureimages.h"

#include <QImage>
#include <QTest>

// The pictures kept under assets/ are the ones the generator draws: a change to
// the drawing that was not written out again fails here.
class TestFeatureImages : public QObject {
    Q_OBJECT

private slots:
    void keptPicturesAreTheDrawnOnes_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < featureImages().size(); ++i)
            QTest::newRow(qPrintable(featureImages().at(i).fileName)) << i;
    }
    void keptPicturesAreTheDrawnOnes() {
        QFETCH(int, index);
        const FeatureImage &image = featureImages().at(index);
        const QImage kept(QStringLiteral(VELMORA_SOURCE_DIR "/assets/images/features/") + image.fileName);
        // A missing or unreadable file gives a null image, so the message names it.
        QVERIFY2(!kept.isNull(), qPrintable(image.fileName));
        // A PNG may load in another pixel format, and the comparison needs both images in the same
        // one.
        QCOMPARE(kept.convertToFormat(QImage::Format_ARGB32), renderFeatureImage(image));
    }

    // The order counts too: adding, renaming or moving a picture fails here.
    void theTourNamesAreThePictures() {
        QStringList names;
        for (const FeatureImage &image : featureImages())
            names.append(image.fileName);
        QCOMPARE(names, QStringList({"Choose_Language.png", "Cross_Platform.png", "Cloud_Sync.png",
                                     "Multilingual_Support.png", "Transliteration.png", "Report_Issue.png",
                                     "Web_App.png"}));
    }
};

QTEST_MAIN(TestFeatureImages)
#include "tst_featureimages.moc"
