// The version window's title label, the embedded version record and the icon.
#include "frmver.h"
#include "gui_harness.h"
#include "palettes.h"

#include <QAccessible>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTextLayout>

using namespace hirameki;
using namespace Qt::StringLiterals;
using hirameki::test::Harness;

class VersionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::SetUpOnce();
        // For the record of each set-up: the faces the family lists come to.
        qInfo("UI face: %s %d px; title face: %s %d px", qPrintable(QFontInfo(QApplication::font()).family()),
              QFontInfo(QApplication::font()).pixelSize(), qPrintable(QFontInfo(frmVer::TitleFont()).family()),
              QFontInfo(frmVer::TitleFont()).pixelSize());
    }

    void titleText();
    void titleFontFallsBackToAProportionalJapaneseItalic();
    void titleIsNotInTheMonospacedTwin();
    void titleBreaksBeforeForWindows();
    void labelsAreBlack();
    void embeddedVersionRecord();
    void everyWindowShowsTheIcon();
    void onlyTheVersionWindowIsADialog();
};

void VersionTest::titleText()
{
    Harness h;
    Form& ver = h.Open(WindowId::frmVer);
    auto* label = test::Find<QLabel>(ver, u"Label1"_s);
    QCOMPARE(label->text(), QString::fromUtf8("ひらめきトリオ") + QChar(0x3000) + QString(42, u' ') + u"for Windows"_s);
    // A screen reader reads it, and a braille display shows it, without the
    // run of spaces that only breaks the line.
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
             QString::fromUtf8("ひらめきトリオ") + QChar(0x3000) + u"for Windows"_s);
}

void VersionTest::titleFontFallsBackToAProportionalJapaneseItalic()
{
    const QFont font = frmVer::TitleFont();
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(font.italic());
    const QFontInfo resolved(font);
    if (QFontDatabase::families().contains(QString::fromUtf8("ＭＳ Ｐゴシック"))) {
        // The designed face, where the desktop has it, at its designed size.
        QCOMPARE(resolved.family(), QString::fromUtf8("ＭＳ Ｐゴシック"));
        QCOMPARE(font.pointSizeF(), 11.25);
        return;
    }
    // Here MS PGothic is absent; the fallback must still be a Japanese face.
    QVERIFY2(QFontDatabase::writingSystems(resolved.family()).contains(QFontDatabase::Japanese),
             qPrintable(resolved.family()));
    const QFontMetrics fm(font);
    if (QFontDatabase::families().contains(u"IPAPGothic"_s)) {
        // MS PGothic's metric twin is chosen where it is installed, and it
        // sets kana proportionally: ト is narrower than ひ.
        QCOMPARE(resolved.family(), u"IPAPGothic"_s);
        QCOMPARE(font.pointSizeF(), 11.25);
        QVERIFY(fm.horizontalAdvance(u"ト"_s) < fm.horizontalAdvance(u"ひ"_s));
    }
}

// Debian's Japanese faces that come as a monospaced face and its
// proportional twin. Qt cannot tell them apart by its fixed-pitch flag.
static constexpr std::pair<const char*, const char*> kTwins[] = {
    {"MigMix 1M", "MigMix 1P"}, {"MigMix 2M", "MigMix 2P"},  {"Migu 1M", "Migu 1P"},     {"VL Gothic", "VL PGothic"},
    {"TakaoGothic", "TakaoPGothic"}, {"IPAGothic", "IPAPGothic"}, {"Ume Gothic", "Ume P Gothic"},
    {"Noto Sans Mono CJK JP", "Noto Sans CJK JP"},
};

// Where the desktop has both faces of a twin, the title is set in neither
// monospaced face, and its letters stand in widths of their own: a
// monospaced Japanese face sets every Latin letter half an em and every
// kana a whole one.
void VersionTest::titleIsNotInTheMonospacedTwin()
{
    const QFont title = frmVer::TitleFont();
    const QString face = QFontInfo(title).family();
    int twins = 0;
    for (const auto& [monospaced, proportional] : kTwins) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(monospaced)) || !QFontDatabase::hasFamily(QString::fromLatin1(proportional)))
            continue;
        ++twins;
        // Named as the title's face is named (in a Japanese locale, a face's Japanese name).
        QVERIFY2(face != QFontInfo(QFont(QString::fromLatin1(monospaced))).family(), qPrintable(face));
    }
    if (twins == 0)
        QSKIP("no monospaced face here with its proportional twin");
    const QFontMetricsF fm(title);
    QVERIFY2(fm.horizontalAdvance(u'i') < fm.horizontalAdvance(u'M')
                 || fm.horizontalAdvance(u'ト') < fm.horizontalAdvance(u'ひ'),
             qPrintable(face));
}

// What keeps the title from standing as designed in Label1 in that font, or
// nothing: the text laid out as the label lays it out (its width, word wrap)
// must give the product name alone on the first line and "for Windows",
// fully visible, on the second.
static QString TitleFault(const QLabel* label, const QFont& font)
{
    QTextLayout layout(label->text(), font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        lines.push_back(line);
    }
    layout.endLayout();

    if (lines.size() != 2)
        return u"%1 lines"_s.arg(lines.size());
    const QString first = label->text().mid(lines[0].textStart(), lines[0].textLength());
    const QString second = label->text().mid(lines[1].textStart(), lines[1].textLength());
    if (!first.startsWith(QString::fromUtf8("ひらめきトリオ")) || first.contains(u"for"_s))
        return u"first line: "_s + first;
    if (!second.trimmed().endsWith(u"for Windows"_s) || second.trimmed().remove(u' ') != u"forWindows"_s)
        return u"second line: "_s + second;
    const QFontMetricsF fm(font);
    const int start = int(second.indexOf(u"for"_s));
    const qreal left = lines[1].cursorToX(lines[1].textStart() + start);
    if (left + fm.horizontalAdvance(u"for Windows"_s) > label->contentsRect().width())
        return u"ends at %1 of %2"_s.arg(left + fm.horizontalAdvance(u"for Windows"_s)).arg(label->contentsRect().width());
    // Fully visible: as the label draws it, no ink falls outside it. (Its
    // lines stand further apart than their heights: by the face's leading,
    // each on a whole pixel.)
    return test::LabelCut(label, font);
}

void VersionTest::titleBreaksBeforeForWindows()
{
    Harness h;
    Form& ver = h.Open(WindowId::frmVer);
    auto* label = test::Find<QLabel>(ver, u"Label1"_s);
    QVERIFY(label->wordWrap());
    const QString fault = TitleFault(label, label->font());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The designed 11.25 pt wherever the title stands so in it; smaller only
    // in a face where it does not (taller lines), and never below three
    // quarters of it.
    QFont designed = label->font();
    designed.setPointSizeF(11.25);
    const int designedPixels = QFontInfo(designed).pixelSize(), pixels = QFontInfo(label->font()).pixelSize();
    const QString designedFault = TitleFault(label, designed);
    if (designedFault.isEmpty())
        QCOMPARE(pixels, designedPixels);
    else
        QVERIFY2(pixels < designedPixels && 4 * pixels >= 3 * designedPixels,
                 qPrintable(u"%1 px for %2 px designed (%3)"_s.arg(pixels).arg(designedPixels).arg(designedFault)));
    // A face set smaller than designed is the largest that stands so: one
    // pixel more and it would not.
    if (label->font().pixelSize() > 0) {
        QFont bigger = label->font();
        bigger.setPixelSize(bigger.pixelSize() + 1);
        QVERIFY2(!TitleFault(label, bigger).isEmpty(), qPrintable(u"%1 px would do too"_s.arg(bigger.pixelSize())));
    }
}

void VersionTest::labelsAreBlack()
{
    Harness h;
    Form& ver = h.Open(WindowId::frmVer);
    for (const QString& name : {u"Label1"_s, u"Label2"_s, u"Label3"_s})
        QCOMPARE(test::Find<QLabel>(ver, name)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // The window follows the desktop's colours while it is open: black on a
    // light window, the desktop's own text colour on a dark one, and back.
    const QPalette before = QApplication::palette();
    for (const auto& [palette, black] : {std::pair{test::HighContrastPalette(), false}, std::pair{test::DarkPalette(), false},
                                         std::pair{test::LightPalette(), true}}) {
        QApplication::setPalette(palette);
        Harness::Settle();  // Qt passes a palette change on from its event loop
        for (const QString& name : {u"Label1"_s, u"Label2"_s, u"Label3"_s}) {
            auto* label = test::Find<QLabel>(ver, name);
            const QColor expected = black ? QColor(Qt::black) : palette.color(QPalette::WindowText);
            QCOMPARE(label->palette().color(QPalette::WindowText), expected);
            QCOMPARE(label->palette().color(QPalette::Window), palette.color(QPalette::Window));
        }
    }
    QApplication::setPalette(before);
    // Only Label1 has a font of its own.
    QCOMPARE(test::Find<QLabel>(ver, u"Label2"_s)->font(), QApplication::font());
    QVERIFY(test::Find<QLabel>(ver, u"Label1"_s)->font().italic());
}

void VersionTest::embeddedVersionRecord()
{
    // The record the program carries, read field by field and held against
    // what the program shows of the same facts, and against the record's
    // fixed values where nothing else in the program shows them.
    QFile file(QStringLiteral(":/hirameki/version.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
    QStringList keys;
    QHash<QString, QString> strings;
    for (const auto& pair : record[u"strings"_s].toArray()) {
        keys << pair.toArray()[0].toString();
        strings[keys.back()] = pair.toArray()[1].toString();
    }
    QCOMPARE(keys, (QStringList{u"Comments"_s, u"ProductName"_s, u"FileVersion"_s, u"ProductVersion"_s,
                                u"InternalName"_s, u"OriginalFilename"_s}));

    // The product name is the application title: the caption of every box
    // and the first line of the version window's title.
    const auto box = MessageBoxes::Build(nullptr, u"?"_s, QMessageBox::Question, QMessageBox::Ok, QMessageBox::Ok);
    QCOMPARE(strings[u"ProductName"_s], box->windowTitle());
    Harness h;
    Form& ver = h.Open(WindowId::frmVer);
    QCOMPARE(strings[u"ProductName"_s], test::Find<QLabel>(ver, u"Label1"_s)->text().section(QChar(0x3000), 0, 0));

    // One version in three forms, not brought into line: the numbers, the
    // strings and the window's line.
    auto dotted = [](const QJsonArray& numbers) {
        QStringList parts;
        for (const auto& n : numbers)
            parts << QString::number(n.toInt());
        return parts.join(u'.');
    };
    QCOMPARE(dotted(record[u"fileVersion"_s].toArray()), u"0.0.0.1"_s);
    QCOMPARE(dotted(record[u"productVersion"_s].toArray()), u"0.0.0.1"_s);
    QCOMPARE(strings[u"FileVersion"_s], u"0.00.0001"_s);
    QCOMPARE(strings[u"ProductVersion"_s], u"0.00.0001"_s);
    QCOMPARE(test::Find<QLabel>(ver, u"Label2"_s)->text(), u"Ver 0.0.1"_s);

    // Japanese, in Unicode: the string block a Windows reader looks up.
    QCOMPARE(u"%1%2"_s.arg(record[u"language"_s].toInt(), 4, 16, QChar(u'0')).arg(record[u"codePage"_s].toInt(), 4, 16, QChar(u'0')).toUpper(),
             u"041104B0"_s);
    QCOMPARE(strings[u"Comments"_s], QString::fromUtf8("目指せ一攫千金") + QChar(0xFF1F));
    QCOMPARE(strings[u"InternalName"_s], u"Hirameki"_s);
    QCOMPARE(strings[u"OriginalFilename"_s], u"Hirameki.exe"_s);
}

void VersionTest::everyWindowShowsTheIcon()
{
    Harness h;
    for (WindowId id : test::kAllWindows) {
        Form& form = h.Open(id);
        const QIcon icon = form.window()->windowIcon();
        QVERIFY(!icon.isNull());
        const auto sizes = icon.availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)));
        form.Unload();
        Harness::Settle();
    }
}

// To an assistive technology the version window is a dialog, so that a
// screen reader reads its texts as it opens; every other window is a plain
// window.
void VersionTest::onlyTheVersionWindowIsADialog()
{
    Harness h;
    for (WindowId id : test::kAllWindows) {
        Form& form = h.Open(id);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(form.window());
        QVERIFY(a);
        QCOMPARE(a->role(), id == WindowId::frmVer ? QAccessible::Dialog : QAccessible::Window);
        form.Unload();
        Harness::Settle();
    }
}

HIRAMEKI_TEST_MAIN(VersionTest)
#include "test_version.moc"
