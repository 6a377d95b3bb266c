/*
 * Checks the functions that turn a BookLine and LineViewSettings into what a row displays: cells,
 * verse prefixes, role labels, section headings and the accessible text. The helpers lineOf() and
 * settingsWith() build the input, and the returned values are compared directly, without a model
 * or a window. Table-driven tests come in pairs: a function ending in _data fills the table, and
 * the one of the same name runs once per row. Column names and types must match between the two,
 * because QFETCH looks them up by name at run time.
 */
#include "core/services.h"
#include "l10n/applocalizations.h"
#include "reader/lineviewcells.h"
#include "settings/settingscontroller.h"

#include <QTest>

// QTest::addColumn and QFETCH carry table values by meta type, so the optional types must be
// declared before they can serve as columns.
Q_DECLARE_METATYPE(std::optional<Role>)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// Invisible characters that set the direction of the text after them. In a plain cell one of them
// comes first in text, but is left out of plainText.
const QChar leftToRightMark(0x200e);
const QChar rightToLeftMark(0x200f);

QList<LanguageDescriptor> languagesOf(const QStringList &codes) {
    QList<LanguageDescriptor> languages;
    for (const QString &code : codes)
        languages.append(languageFromValue(code));
    return languages;
}

// Uses the dark colours and a font size of 14, which later expectations depend on. Fields not
// named here keep the defaults of LineViewSettings; tests that need other values change the
// returned copy.
LineViewSettings settingsWith(const QStringList &codes, const QString &main = "en") {
    return LineViewSettings{.fontSize = 14.0,
                            .roleColors = darkRoleColors(),
                            .roleVisibility = SettingsController::defaultVisibility(),
                            .mainLanguage = languageFromValue(main),
                            .languages = languagesOf(codes)};
}

BookLine lineOf(const QStringList &texts, std::optional<Role> role = Role::priest,
                std::optional<qint64> chapter = {}, std::optional<qint64> verse = {}) {
    // Only en, cop and ar are known here, and a code that is not listed leaves its field unset.
    // That is how a test makes a column go missing for a line.
    Response::Fields fields;
    if (texts.contains("en"))
        fields.english = "Lord, have mercy";
    if (texts.contains("cop"))
        fields.coptic = QStringLiteral(u"Ⲕⲩⲣⲓⲉ ⲉⲗⲉⲏⲥⲟⲛ");
    if (texts.contains("ar"))
        fields.arabic = QStringLiteral(u"يا رب ارحم");
    // The section is always present and has only an English title, which
    // accessibleTextInColumnOrder() reads back for a heading.
    return initBookLine(
        Response(fields), role,
        {.chapter = chapter,
         .verse = verse,
         .section = std::make_shared<ReaderSection>(SectionData({.id = 5, .english = "Psalm"}))});
}

// The row as codes left to right; "|" marks a divider after the cell, "_" a
// cell kept without a text.
QStringList rowShape(const LineCellRow &row) {
    QStringList shape;
    for (const LineCell &cell : row.cells)
        shape.append(cell.languageCode + (cell.plainText.isEmpty() ? "_" : "") +
                     (cell.dividerAfter ? "|" : ""));
    return shape;
}

} // namespace

class TestLineViewCells : public QObject {
    Q_OBJECT

private slots:
    // Empties the global registry after each test, so that nothing left in it can influence the
    // next one.
    void cleanup() { Services::global().clear(); }

    void cellRows_data() {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("main");
        QTest::addColumn<bool>("collapse");
        QTest::addColumn<bool>("dividers");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<std::optional<Role>>("role");
        QTest::addColumn<QStringList>("row");
        const QStringList shown{"en", "cop", "ar"};
        const QStringList all{"en", "cop", "ar"};
        const std::optional<Role> priest = Role::priest;
        // Columns are configured as en, cop, ar. With Arabic as the main language they run from
        // the right, which reads ar, cop, en from left to right. Dividers follow the drawn order:
        // one after each cell but the last.
        QTest::newRow("right-to-left main language reverses the columns")
            << shown << "ar" << true << true << all << priest << QStringList({"ar|", "cop|", "en"});
        QTest::newRow("left-to-right main language keeps them")
            << shown << "en" << true << true << all << priest << QStringList({"en|", "cop|", "ar"});
        QTest::newRow("missing column collapses")
            << shown << "en" << true << true << QStringList({"en", "ar"}) << priest
            << QStringList({"en|", "ar"});
        // Without collapsing, Coptic keeps its place as an empty cell and also its divider, so the
        // row still has three cells and two dividers.
        QTest::newRow("missing column kept empty")
            << shown << "en" << false << true << QStringList({"en", "ar"}) << priest
            << QStringList({"en|", "cop_|", "ar"});
        // Coptic is not the last configured column, but it is the last one left once Arabic
        // collapses, so it gets no divider.
        QTest::newRow("missing last column leaves no divider at the end")
            << shown << "en" << true << true << QStringList({"en", "cop"}) << priest
            << QStringList({"en|", "cop"});
        // Leaving out en gives cop, ar; reversed this is ar, cop, with the single divider between
        // the two.
        QTest::newRow("missing first column, reversed")
            << shown << "ar" << true << true << QStringList({"cop", "ar"}) << priest
            << QStringList({"ar|", "cop"});
        // For a comment, collapsing also switches the dividers off, although showLangDivider is on
        // and no text is missing. The next case shows that collapse decides this, not the role
        // alone.
        QTest::newRow("comment with collapse has no dividers")
            << shown << "en" << true << true << all << std::optional<Role>(Role::comment)
            << QStringList({"en", "cop", "ar"});
        QTest::newRow("comment without collapse has them")
            << shown << "en" << false << true << all << std::optional<Role>(Role::comment)
            << QStringList({"en|", "cop|", "ar"});
        QTest::newRow("dividers off")
            << shown << "en" << true << false << all << priest << QStringList({"en", "cop", "ar"});
        // With collapsing on and no texts, not a single cell remains: the row is empty, not a row
        // of blank cells.
        QTest::newRow("nothing to show")
            << shown << "en" << true << true << QStringList() << priest << QStringList();
        QTest::newRow("shown order is the user's") << QStringList({"ar", "en"}) << "en" << true << true << all
                                                   << priest << QStringList({"ar|", "en"});
    }
    void cellRows() {
        QFETCH(QStringList, shown);
        QFETCH(QString, main);
        QFETCH(bool, collapse);
        QFETCH(bool, dividers);
        QFETCH(QStringList, texts);
        QFETCH(std::optional<Role>, role);
        QFETCH(QStringList, row);
        // The two flags are set after settingsWith(), so each case states them explicitly and does
        // not lean on the defaults.
        LineViewSettings settings = settingsWith(shown, main);
        settings.collapseMissingColumns = collapse;
        settings.showLangDivider = dividers;
        QCOMPARE(rowShape(buildLineCells(lineOf(texts, role), settings)), row);
    }

    void colourAndStyleOfTheRole_data() {
        QTest::addColumn<std::optional<Role>>("role");
        // The role whose colour is expected, which differs from the line's own role where a
        // fallback applies.
        QTest::addColumn<Role>("colourOf");
        QTest::addColumn<bool>("italic");
        QTest::newRow("priest") << std::optional<Role>(Role::priest) << Role::priest << false;
        QTest::newRow("comment") << std::optional<Role>(Role::comment) << Role::comment << true;
        QTest::newRow("priestInaudible")
            << std::optional<Role>(Role::priestInaudible) << Role::priestInaudible << true;
        // A missing role and a role without an entry in the colour map are treated alike: the
        // colour of congregationNorth, in upright type.
        QTest::newRow("no role") << std::optional<Role>() << Role::congregationNorth << false;
        QTest::newRow("a role without a colour")
            << std::optional<Role>(Role::bible) << Role::congregationNorth << false;
    }
    void colourAndStyleOfTheRole() {
        QFETCH(std::optional<Role>, role);
        QFETCH(Role, colourOf);
        QFETCH(bool, italic);
        LineViewSettings settings = settingsWith({"en", "ar"});
        // settingsWith() supplies the dark colours; replacing them shows that the cells take their
        // colour from the settings passed in.
        settings.roleColors = lightRoleColors();
        const LineCellRow row = buildLineCells(lineOf({"en", "ar"}, role), settings);
        QCOMPARE(row.cells.size(), 2);
        for (const LineCell &cell : row.cells) {
            QCOMPARE(cell.color, *lightRoleColors().value(colourOf));
            QCOMPARE(cell.italic, italic);
            QCOMPARE(cell.fontPixelSize, 14);
        }
        QCOMPARE(row.dividerColor, *lightRoleColors().value(Role::divider));
    }

    // Each cell states its direction; an Arabic text that starts with a Latin
    // word stays right to left, and the transliterated Arabic column is left to
    // right.
    void directionOfEachCell_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("ar") << "ar" << true;
        QTest::newRow("ur") << "ur" << true;
        QTest::newRow("ar_t") << "ar_t" << false;
        QTest::newRow("en") << "en" << false;
    }
    void directionOfEachCell() {
        QFETCH(QString, code);
        QFETCH(bool, rightToLeft);
        // The texts work against their columns: the English one starts with an Arabic word, the
        // Arabic one with a Latin word, and the Urdu one is Latin throughout. A direction guessed
        // from the letters would fail here; it has to come from the language.
        const BookLine line = initBookLine(
            Response({.english = QStringLiteral(u"آمين Amen"), .arabic = "Amen آمين", .urdu = "Amen"}),
            Role::priest);
        const LineCell cell = buildCellText(line, languageFromValue(code), settingsWith({code}));
        QCOMPARE(cell.rightToLeft, rightToLeft);
        QVERIFY(!cell.richText);
        QCOMPARE(cell.text.front(), rightToLeft ? rightToLeftMark : leftToRightMark);
        // The mark is the only difference between the two strings, so plainText can be used where
        // an invisible character would be in the way.
        QCOMPARE(cell.text.mid(1), cell.plainText);
    }

    void versePrefixes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::optional<qint64>>("chapter");
        QTest::addColumn<std::optional<qint64>>("verse");
        QTest::addColumn<QString>("prefix");
        const std::optional<qint64> three = 3;
        const std::optional<qint64> sixteen = 16;
        QTest::newRow("en") << "en" << three << sixteen << "3:16 ";
        // Chapter 3, verse 16 is stored as 16, colon, 3 in Arabic digits, so the verse precedes
        // the chapter in the string, the reverse of the English 3:16.
        QTest::newRow("ar: verse first, Arabic digits")
            << "ar" << three << sixteen << QStringLiteral(u"١٦:٣ ");
        // ⲅ stands for 3, and 16 is written as ⲓ for 10 followed by ⲋ for 6. The escapes are
        // combining lines, and each must directly follow the letter it covers.
        QTest::newRow("cop: Coptic numerals")
            << "cop" << three << sixteen << QStringLiteral(u"ⲅ\u0305:ⲓ\u0305ⲋ\ufe26 ");
        QTest::newRow("ar_t: Western digits") << "ar_t" << three << sixteen << "3:16 ";
        QTest::newRow("cop_t") << "cop_t" << three << sixteen << "3:16 ";
        QTest::newRow("th") << "th" << three << sixteen << "3:16 ";
        // Verse 0 counts as no verse. Without a verse there is no prefix at all, even though the
        // chapter is known.
        QTest::newRow("verse 0") << "en" << three << std::optional<qint64>(0) << "";
        QTest::newRow("no verse") << "en" << three << std::optional<qint64>() << "";
        // The other way round, a verse without a chapter is still shown: the number alone, without
        // a colon, but with the closing space.
        QTest::newRow("no chapter") << "en" << std::optional<qint64>() << sixteen << "16 ";
        // The choice is made per number: 99999999999999 does not fit in 32 bits and is written as
        // grouped digits, while chapter 3 in the same prefix stays a Coptic numeral.
        QTest::newRow("cop beyond 32 bits keeps digits")
            << "cop" << three << std::optional<qint64>(99999999999999)
            << QStringLiteral(u"ⲅ\u0305:99,999,999,999,999 ");
    }
    void versePrefixes() {
        QFETCH(QString, code);
        QFETCH(std::optional<qint64>, chapter);
        QFETCH(std::optional<qint64>, verse);
        QFETCH(QString, prefix);
        // The line has only an English text, yet a prefix is expected for each language: the
        // numbers come from the line and the notation from the language, whether or not a text
        // exists.
        const BookLine line = lineOf({"en"}, Role::bible, chapter, verse);
        QCOMPARE(versePrefix(line, languageFromValue(code)), prefix);
    }

    // Content never becomes markup: the rich text of a verse line holds the
    // escaped text inside our own tags, and a plain cell is drawn as plain text.
    void markupInContentStaysLiteral() {
        const QString content = "<img src=\"http://example.invalid/x.png\"> & <b>bold</b>";
        const BookLine verse = initBookLine(Response({.english = content, .arabic = content}), Role::bible,
                                            {.chapter = 3, .verse = 16});
        const LineCell english = buildCellText(verse, languageFromValue(QString("en")), settingsWith({"en"}));
        QVERIFY(english.richText);
        // Only the tags around the content are real markup: the paragraph with its direction and
        // the raised verse number. Angle brackets, quotes and the ampersand of the content arrive
        // as entities, while plainText below keeps them unescaped.
        QCOMPARE(english.text,
                 "<p dir=\"ltr\" align=\"justify\" style=\"white-space:pre-wrap\"><span "
                 "style=\"font-size:11px; vertical-align:super\">3:16 </span>&lt;img "
                 "src=&quot;http://example.invalid/x.png&quot;&gt; &amp; &lt;b&gt;bold&lt;/b&gt;</p>");
        QCOMPARE(english.plainText, "3:16 " + content);
        const LineCell arabic = buildCellText(verse, languageFromValue(QString("ar")), settingsWith({"ar"}));
        QVERIFY(arabic.text.startsWith("<p dir=\"rtl\""));

        // Without a verse number this line yields a plain cell. Its content must not be escaped,
        // or the reader would see the entities; only the direction mark is put in front.
        const BookLine plain = initBookLine(Response({.english = content}), Role::priest);
        const LineCell cell = buildCellText(plain, languageFromValue(QString("en")), settingsWith({"en"}));
        QVERIFY(!cell.richText);
        QCOMPARE(cell.text, leftToRightMark + content);
    }

    void cellFontIsTheLanguagesOwn() {
        const LineCellRow row =
            buildLineCells(lineOf({"en", "cop", "ar"}), settingsWith({"en", "cop", "ar"}));
        // The main language is en, so the columns are not reversed and the indexes follow the
        // configured order.
        QCOMPARE(row.cells[0].fontFamily, languageFromValue(QString("en")).fontFamily());
        QCOMPARE(row.cells[1].fontFamily, languageFromValue(QString("cop")).fontFamily());
        QCOMPARE(row.cells[2].fontFamily, languageFromValue(QString("ar")).fontFamily());
    }

    void roleLabels_data() {
        QTest::addColumn<bool>("show");
        QTest::addColumn<std::optional<Role>>("role");
        QTest::addColumn<bool>("labelRoleVisible");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text"); // empty: hidden
        const std::optional<Role> priest = Role::priest;
        QTest::newRow("shown") << true << priest << true << "en"
                               << "Priest:";
        QTest::newRow("Arabic name") << true << priest << true << "ar" << QStringLiteral(u"الكاهن:");
        QTest::newRow("both congregation sides are one name")
            << true << std::optional<Role>(Role::congregationSouth) << true << "en"
            << "People:";
        // Role::role governs the labels as a group. Switching it off hides the label of a priest
        // line, although the line asks for one.
        QTest::newRow("label role switched off") << true << priest << false << "en"
                                                 << "";
        QTest::newRow("not asked for") << false << priest << true << "en"
                                       << "";
        QTest::newRow("line without a role") << true << std::optional<Role>() << true << "en"
                                             << "";
    }
    void roleLabels() {
        QFETCH(bool, show);
        QFETCH(std::optional<Role>, role);
        QFETCH(bool, labelRoleVisible);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // The locale is used twice: here as the main language, which decides alignment and font,
        // and below to pick the catalog that supplies the name.
        LineViewSettings settings = settingsWith({"en"}, locale);
        settings.roleVisibility.set(Role::role, labelRoleVisible);
        const auto catalog = AppLocalizationsLookup(LocaleKey::fromTag(locale));
        const RoleLabelData label =
            buildRoleLabel(initLineView(lineOf({"en"}, role), false, show), settings, *catalog);
        // The table has no column for visibility; an empty text means hidden. Alignment, colour
        // and font are compared for hidden labels too, so they have to be filled in regardless.
        QCOMPARE(label.visible, !text.isEmpty());
        QCOMPARE(label.text, text);
        QCOMPARE(label.alignRight, locale == "ar");
        QCOMPARE(label.color, *darkRoleColors().value(Role::role));
        QCOMPARE(label.fontFamily, languageFromValue(locale).fontFamily());
    }

    void headings_data() {
        QTest::addColumn<QString>("main");
        QTest::addColumn<bool>("collapsed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QChar>("icon");
        QTest::newRow("open") << "en" << false << "Psalm" << QChar(HeadingIcons::expandMore);
        QTest::newRow("collapsed") << "en" << true << "Psalm" << QChar(HeadingIcons::chevronRight);
        // A collapsed heading points towards the start of its text, so the chevron turns left when
        // the main language runs right to left.
        QTest::newRow("collapsed, right to left: mirrored")
            << "ar" << true << QStringLiteral(u"مزمور") << QChar(HeadingIcons::chevronLeft);
        // The section has an English and an Arabic title but no German one.
        QTest::newRow("title falls back to English")
            << "de" << false << "Psalm" << QChar(HeadingIcons::expandMore);
    }
    void headings() {
        QFETCH(QString, main);
        QFETCH(bool, collapsed);
        QFETCH(QString, title);
        QFETCH(QChar, icon);
        const ReaderSection section(
            SectionData({.id = 5, .english = "Psalm", .arabic = QStringLiteral(u"مزمور")}));
        const SectionHeadingData heading =
            buildSectionHeading(&section, settingsWith({"en"}, main), collapsed);
        QCOMPARE(heading.title, title);
        QCOMPARE(heading.ornament, QStringLiteral(u"♱♱♱"));
        QCOMPARE(heading.collapsed, collapsed);
        QCOMPARE(heading.icon, QString(icon));
        QCOMPARE(heading.rightToLeft, main == "ar");
        // The product is 16.8 and the expected size 17, so the size is rounded and not cut off.
        QCOMPARE(heading.fontPixelSize, 17); // 14 × 1.2
        QCOMPARE(heading.color, *darkRoleColors().value(Role::sectionTitle));
        QCOMPARE(heading.fontFamily, languageFromValue(main).fontFamily());
    }

    void headingColourFallsBackToCongregationNorth() {
        LineViewSettings settings = settingsWith({"en"});
        // This map lacks a colour for sectionTitle, so the heading has to use the one entry there
        // is.
        settings.roleColors = RoleColors{{Role::congregationNorth, QColor(Qt::red)}};
        QCOMPARE(buildSectionHeading(nullptr, settings, false).color, QColor(Qt::red));
        // A null section is allowed: the title is then empty, and the colour still comes from the
        // settings.
        QCOMPARE(buildSectionHeading(nullptr, settings, false).title, QString());
    }

    void accessibleTextInColumnOrder() {
        const BookLine line = lineOf({"en", "ar"}, Role::bible, 3, 16);
        // Coptic is configured but has no text here, so it adds no line. English stays first
        // despite the Arabic main language: the order is that of the settings, without the
        // reversal used for drawn cells.
        QCOMPARE(accessibleTextOf(initLineView(line, false), settingsWith({"en", "cop", "ar"}, "ar")),
                 QStringLiteral(u"3:16 Lord, have mercy\n١٦:٣ يا رب ارحم"));
        // The same line viewed as a heading gives the section title in place of its own text and
        // verse number.
        QCOMPARE(accessibleTextOf(initLineView(line, true), settingsWith({"en"})), "Psalm");
    }
};

// Starts a QCoreApplication only, so a test added here cannot rely on a window system.
QTEST_GUILESS_MAIN(TestLineViewCells)
#include "tst_lineviewcells.moc"
