/*
 * Exercises the rules for the list of shown languages at two levels. The languagecolumns functions
 * take a list and hand back either an edited list or nothing, and they are tested without any
 * model. LanguageColumnsEditor then runs the same kinds of edit as a list model, where an accepted
 * edit ends up in the settings controller and a refused one changes nothing. Lists are built from
 * and compared as language codes, so the expected values read directly. A new settings fixture is
 * made before each test and dropped after it.
 */
#include "settings/languagecolumnseditor.h"
#include "support/settingsfixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

// A code that languageFromValue doesn't know becomes English, so a mistyped code in a test row
// shows up as an unexpected "en" rather than as an error.
QList<LanguageDescriptor> languagesOf(const QStringList &codes) {
    QList<LanguageDescriptor> list;
    for (const QString &code : codes)
        list.append(languageFromValue(code));
    return list;
}

QStringList codesOf(const QList<LanguageDescriptor> &languages) {
    QStringList codes;
    for (const LanguageDescriptor &language : languages)
        codes.append(language.iso());
    return codes;
}

// An edit's outcome as the codes of the new list, or "refused".
QStringList outcome(const std::optional<QList<LanguageDescriptor>> &edited) {
    return edited ? codesOf(*edited) : QStringList{QStringLiteral("refused")};
}

} // namespace

class TestLanguageColumnsEditor : public QObject {
    Q_OBJECT

private:
    std::optional<SettingsFixture> m_fixture;
    // Borrowed from the fixture, so it has to be fetched again after each emplace and must not be
    // used once cleanup has run.
    SettingsController *m_settings = nullptr;

private slots:
    void init() {
        m_fixture.emplace();
        m_settings = m_fixture->settings();
    }
    void cleanup() { m_fixture.reset(); }

    // Positions count from 0. The add rows carry -1 because edits() passes no position for an
    // addition.
    void edits_data() {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("expected");
        const QStringList defaults{"en", "cop", "ar"};
        // "Bahasa Indonesia" sorts first of the native names.
        QTest::newRow("add appends Indonesian")
            << defaults << "add" << -1 << QStringList{"en", "cop", "ar", "id"};
        // Indonesian and German lead the order by native name and are both shown here, so English,
        // the third, is the first one free.
        QTest::newRow("add takes the next unshown")
            << QStringList{"id", "de"} << "add" << -1 << QStringList{"id", "de", "en"};
        // Five boxes are the limit: twelve languages are still unshown, yet the addition is
        // refused.
        QTest::newRow("no add with five shown")
            << QStringList{"en", "cop", "ar", "id", "de"} << "add" << -1 << QStringList{"refused"};
        QTest::newRow("first can't move earlier") << defaults << "earlier" << 0 << QStringList{"refused"};
        QTest::newRow("last can't move later") << defaults << "later" << 2 << QStringList{"refused"};
        // A move swaps two neighbours: "ar" at 2 changes places with "cop" at 1, and "en" stays
        // put.
        QTest::newRow("move earlier") << defaults << "earlier" << 2 << QStringList{"en", "ar", "cop"};
        QTest::newRow("move later") << defaults << "later" << 0 << QStringList{"cop", "en", "ar"};
        QTest::newRow("remove") << defaults << "remove" << 1 << QStringList{"en", "ar"};
        // Removal stops at one language, so the list can't become empty.
        QTest::newRow("the only one can't be removed")
            << QStringList{"en"} << "remove" << 0 << QStringList{"refused"};
        // Three languages have positions 0 to 2, so 3 is the first one past the end.
        QTest::newRow("outside the boxes") << defaults << "remove" << 3 << QStringList{"refused"};
    }
    void edits() {
        QFETCH(QStringList, shown);
        QFETCH(QString, edit);
        QFETCH(int, position);
        QFETCH(QStringList, expected);
        const QList<LanguageDescriptor> languages = languagesOf(shown);
        std::optional<QList<LanguageDescriptor>> edited;
        // The last branch takes any other text as a removal, so a new kind of edit needs its own
        // branch here before a row uses it.
        if (edit == "add")
            edited = languagecolumns::added(languages);
        else if (edit == "earlier")
            edited = languagecolumns::movedEarlier(languages, position);
        else if (edit == "later")
            edited = languagecolumns::movedLater(languages, position);
        else
            edited = languagecolumns::removed(languages, position);
        QCOMPARE(outcome(edited), expected);
    }

    void choicesLeaveOutOtherBoxesAndKeepTheirOwn() {
        const QList<LanguageDescriptor> shown = languagesOf({"en", "cop", "ar"});
        const QStringList english = codesOf(languagecolumns::choicesAt(shown, 0));
        // Of 17 languages, the two shown in the other boxes ("cop" and "ar") drop out, which
        // leaves 15 in native name order. "en" stays because it is this box's own.
        QCOMPARE(english, (QStringList{"id", "de", "en", "es", "fr", "it", "nl", "pt", "tr", "cop_t", "ur",
                                       "ar_t", "th", "zh_Hans", "zh_Hant"}));
        const QStringList arabic = codesOf(languagecolumns::choicesAt(shown, 2));
        QVERIFY(arabic.contains("ar"));
        QVERIFY(!arabic.contains("en"));
        QVERIFY(!arabic.contains("cop"));
        // A choice taken from another box is refused; the box's own is kept.
        QCOMPARE(outcome(languagecolumns::replaced(shown, 0, languageFromValue("cop"))),
                 QStringList{"refused"});
        // Only the replaced box changes; the other two keep their places.
        QCOMPARE(outcome(languagecolumns::replaced(shown, 0, languageFromValue("th"))),
                 (QStringList{"th", "cop", "ar"}));
    }

    void boxesFollowTheSettings() {
        LanguageColumnsEditor editor(m_settings, nullptr);
        // Watches the model's signals during all the edits below and reports an inconsistent row
        // change as a test failure.
        QAbstractItemModelTester tester(&editor, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy countSpy(&editor, &LanguageColumnsEditor::countChanged);
        QCOMPARE(editor.count(), 3);
        QVERIFY(editor.canAdd());
        // Builds a new index at each call, because rows come, go and move between the checks.
        const auto at = [&editor](int row, int role) { return editor.data(editor.index(row), role); };
        QCOMPARE(at(0, LanguageColumnsEditor::CanMoveEarlierRole).toBool(), false);
        QCOMPARE(at(2, LanguageColumnsEditor::CanMoveLaterRole).toBool(), false);
        QCOMPARE(at(1, LanguageColumnsEditor::CanMoveEarlierRole).toBool(), true);
        QCOMPARE(at(2, LanguageColumnsEditor::NativeNameRole).toString(), QStringLiteral(u"العربية"));
        QCOMPARE(at(2, LanguageColumnsEditor::TextDirectionRole).toInt(), int(Qt::RightToLeft));
        const QVariantList choices = at(0, LanguageColumnsEditor::ChoicesRole).toList();
        QCOMPARE(choices.size(), 15);
        // The choices begin "id", "de", "en", so the box's current language is at index 2.
        QCOMPARE(at(0, LanguageColumnsEditor::ChoiceIndexRole).toInt(), 2);
        QCOMPARE(choices.at(2).toMap().value("iso").toString(), QStringLiteral("en"));

        // Indonesian is the first unshown language in native name order, and it is appended as row
        // 3.
        editor.add();
        QCOMPARE(codesOf(m_settings->languages()), (QStringList{"en", "cop", "ar", "id"}));
        QCOMPARE(editor.count(), 4);
        QCOMPARE(countSpy.count(), 1);
        QCOMPARE(at(3, LanguageColumnsEditor::IsoRole).toString(), QStringLiteral("id"));
        // Row 2 was the last one before the addition and couldn't move later; a row now follows
        // it.
        QCOMPARE(at(2, LanguageColumnsEditor::CanMoveLaterRole).toBool(), true);

        // This adds German, the fifth language. The next add finds the list full and leaves the
        // count at 5.
        editor.add();
        QCOMPARE(editor.count(), 5);
        QVERIFY(!editor.canAdd());
        editor.add();
        QCOMPARE(editor.count(), 5);

        // Choosing Thai for the first box.
        const QVariantList firstChoices = at(0, LanguageColumnsEditor::ChoicesRole).toList();
        // The index depends on what the other boxes show. With "cop", "ar", "id" and "de" taken,
        // 13 choices remain and "th" is at 10. A language that isn't offered would leave -1.
        int thai = -1;
        for (int i = 0; i < firstChoices.size(); ++i) {
            if (firstChoices.at(i).toMap().value("iso") == "th")
                thai = i;
        }
        editor.choose(0, thai);
        QCOMPARE(codesOf(m_settings->languages()).first(), QStringLiteral("th"));
        // Index 99 lies beyond the choices, so the first box keeps Thai.
        editor.choose(0, 99);
        QCOMPARE(codesOf(m_settings->languages()).first(), QStringLiteral("th"));

        // From th, cop, ar, id, de the move gives cop, th, ar, id, de. Removing 4 drops "de" and
        // removing 0 drops "cop", which leaves th, ar, id.
        editor.moveLater(0);
        editor.remove(4);
        editor.remove(0);
        QCOMPARE(codesOf(m_settings->languages()), (QStringList{"th", "ar", "id"}));
        QCOMPARE(editor.count(), 3);
        // Two removals at the front drop "th" and then "ar". The third, further down, is refused
        // because "id" is the only one left.
        editor.remove(0);
        editor.remove(0);
        QCOMPARE(editor.count(), 1);
        QCOMPARE(at(0, LanguageColumnsEditor::CanRemoveRole).toBool(), false);
        editor.remove(0);
        QCOMPARE(codesOf(m_settings->languages()), QStringList{"id"});
    }
};

QTEST_MAIN(TestLanguageColumnsEditor)
#include "tst_languagecolumnseditor.moc"
