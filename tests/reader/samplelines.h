#pragma once

#include "reader/lineviewmodel.h"

#include <QtQml/qqmlregistration.h>

// A fixed set of line views for the delegate's test: a section heading, a verse
// of a reading with its role label in English, Coptic and Arabic, the title of a
// reading, and a line whose Arabic text begins with a Latin word.
class SampleLines : public LineViewModel {
    Q_OBJECT
    QML_ELEMENT
    // Where the screenshots go (VELMORA_SCREENSHOT_DIR); empty: none are saved.
    Q_PROPERTY(QString screenshotDirectory READ screenshotDirectory CONSTANT)

public:
    explicit SampleLines(QObject *parent = nullptr) : LineViewModel(parent) {
        const auto section = std::make_shared<ReaderSection>(
            SectionData({.id = 5, .english = "The Gospel", .arabic = QStringLiteral(u"الإنجيل")}));
        const Response verse({
            .english = "For God so loved the world, that he gave his only begotten Son.",
            .arabic = QStringLiteral(u"لأنه هكذا أحب الله العالم حتى بذل ابنه الوحيد."),
            .coptic = QStringLiteral(u"Ⲡⲁⲓⲣⲏϯ ⲅⲁⲣ ⲁ Ⲫϯ ⲙⲉⲛⲣⲉ ⲡⲓⲕⲟⲥⲙⲟⲥ."),
        });
        const Response title({
            .english = "John 3:16-4:2",
            .arabic = QStringLiteral(u"يوحنا ١٦:٣-٢:٤"),
            .coptic = QStringLiteral(u"Ⲓⲱⲁⲛⲛⲏⲥ ⲅ\u0305:ⲓ\u0305ⲋ\ufe26-ⲇ\u0305:ⲃ\u0305"),
        });
        const Response latinFirst({.english = "Amen.", .arabic = QStringLiteral(u"Amen آمين")});
        setViews({
            initLineView(initBookLine(verse, Role::sectionTitle, {.lineId = 1, .section = section}), true),
            initLineView(initBookLine(title, Role::comment, {.section = section}), false),
            initLineView(initBookLine(verse, Role::priest, {.chapter = 3, .verse = 16, .section = section}),
                         false, true),
            initLineView(initBookLine(latinFirst, Role::deacon, {.lineId = 2, .section = section}), false),
        });
    }

    [[nodiscard]] static QString screenshotDirectory() {
        return qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
    }
};
