/*
 * Pins the number and name of each season and checks the enum that QML sees against the C++ one.
 * One table feeds the round trip from number to season, back to number, and on to the name.
 */
#include "calendar/season.h"
#include "support/qmlenummirror.h"

#include <QTest>

// A season's number is stored (book_contents.season, the lectionary's
// KataType) and keys the reading-type message; its name is its text form.
class TestSeason : public QObject {
    Q_OBJECT

private slots:
    void storedFormsRoundTrip_data() {
        QTest::addColumn<Season>("season");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        const QList<std::tuple<Season, int, QString>> rows{
            {Season::undefined, 0, "undefined"}, {Season::daily, 1, "daily"},
            {Season::sunday, 2, "sunday"},       {Season::lent, 3, "lent"},
            {Season::pentecost, 4, "pentecost"}, {Season::feast, 5, "feast"},
        };
        // A season added to the enum without a row here fails at this point instead of going
        // untested.
        QCOMPARE(rows.size(), enumValueCount<Season>());
        for (const auto &[season, number, name] : rows)
            QTest::newRow(qPrintable(name)) << season << number << name;
    }
    void storedFormsRoundTrip() {
        QFETCH(Season, season);
        QFETCH(int, number);
        QFETCH(QString, name);
        // Both directions are compared because stored numbers are read back as well as written.
        QCOMPARE(static_cast<Season>(number), season);
        QCOMPARE(int(season), number);
        QCOMPARE(seasonName(season), name);
    }

    void qmlNamesMirrorTheEnum() { checkQmlMirror<Season>(QmlSeason::staticMetaObject); }
};

QTEST_GUILESS_MAIN(TestSeason)
#include "tst_season.moc"
