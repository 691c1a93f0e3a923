// The version window's title label, the embedded version record and the icon.
#include "frmver.h"
#include "gui_harness.h"

#include <QFile>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTextLayout>

using namespace hirameki;
using hirameki::test::Harness;

class VersionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::SetUpOnce(); }

    void titleText();
    void titleFontFallsBackToAProportionalJapaneseItalic();
    void titleBreaksBeforeForWindows();
    void labelsAreBlack();
    void embeddedVersionRecord();
    void everyWindowShowsTheIcon();
};

void VersionTest::titleText()
{
    Harness h;
    Form& ver = h.Open(WindowId::frmVer);
    const QString title = ver.window()->findChild<QLabel*>("Label1")->text();
    QCOMPARE(title, QString::fromUtf8("ひらめきトリオ") + QChar(0x3000) + QString(42, ' ') + "for Windows");
}

void VersionTest::titleFontFallsBackToAProportionalJapaneseItalic()
{
    const QFont font = frmVer::TitleFont();
    QCOMPARE(font.families().first(), QString::fromUtf8("ＭＳ Ｐゴシック"));
    QCOMPARE(font.pointSizeF(), 11.25);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(font.italic());
    const QFontInfo resolved(font);
    // Here MS PGothic is absent; the fallback must still be a Japanese face.
    QVERIFY2(QFontDatabase::writingSystems(resolved.family()).contains(QFontDatabase::Japanese),
             qPrintable(resolved.family()));
    QVERIFY(!resolved.fixedPitch());
    // Proportional kana: ト is narrower than ひ in a P-Gothic face.
    const QFontMetricsF fm(font);
    QVERIFY(fm.horizontalAdvance(QString::fromUtf8("ト")) < fm.horizontalAdvance(QString::fromUtf8("ひ")));
}

void VersionTest::titleBreaksBeforeForWindows()
{
    Harness h;
    Form& ver = h.Open(WindowId::frmVer);
    auto* label = ver.window()->findChild<QLabel*>("Label1");
    QVERIFY(label->wordWrap());

    // Lay the text out as the label does: its font, its width, word wrap.
    QTextLayout layout(label->text(), label->font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<QTextLine> lines;
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        line.setPosition({0, y});
        y += line.height();
        lines.push_back(line);
    }
    layout.endLayout();

    QCOMPARE(lines.size(), size_t(2));
    const QString first = label->text().mid(lines[0].textStart(), lines[0].textLength());
    const QString second = label->text().mid(lines[1].textStart(), lines[1].textLength());
    QVERIFY2(first.trimmed() == QString::fromUtf8("ひらめきトリオ") || first.startsWith(QString::fromUtf8("ひらめきトリオ")),
             qPrintable(first));
    QVERIFY(!first.contains("for"));
    QVERIFY2(second.trimmed().endsWith("for Windows") && second.trimmed().remove(' ') == "forWindows",
             qPrintable(second));
    // Fully visible: the ink of "for Windows" ends inside the label. (The
    // second line box reaches a pixel lower, but only for descenders, which
    // "for Windows" has none of.)
    const QFontMetricsF fm(label->font());
    const QRectF ink = fm.tightBoundingRect("for Windows");
    const qreal baseline = lines[1].position().y() + lines[1].ascent();
    QVERIFY2(baseline + ink.bottom() <= label->contentsRect().height(),
             qPrintable(QString("ink ends at %1 of %2").arg(baseline + ink.bottom()).arg(label->contentsRect().height())));
    const int start = int(second.indexOf("for"));
    const qreal left = lines[1].cursorToX(lines[1].textStart() + start);
    QVERIFY2(left + fm.horizontalAdvance("for Windows") <= label->contentsRect().width(),
             qPrintable(QString("ends at %1 of %2").arg(left + fm.horizontalAdvance("for Windows")).arg(label->contentsRect().width())));
}

void VersionTest::labelsAreBlack()
{
    Harness h;
    Form& ver = h.Open(WindowId::frmVer);
    for (const char* name : {"Label1", "Label2", "Label3"})
        QCOMPARE(ver.window()->findChild<QLabel*>(name)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // Only Label1 has a font of its own.
    QCOMPARE(ver.window()->findChild<QLabel*>("Label2")->font(), QApplication::font());
    QVERIFY(ver.window()->findChild<QLabel*>("Label1")->font().italic());
}

void VersionTest::embeddedVersionRecord()
{
    QFile file(QStringLiteral(":/hirameki/version.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(record["fileVersion"].toArray(), (QJsonArray{0, 0, 0, 1}));
    QCOMPARE(record["productVersion"].toArray(), (QJsonArray{0, 0, 0, 1}));
    QCOMPARE(record["language"].toInt(), 0x0411);
    QCOMPARE(record["codePage"].toInt(), 1200);
    QStringList strings;
    for (const auto& pair : record["strings"].toArray())
        strings << pair.toArray()[0].toString() + "=" + pair.toArray()[1].toString();
    QCOMPARE(strings, (QStringList{QString::fromUtf8("Comments=目指せ一攫千金？"),
                                   QString::fromUtf8("ProductName=ひらめきトリオ"), "FileVersion=0.00.0001",
                                   "ProductVersion=0.00.0001", "InternalName=Hirameki",
                                   "OriginalFilename=Hirameki.exe"}));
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

QTEST_MAIN(VersionTest)
#include "test_version.moc"
