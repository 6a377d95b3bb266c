/*
 * Builds the fixed rows of the appearance preview from texts written in the code, so no downloaded
 * book is needed. The section titles and the prayer are made as plain data, appearancePreviewViews
 * turns them into three line views that share one section, and the model's constructor hands these
 * to its base class. The rows are built anew on each call and hold no shared state between two
 * previews.
 */
#include "reader/appearancepreview.h"

#include <QDateTime>

namespace {

// Takes a UTF-16 literal and copies it into a QString. No length is passed, so the value must end
// with a null character, as every string literal does, and must not contain one earlier.
QString text(const char16_t *value) {
    return QString::fromUtf16(value);
}

// The sample section's titles: the Thai one is the prayer's own name.
SectionData sampleSection() {
    return SectionData({
        .id = 1878,
        .english = text(u"The Lord's Prayer"),
        .arabic = text(u"الصلاة الربانية"),
        .coptic = text(u"Ⲡⲓϣ\u0300ⲗⲏⲗ ⲛ\u0300ⲧⲉ Ⲡ\u0300ϭⲟⲓⲥ"),
        .german = text(u"Das Vaterunser"),
        .french = text(u"Le Notre Père"),
        .dutch = text(u"Het Onzevader"),
        .spanish = text(u"El Padrenuestro"),
        .italian = text(u"Il Padre Nostro"),
        .turkish = text(u"Rabbin Duası"),
        .simplifiedChinese = text(u"主祷文"),
        .traditionalChinese = text(u"主禱文"),
        .portuguese = text(u"Pai Nosso"),
        .urdu = text(u"ا\u0653با ہمارا"),
        .indonesian = text(u"Doa Bapa Kami"),
        .thai = text(u"บทข้าแต่พระบิดา"),
        .isCollapsed = 0,
        .updatedAt = QDateTime::currentDateTimeUtc(),
    });
}

// Gives the prayer in the same fifteen languages as the section titles, so that a column with a
// title also has a body. Every text has the words "In Christ Jesus our Lord" before the closing
// praise, which common printed forms of the prayer lack. Keep them when replacing a translation,
// so that the columns still say the same thing.
Response lordsPrayer() {
    // Adjacent literals are joined with nothing between them, so a piece that breaks between words
    // must end with its own blank. The Chinese pieces have none on purpose: "我们日" and "用的饮食" join
    // to "我们日用的饮食", and a blank there would show in the middle of a word.
    return Response({
        .english = text(u"Our Father Who art in heaven, hallowed be Thy name. Thy kingdom come, Thy will be "
                        u"done, on earth as it is in Heaven. Give us this day our daily bread; and forgive "
                        u"us our trespasses, as we forgive those who trespass against us; and lead us not "
                        u"into temptation, but deliver us from the evil one. In Christ Jesus our Lord, for "
                        u"Thine is the Kingdom and the Power and the Glory forever. Amen."),
        .arabic = text(
            u"أبانا الذي في السماوات، ليتقدس اسمك، ليأت ملكوتك، لتكن مشيئتك، كما في السماء كذلك على الأرض. "
            u"خبزنا الذي للغد أعطنا اليوم، واغفر لنا ذنوبنا كما نغفر نحن أيضًا للمذنبين إلينا، ولا تدخلنا في "
            u"تجربة، لكن نجنا من الشرير. بالمسيح يسوع ربنا، لأن لك الملك والقوة والمجد إلى الأبد. آمين."),
        .coptic = text(
            u"Ⲡⲉⲛⲓⲱⲧ ⲉⲧϧⲉⲛ ⲛⲓⲫⲏⲟⲩⲓ\u0300: ⲙⲁⲣⲉϥⲧⲟⲩⲃⲟ ⲛ\u0300ϫⲉ ⲡⲉⲕⲣⲁⲛ: ⲙⲁⲣⲉⲥⲓ\u0300 ⲛ\u0300ϫⲉ ⲧⲉⲕⲙⲉⲧⲟⲩⲣⲟ: "
            u"ⲡⲉⲧⲉϩⲛⲁⲕ ⲙⲁⲣⲉϥϣⲱⲡⲓ: ⲙ\u0300ⲫ\u0300ⲣⲏϯ ϧⲉⲛ ⲧ\u0300ⲫⲉ ⲛⲉⲙ ϩⲓϫⲉⲛ ⲡⲓⲕⲁϩⲓ. Ⲡⲉⲛⲱⲓⲕ ⲛ\u0300ⲧⲉ ⲣⲁⲥϯ "
            u"ⲙⲏⲓϥ ⲛⲁⲛ ⲙ\u0300ⲫⲟⲟⲩ: ⲟⲩⲟϩ ⲭⲁ ⲛⲏ ⲉ\u0300ⲧⲉⲣⲟⲛ ⲛⲁⲛ ⲉ\u0300ⲃⲟⲗ: ⲙ\u0300ⲫ\u0300ⲣⲏϯ ϩⲱⲛ "
            u"ⲛ\u0300ⲧⲉⲛⲭⲱ ⲉ\u0300ⲃⲟⲗ ⲛ\u0300ⲛⲏ ⲉ\u0300ⲧⲉ ⲟⲩⲟⲛ ⲛ\u0300ⲧⲁⲛ ⲉ\u0300ⲣⲱⲟⲩ: ⲟⲩⲟϩ ⲙ\u0300ⲡⲉⲣⲉⲛⲧⲉⲛ "
            u"ⲉ\u0300ϧⲟⲩⲛ ⲉ\u0300ⲡⲓⲣⲁⲥⲙⲟⲥ: ⲁⲗⲗⲁ ⲛⲁϩⲙⲉⲛ ⲉ\u0300ⲃⲟⲗϩⲁ ⲡⲓⲡⲉⲧϩⲱⲟⲩ. Ϧⲉⲛ Ⲡⲓⲭ\u0300ⲣⲓⲥⲧⲟⲥ Ⲓⲏⲥⲟⲩⲥ "
            u"Ⲡⲉⲛϭⲟⲓⲥ: ϫⲉ ⲑⲱⲕ ⲧⲉ ϯⲙⲉⲧⲟⲩⲣⲟ ⲛⲉⲙ ϯϫⲟⲙ ⲛⲉⲙ ⲡⲓⲱ\u0300ⲟⲩ ϣⲁ ⲉ\u0300ⲛⲉϩ. Ⲁ\u0300ⲙⲏⲛ."),
        .german =
            text(u"Vater unser im Himmel, geheiligt werde dein Name. Dein Reich komme. Dein Wille geschehe, "
                 u"wie im Himmel, so auf der Erde. Unser tägliches Brot gib uns heute. Und vergib uns unsere "
                 u"Schuld, wie auch wir vergeben unsern Schuldigern. Und führe uns nicht in Versuchung, "
                 u"sondern erlöse uns von dem Bösen. In Christus Jesus, unserem Herrn, denn dein ist das "
                 u"Reich und die Kraft und die Herrlichkeit in Ewigkeit. Amen."),
        .french = text(u"Notre Père, qui es aux cieux, que ton nom soit sanctifié, que ton règne vienne, que "
                       u"ta volonté soit faite sur la terre comme au ciel. Donne-nous aujourd'hui notre pain "
                       u"de ce jour. Pardonne-nous nos offenses, comme nous pardonnons aussi à ceux qui nous "
                       u"ont offensés. Et ne nous laisse pas entrer en tentation, mais délivre-nous du Mal. "
                       u"En Jésus-Christ notre Seigneur, car c'est à toi qu'appartiennent le règne, la "
                       u"puissance et la gloire, pour les siècles des siècles. Amen."),
        .dutch = text(u"Onze Vader, die in de hemel zijt, uw naam worde geheiligd, uw rijk kome, uw wil "
                      u"geschiede, op aarde zoals in de hemel. Geef ons heden ons dagelijks brood, en "
                      u"vergeef ons onze schulden, zoals ook wij aan anderen hun schuld vergeven, en breng "
                      u"ons niet in beproeving, maar verlos ons van het kwade. In Christus Jezus, onze Heer, "
                      u"want van U is het koninkrijk en de kracht en de heerlijkheid in eeuwigheid. Amen."),
        .spanish =
            text(u"Padre nuestro, que estás en el cielo, santificado sea tu nombre; venga a nosotros tu "
                 u"reino; hágase tu voluntad en la tierra como en el cielo. Danos hoy nuestro pan de cada "
                 u"día; perdona nuestras ofensas, como también nosotros perdonamos a los que nos ofenden; no "
                 u"nos dejes caer en la tentación, y líbranos del mal. En Cristo Jesús, Señor nuestro, "
                 u"porque tuyo es el reino, el poder y la gloria, por siempre. Amén."),
        .italian =
            text(u"Padre nostro, che sei nei cieli, sia santificato il tuo nome, venga il tuo regno, sia "
                 u"fatta la tua volontà, come in cielo così in terra. Dacci oggi il nostro pane quotidiano, "
                 u"e rimetti a noi i nostri debiti come noi li rimettiamo ai nostri debitori, e non ci "
                 u"indurre in tentazione, ma liberaci dal male. In Cristo Gesù nostro Signore, perché tuo è "
                 u"il regno, tua la potenza e la gloria nei secoli. Amen."),
        .turkish = text(
            u"Göklerdeki Babamız, adın kutsal kılınsın. Egemenliğin gelsin. Gökte olduğu gibi, yeryüzünde de "
            u"senin istediğin olsun. Gündelik ekmeğimizi bugün de bize ver. Bize karşı suç işleyenleri "
            u"bağışladığımız gibi, sen de bizim suçlarımızı bağışla. Bizi ayartılmaya uğratma, kötü olandan "
            u"kurtar. Rabbimiz Mesih İsa'da; çünkü egemenlik, güç ve yücelik sonsuzlara dek senindir. Amin."),
        .simplifiedChinese =
            text(u"我们在天上的父，愿人都尊你的名为圣。愿你的国降临，愿你的旨意行在地上，如同行在天上。我们日"
                 u"用的饮食，今日赐给我们。免我们的债，如同我们免了人的债。不叫我们遇见试探，救我们脱离凶恶。"
                 u"在我们的主基督耶稣里，因为国度、权柄、荣耀，全是你的，直到永远。阿们。"),
        .traditionalChinese =
            text(u"我們在天上的父，願人都尊你的名為聖。願你的國降臨，願你的旨意行在地上，如同行在天上。我們日"
                 u"用的飲食，今日賜給我們。免我們的債，如同我們免了人的債。不叫我們遇見試探，救我們脫離兇惡。"
                 u"在我們的主基督耶穌裡，因為國度、權柄、榮耀，全是你的，直到永遠。阿們。"),
        .portuguese =
            text(u"Pai nosso, que estais nos céus, santificado seja o vosso nome; venha a nós o vosso reino; "
                 u"seja feita a vossa vontade, assim na terra como no céu. O pão nosso de cada dia nos dai "
                 u"hoje; perdoai-nos as nossas ofensas, assim como nós perdoamos a quem nos tem ofendido; e "
                 u"não nos deixeis cair em tentação, mas livrai-nos do mal. Em Cristo Jesus, nosso Senhor, "
                 u"pois vosso é o reino, o poder e a glória para sempre. Amém."),
        .urdu = text(
            u"اے ہمارے باپ، تُو جو آسمان پر ہے، تیرا نام پاک مانا جائے۔ تیری بادشاہی آئے۔ تیری مرضی جیسی "
            u"آسمان پر پوری ہوتی ہے زمین پر بھی ہو۔ ہماری روز کی روٹی آج ہمیں دے۔ اور جس طرح ہم نے اپنے "
            u"قرضداروں کو معاف کیا ہے تُو بھی ہمارے قرض ہمیں معاف کر۔ اور ہمیں آزمائش میں نہ لا بلکہ بُرائی سے "
            u"بچا۔ ہمارے خداوند مسیح یسوع میں، کیونکہ بادشاہی اور قدرت اور جلال ہمیشہ تیرے ہی ہیں۔ آمین۔"),
        .indonesian = text(
            u"Bapa kami yang di surga, dikuduskanlah nama-Mu, datanglah Kerajaan-Mu, jadilah kehendak-Mu di "
            u"bumi seperti di surga. Berilah kami rezeki pada hari ini, dan ampunilah kesalahan kami, "
            u"seperti kami pun mengampuni yang bersalah kepada kami. Dan janganlah masukkan kami ke dalam "
            u"pencobaan, tetapi bebaskanlah kami dari yang jahat. Dalam Kristus Yesus, Tuhan kami, karena "
            u"Engkaulah yang empunya Kerajaan dan kuasa dan kemuliaan sampai selama-lamanya. Amin."),
        .thai = text(u"ข้าแต่พระบิดาของข้าพเจ้าทั้งหลาย ผู้สถิตในสวรรค์ พระนามพระองค์จงเป็นที่สักการะ พระอาณาจักรจงมาถึง "
                     u"พระประสงค์จงสำเร็จในแผ่นดินเหมือนในสวรรค์ โปรดประทานอาหารประจำวันแก่ข้าพเจ้าทั้งหลายในวันนี้ "
                     u"โปรดอภัยความผิดแก่ข้าพเจ้าเหมือนข้าพเจ้าให้อภัยแก่ผู้อื่น โปรดช่วยข้าพเจ้าทั้งหลายมิให้แพ้การผจญ "
                     u"แต่โปรดช่วยให้พ้นจากความชั่วร้าย ในพระคริสต์เยซูองค์พระผู้เป็นเจ้าของเรา เพราะพระอาณาจักร พระอานุภาพ "
                     u"และพระเกียรติ เป็นของพระองค์ตลอดนิรันดร อาแมน"),
    });
}

} // namespace

// The order of the list is the order of the rows: heading, comment, prayer.
QList<ReaderLineView> appearancePreviewViews() {
    // One section object is made and its pointer given to all three lines, so they belong to the
    // same section rather than to three equal copies. Calling sampleSection() for each line would
    // also give each its own updatedAt.
    const auto section = std::make_shared<ReaderSection>(sampleSection());
    // Only the English field is set; the others keep the defaults of Response, which leaves the
    // comment without a text in the other languages.
    const Response comment({.english = text(u"The congregation recites The Lord's Prayer.")});
    // The first row has an empty Response, so what it shows comes from the section's titles. It
    // alone gets a lineId and true as the second argument of initLineView; the other two rows pass
    // false and keep the default lineId. The prayer has the role congregationNorth and the comment
    // the role comment, so a change to the colour or visibility of one can be seen against the
    // other.
    return {
        initLineView(initBookLine(Response(), Role::congregationNorth, {.lineId = 1749, .section = section}),
                     true),
        initLineView(initBookLine(comment, Role::comment, {.section = section}), false),
        initLineView(initBookLine(lordsPrayer(), Role::congregationNorth, {.section = section}), false),
    };
}

// The parent goes on to the base class and may be null, as the default argument in the header
// allows. Each instance builds its own rows and its own section, so two previews do not share a
// section.
AppearancePreview::AppearancePreview(QObject *parent) : LineViewModel(parent) {
    // Runs in the body, when the LineViewModel part is fully constructed. This class sets its rows
    // only here.
    setViews(appearancePreviewViews());
}
