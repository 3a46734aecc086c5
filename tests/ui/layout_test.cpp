// Every window as it is drawn: client sizes, frames, where each control stands, and every text
// whole inside its box in the font the program really uses.
#include "farewell_window.h"
#include "result_window.h"
#include "start_window.h"
#include "ui_test_support.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

using namespace zorvanel::ui;
using namespace zorvanel::ui::test;

namespace {

Form *formOf(WindowSet &windows, int number) {
    return everyForm(windows).at(number - 1);
}

// The texts a control shows: its own, or for the result every number and the reproach.
QStringList textsShownIn(const QWidget &control) {
    if (control.window()->objectName() == u"Form9" && control.objectName() == u"Label1") {
        QStringList texts{QStringLiteral("راجع نفسك")};
        for (int n = 0; n <= 92; ++n)
            texts << QString::number(n);
        return texts;
    }
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return {label->text()};
    if (const auto *button = qobject_cast<const QPushButton *>(&control))
        return {button->text()};
    return {};
}

// The faces the package installs: Arabic letters in the stand-in for Arial (Scheherazade) or,
// at the small default size, for MS Sans Serif (Noto Sans Arabic UI); digits and Latin letters
// in Liberation Sans, whatever else the machine has.
QString expectedFace(const QWidget &control, QChar c) {
    if (c.unicode() < 0x80 && c.isLetterOrNumber())
        return QStringLiteral("Liberation Sans");
    const bool defaultFont = qobject_cast<const QPushButton *>(&control) ||
                             control.objectName() == u"Label10"; // the greeting
    return defaultFont ? QStringLiteral("Noto Sans Arabic UI") : QStringLiteral("Scheherazade");
}

// The test runs at 96 logical DPI (15 twips a pixel) and again at 144 (10 twips a pixel); the
// pixels below are the design's twips divided by hand, halves rounded away from zero.
int screenDpi() {
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void windows_data();
    void windows();
    void controls_data();
    void controls();
    void everyFixedLabelFitsItsText();
    void everyLetterComesFromTheNamedFaces();
    void boldTextsAreDrawnBold();
    void farewellTitleFitsBeforeThePicture();
    void iconIs32PixelsWithTransparency();
};

void LayoutTest::initTestCase() {
    initProgram();
    QVERIFY2(screenDpi() == 96 || screenDpi() == 144,
             qPrintable(QStringLiteral("no pixels written for %1 DPI").arg(screenDpi())));
}

void LayoutTest::windows_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QSize>("at96");
    QTest::addColumn<QSize>("at144");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("toolWindow");
    // 5820 x 4650 twips
    for (int page = 1; page <= 4; ++page)
        QTest::addRow("Form%d", page)
            << page << QSize(388, 310) << QSize(582, 465) << QString() << false;
    // 5805 x 4665
    QTest::newRow("Form5") << 5 << QSize(387, 311) << QSize(581, 467) << "صفحه 5 من 7" << false;
    QTest::newRow("Form6") << 6 << QSize(388, 310) << QSize(582, 465) << "صفحه 6 من 7" << false;
    // 5835 x 4635
    QTest::newRow("Form7") << 7 << QSize(389, 309) << QSize(584, 464) << "صفحه 7 من 7" << false;
    QTest::newRow("Form8") << 8 << QSize(388, 310) << QSize(582, 465) << "Zorvanel" << false;
    QTest::newRow("Form9") << 9 << QSize(389, 309) << QSize(584, 464) << "إليك الرقم" << true;
    QTest::newRow("Form10") << 10 << QSize(389, 309) << QSize(584, 464) << " " << false;
}

void LayoutTest::windows() {
    QFETCH(int, form);
    QFETCH(QSize, at96);
    QFETCH(QSize, at144);
    QFETCH(QString, title);
    QFETCH(bool, toolWindow);
    WindowSet set;
    Form *window = formOf(set, form);
    QCOMPARE(window->objectName(), QStringLiteral("Form%1").arg(form));
    QCOMPARE(window->size(), screenDpi() == 96 ? at96 : at144);
    if (!title.isNull())
        QCOMPARE(window->windowTitle(), title);
    QVERIFY(!window->windowIcon().isNull());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(window->windowType() == Qt::Tool, toolWindow);
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), !toolWindow);
    QCOMPARE(window->minimumSize() == window->maximumSize(), toolWindow);
}

void LayoutTest::controls_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("at96");
    QTest::addColumn<QRect>("at144"); // an empty rectangle: only the place is fixed
    const auto row = [](int form, const char *control, QRect at96, QRect at144) {
        QTest::addRow("Form%d %s", form, control)
            << form << QString::fromLatin1(control) << at96 << at144;
    };
    // Twips in the comments: left, top, width, height.
    row(8, "Label1", {64, 48, 297, 33}, {96, 72, 446, 50});        // 960, 720, 4455, 495
    row(8, "Label2", {48, 96, 305, 33}, {72, 144, 458, 50});       // 720, 1440, 4575, 495
    row(8, "Command1", {136, 168, 113, 81}, {204, 252, 170, 122}); // 2040, 2520, 1695, 1215
    for (int page = 1; page <= 7; ++page) {
        row(page, "Command1", {320, 272, 60, 27}, {480, 408, 90, 40}); // 4800, 4080, 900, 400
        if (page == 7)
            row(page, "Command2", {248, 272, 60, 27}, {372, 408, 90, 40}); // 3720
        else
            row(page, "Command2", {256, 272, 60, 27}, {384, 408, 90, 40}); // 3840
    }
    for (int page = 1; page <= 5; ++page)
        row(page, "Label7", {56, 8, 273, 25}, {84, 12, 410, 38}); // 840, 120, 4095, 375
    row(1, "Cell1", {16, 48, 33, 33}, {24, 72, 50, 50});          // 240, 720, 495, 495
    row(1, "Cell90", {16, 248, 33, 33}, {24, 372, 50, 50});       // 240, 3720
    row(2, "Cell87", {296, 208, 33, 33}, {444, 312, 50, 50});     // 4440, 3120
    row(3, "Cell90", {336, 208, 33, 33}, {504, 312, 50, 50});     // 5040, 3120
    row(4, "Cell90", {256, 208, 33, 33}, {384, 312, 50, 50});     // 3840, 3120
    row(5, "Cell90", {256, 208, 33, 33}, {384, 312, 50, 50});
    row(6, "Label1", {48, 72, 297, 33}, {72, 108, 446, 50});   // 720, 1080, 4455, 495
    row(6, "Label2", {80, 120, 241, 41}, {120, 180, 362, 62}); // 1200, 1800, 3615, 615
    row(7, "Label1", {48, 72, 297, 33}, {72, 108, 446, 50});
    row(7, "Label2", {96, 120, 209, 25}, {144, 180, 314, 38});  // 1440, 1800, 3135, 375
    row(9, "Label2", {248, 16, 121, 25}, {372, 24, 182, 38});   // 3720, 240, 1815, 375
    row(9, "Label1", {80, 96, 249, 105}, {120, 144, 374, 158}); // 1200, 1440, 3735, 1575
    row(9, "Command1", {168, 224, 60, 27}, {252, 336, 90, 40}); // 2520, 3360, 900, 400
    row(9, "Command3", {240, 224, 60, 27}, {360, 336, 90, 40}); // 3600
    row(9, "Command2", {96, 224, 60, 27}, {144, 336, 90, 40});  // 1440
    row(9, "Command4", {72, 272, 60, 27}, {108, 408, 90, 40});  // 1080, 4080
    row(9, "Command5", {8, 272, 60, 27}, {12, 408, 90, 40});    // 120, 4080
    row(10, "Image1", {272, 24, 24, 24}, {408, 36, 36, 36});    // 4080, 360, 360, 360
    // The greeting sizes itself to its text; it starts at -4200, 4200.
    row(10, "Label10", {-280, 280, 0, 0}, {-420, 420, 0, 0});
}

void LayoutTest::controls() {
    QFETCH(int, form);
    QFETCH(QString, control);
    QFETCH(QRect, at96);
    QFETCH(QRect, at144);
    const QRect expected = screenDpi() == 96 ? at96 : at144;
    WindowSet set;
    const QWidget *widget = formOf(set, form)->findChild<QWidget *>(control);
    QVERIFY(widget);
    if (expected.isEmpty())
        QCOMPARE(widget->pos(), expected.topLeft());
    else
        QCOMPARE(widget->geometry(), expected);
}

void LayoutTest::everyFixedLabelFitsItsText() {
    WindowSet set;
    for (int form = 1; form <= 9; ++form) {
        for (const QLabel *label : formOf(set, form)->findChildren<QLabel *>()) {
            QStringList texts{label->text()};
            if (form == 9 && label->objectName() == u"Label1") {
                texts = {QStringLiteral("راجع نفسك")};
                for (int n = 0; n <= 92; ++n)
                    texts << QString::number(n);
            }
            for (const QString &text : texts) {
                QVERIFY2(textFits(*label, text),
                         qPrintable(QStringLiteral("Form%1 %2: \"%3\" in %4x%5 px")
                                        .arg(form)
                                        .arg(label->objectName(), text)
                                        .arg(label->width())
                                        .arg(label->height())));
            }
        }
    }
    // The farewell window's labels take the size of their texts.
    for (const QLabel *label : set.farewellWindow().findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            QVERIFY(textFits(*label, label->text()));
    }
}

// Every visible character of every text is drawn from the face named for it, with a glyph of
// its own (no hamza or digit missing), and never from a face the system falls back to.
void LayoutTest::everyLetterComesFromTheNamedFaces() {
    WindowSet set;
    for (Form *form : everyForm(set)) {
        for (const QWidget *control : form->findChildren<QWidget *>()) {
            for (const QString &text : textsShownIn(*control)) {
                QTextLayout layout(text, control->font());
                QTextOption option;
                option.setTextDirection(control->layoutDirection());
                layout.setTextOption(option);
                layout.beginLayout();
                layout.createLine();
                layout.endLayout();
                for (int i = 0; i < text.size(); ++i) {
                    if (text[i].isSpace())
                        continue;
                    const QString where = QStringLiteral("%1/%2 \"%3\" character %4")
                                              .arg(form->objectName(), control->objectName(), text)
                                              .arg(i);
                    const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
                    QVERIFY2(!runs.isEmpty(), qPrintable(where));
                    for (const QGlyphRun &run : runs) {
                        const QString face = run.rawFont().familyName();
                        QVERIFY2(
                            face.compare(expectedFace(*control, text[i]), Qt::CaseInsensitive) == 0,
                            qPrintable(where + QStringLiteral(" in ") + face));
                        QVERIFY2(!run.glyphIndexes().contains(0), qPrintable(where));
                    }
                }
            }
        }
    }
}

// How many pixels `text` in `font` covers at least half.
int inkedPixels(const QFont &font, const QString &text) {
    const QFontMetrics metrics(font);
    QImage canvas(metrics.horizontalAdvance(text) * 2, metrics.height() * 2,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.drawText(canvas.rect(), Qt::AlignCenter, text);
    }
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        count += int(std::count_if(line, line + canvas.width(),
                                   [](QRgb pixel) { return qAlpha(pixel) >= InkAlpha; }));
    }
    return count;
}

// A bold text puts down clearly more ink than the same text at regular weight, also where its
// face has no bold of its own and is emboldened (the 48-point reproach among them).
void LayoutTest::boldTextsAreDrawnBold() {
    WindowSet set;
    for (Form *form : everyForm(set)) {
        for (const QLabel *label : form->findChildren<QLabel *>()) {
            if (!label->font().bold())
                continue;
            QFont regular = label->font();
            regular.setBold(false);
            for (const QString &text : textsShownIn(*label)) {
                const int bold = inkedPixels(label->font(), text);
                const int thin = inkedPixels(regular, text);
                QVERIFY2(bold >= thin * 1.2,
                         qPrintable(QStringLiteral("%1/%2 \"%3\": %4 pixels bold, %5 regular")
                                        .arg(form->objectName(), label->objectName(), text)
                                        .arg(bold)
                                        .arg(thin)));
            }
        }
    }
}

// The title sizes itself to its text: near the box that Arial gives it, and ending
// before the picture beside it.
void LayoutTest::farewellTitleFitsBeforeThePicture() {
    WindowSet set;
    const QWidget *title = set.farewellWindow().findChild<QLabel *>(QStringLiteral("Label1"));
    const QWidget *picture = set.farewellWindow().findChild<QLabel *>(QStringLiteral("Image1"));
    QVERIFY(title && picture);
    // 2160, 360 twips; 1755 by 510 twips, within a third of Arial's letter spacing here.
    const bool at96 = screenDpi() == 96;
    QCOMPARE(title->pos(), at96 ? QPoint(144, 24) : QPoint(216, 36));
    const QSize design = at96 ? QSize(117, 34) : QSize(176, 51);
    const QSize slack = at96 ? QSize(5, 2) : QSize(8, 3);
    QVERIFY2(qAbs(title->width() - design.width()) <= slack.width() &&
                 qAbs(title->height() - design.height()) <= slack.height(),
             qPrintable(QStringLiteral("%1x%2").arg(title->width()).arg(title->height())));
    QVERIFY(title->geometry().right() < picture->geometry().left());
}

void LayoutTest::iconIs32PixelsWithTransparency() {
    const QIcon icon = programIcon();
    const QImage image = icon.pixmap(32, 32).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);     // outside the disc
    QCOMPARE(qAlpha(image.pixel(16, 16)), 255); // its centre
    WindowSet set;
    const QPushButton *start = button(&set.startWindow(), "Command1");
    QVERIFY(start->text().isEmpty());
    QCOMPARE(start->iconSize(), QSize(32, 32));
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
