// Every window as it is drawn: client sizes, frames, where each control stands, and every text
// whole inside its box in the font the program really uses.
#include "farewell_window.h"
#include "program_icon.h"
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

// The faces the package installs: Arabic letters in the stand-in for Arial (Scheherazade) or,
// at the small default size, for MS Sans Serif (Noto Sans Arabic UI); digits and Latin letters
// in Liberation Sans, whatever else the machine has.
QString expectedFace(const QWidget &control, QChar c) {
    if (c.unicode() < 0x80 && c.isLetterOrNumber())
        return QStringLiteral("Liberation Sans");
    const bool defaultFont = qobject_cast<const QPushButton *>(&control) ||
                             control.objectName() == FarewellWindow::GreetingLabel;
    return defaultFont ? QStringLiteral("Noto Sans Arabic UI") : QStringLiteral("Scheherazade");
}

// The test runs at 96 logical DPI (15 twips a pixel), again at 144 (10 twips a pixel) and again
// at 96 on a screen of twice the density; the pixels below are the design's twips divided by
// hand, halves rounded away from zero.
int screenDpi() {
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
}

// Device pixels per pixel: 2 on the dense screen.
qreal ratio() {
    return qApp->devicePixelRatio();
}

// Where `text` in `font` puts ink, in device pixels, when its line starts at x = 0 (the left
// end of the line, whichever way it reads); and the line's length in pixels, blanks included.
// An Arabic text reads from the right, so a blank at its end stands at the line's left end.
struct LineInk {
    QRect ink;
    qreal advance;
};

LineInk lineInk(const QFont &font, const QString &text) {
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(text);
    const QSizeF margin(metrics.height(), metrics.height());
    QImage canvas = canvasOf(QSizeF(advance, metrics.height()) + margin * 2, ratio());
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        painter.drawText(QRectF(QPointF(margin.width(), margin.height()), QSizeF(advance * 2, 0)),
                         Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextDontClip, text);
    }
    const QPoint origin = (QPointF(margin.width(), margin.height()) * ratio()).toPoint();
    return {inkIn(canvas).translated(-origin), advance};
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
    void everyTextStaysInsideItsBox();
    void textsStandAsAligned_data();
    void textsStandAsAligned();
    void everyLetterComesFromTheNamedFaces();
    void farewellTitleFitsBeforeThePicture();
    void programIconIsTheIcosImage();
    void startButtonShowsTheIconAtItsOwnSize();
};

void LayoutTest::initTestCase() {
    initProgram();
    QVERIFY2(screenDpi() == 96 || screenDpi() == 144,
             qPrintable(QStringLiteral("no pixels written for %1 DPI").arg(screenDpi())));
    QVERIFY2(ratio() == 1 || (ratio() == 2 && screenDpi() == 96),
             qPrintable(QStringLiteral("no pixels written for %1 device pixels a pixel at %2 DPI")
                            .arg(ratio())
                            .arg(screenDpi())));
}

void LayoutTest::windows_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QSize>("at96");
    QTest::addColumn<QSize>("at144");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("toolWindow");
    // 5820 x 4650 twips
    QTest::newRow("Form1") << 1 << QSize(388, 310) << QSize(582, 465) << "صفحه1من 7" << false;
    QTest::newRow("Form2") << 2 << QSize(388, 310) << QSize(582, 465) << "صفحه 2 من 7" << false;
    QTest::newRow("Form3") << 3 << QSize(388, 310) << QSize(582, 465) << "صفحه 3 من 7" << false;
    QTest::newRow("Form4") << 4 << QSize(388, 310) << QSize(582, 465) << "صفحه 4 من 7" << false;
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
    const auto row = [](int form, const QString &control, QRect at96, QRect at144) {
        QTest::addRow("Form%d %s", form, qPrintable(control)) << form << control << at96 << at144;
    };
    const auto cell = [](int number) { return CardWindow::cellName(QString::number(number)); };
    // Twips in the comments: left, top, width, height.
    // 960, 720, 4455, 495 and 720, 1440, 4575, 495
    row(8, StartWindow::QuestionLabel, {64, 48, 297, 33}, {96, 72, 446, 50});
    row(8, StartWindow::InstructionLabel, {48, 96, 305, 33}, {72, 144, 458, 50});
    // 2040, 2520, 1695, 1215
    row(8, StartWindow::StartButton, {136, 168, 113, 81}, {204, 252, 170, 122});
    for (int page = 1; page <= 7; ++page) {
        // 4800, 4080, 900, 400; the no button at 3840, on page 7 at 3720
        row(page, PageWindow::YesButton, {320, 272, 60, 27}, {480, 408, 90, 40});
        if (page == 7)
            row(page, PageWindow::NoButton, {248, 272, 60, 27}, {372, 408, 90, 40});
        else
            row(page, PageWindow::NoButton, {256, 272, 60, 27}, {384, 408, 90, 40});
    }
    // 840, 120, 4095, 375
    for (int page = 1; page <= 5; ++page)
        row(page, CardWindow::QuestionLabel, {56, 8, 273, 25}, {84, 12, 410, 38});
    row(1, cell(1), {16, 48, 33, 33}, {24, 72, 50, 50});      // 240, 720, 495, 495
    row(1, cell(90), {16, 248, 33, 33}, {24, 372, 50, 50});   // 240, 3720
    row(2, cell(87), {296, 208, 33, 33}, {444, 312, 50, 50}); // 4440, 3120
    row(3, cell(90), {336, 208, 33, 33}, {504, 312, 50, 50}); // 5040, 3120
    row(4, cell(90), {256, 208, 33, 33}, {384, 312, 50, 50}); // 3840, 3120
    row(5, cell(90), {256, 208, 33, 33}, {384, 312, 50, 50});
    // 720, 1080, 4455, 495 on both; 1200, 1800, 3615, 615 and 1440, 1800, 3135, 375
    row(6, RangeWindow::QuestionLabel, {48, 72, 297, 33}, {72, 108, 446, 50});
    row(6, RangeWindow::RangeLabel, {80, 120, 241, 41}, {120, 180, 362, 62});
    row(7, RangeWindow::QuestionLabel, {48, 72, 297, 33}, {72, 108, 446, 50});
    row(7, RangeWindow::RangeLabel, {96, 120, 209, 25}, {144, 180, 314, 38});
    // 3720, 240, 1815, 375 and 1200, 1440, 3735, 1575
    row(9, ResultWindow::HeadingLabel, {248, 16, 121, 25}, {372, 24, 182, 38});
    row(9, ResultWindow::ResultLabel, {80, 96, 249, 105}, {120, 144, 374, 158});
    // 900 by 400 each: 2520, 3600 and 1440 across, 3360 down; 1080 and 120 across, 4080 down
    row(9, ResultWindow::CorrectButton, {168, 224, 60, 27}, {252, 336, 90, 40});
    row(9, ResultWindow::WrongRightButton, {240, 224, 60, 27}, {360, 336, 90, 40});
    row(9, ResultWindow::WrongLeftButton, {96, 224, 60, 27}, {144, 336, 90, 40});
    row(9, ResultWindow::AgainButton, {72, 272, 60, 27}, {108, 408, 90, 40});
    row(9, ResultWindow::ExitButton, {8, 272, 60, 27}, {12, 408, 90, 40});
    // 4080, 360, 360, 360
    row(10, FarewellWindow::PictureLabel, {272, 24, 24, 24}, {408, 36, 36, 36});
    // The greeting sizes itself to its text; it starts at -4200, 4200.
    row(10, FarewellWindow::GreetingLabel, {-280, 280, 0, 0}, {-420, 420, 0, 0});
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

// Each label's texts, drawn in its font at the screen's density, put all their ink inside the
// label: nothing cut at the sides or at the bottom. The farewell window's labels take the size
// of their texts.
void LayoutTest::everyTextStaysInsideItsBox() {
    WindowSet set;
    for (Form *form : everyForm(set)) {
        for (QLabel *label : form->findChildren<QLabel *>()) {
            for (const QString &text : textsShownIn(*label)) {
                if (text.isEmpty())
                    continue;
                const QRect ink = inkOf(*label, text, ratio());
                const QRect allowed = devicePixelsOf(*label, ratio());
                QVERIFY2(!ink.isEmpty() && allowed.contains(ink),
                         qPrintable(QStringLiteral("%1/%2 \"%3\": ink %4 device pixels, box %5")
                                        .arg(form->objectName(), label->objectName(), text)
                                        .arg(describe(ink), describe(allowed))));
            }
        }
    }
}

void LayoutTest::textsStandAsAligned_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("centred"); // else it starts at the label's left edge
    const auto row = [](int form, const QString &label, bool centred) {
        QTest::addRow("Form%d %s", form, qPrintable(label)) << form << label << centred;
    };
    row(8, StartWindow::QuestionLabel, false);
    row(8, StartWindow::InstructionLabel, false);
    for (int page = 1; page <= 5; ++page) {
        row(page, CardWindow::QuestionLabel, true);
        row(page, CardWindow::cellName(QStringLiteral("*")), true); // every cell
    }
    for (int page = 6; page <= 7; ++page) {
        row(page, RangeWindow::QuestionLabel, true);
        row(page, RangeWindow::RangeLabel, true);
    }
    row(9, ResultWindow::HeadingLabel, true);
    row(9, ResultWindow::ResultLabel, true);
}

// Where the label really draws each of its texts: a centred line has its middle at the middle of
// the label, a left-aligned one its first ink at the label's left edge (a letter's own margin
// aside), with the whole line's ink. A centred line within a pixel and a half, as a letter's
// edge rounds to whole pixels; a left-aligned one within two pixels and never left of the label,
// as the line moves right by what a letter's stroke overhangs its start.
void LayoutTest::textsStandAsAligned() {
    QFETCH(int, form);
    QFETCH(QString, label);
    QFETCH(bool, centred);
    WindowSet set;
    const QList<QWidget *> labels = controlsOf(set, form, label);
    QVERIFY(!labels.isEmpty());
    for (QWidget *control : labels) {
        auto *each = qobject_cast<QLabel *>(control);
        QVERIFY(each);
        const QRectF box = each->geometry();
        for (const QString &text : textsShownIn(*each)) {
            const QRect drawn = drawnInk(*each, text, ratio());
            const LineInk line = lineInk(each->font(), text);
            // Where the line's own ink would start with the line placed as the design says.
            const qreal lineStart = centred ? box.center().x() - line.advance / 2 : box.left();
            const qreal expected =
                lineStart * ratio() + (centred ? line.ink.left() : std::max(line.ink.left(), 0));
            const QString what = QStringLiteral("%1 \"%2\": ink %3 device pixels, its left "
                                                "edge expected at %4, the box %5")
                                     .arg(each->objectName(), text, describe(drawn))
                                     .arg(expected)
                                     .arg(describe(devicePixelsOf(*each, ratio())));
            QVERIFY2(!drawn.isEmpty(), qPrintable(what));
            QVERIFY2(drawn.left() >= box.left() * ratio(), qPrintable(what));
            const qreal slack = centred ? 1.5 : 2;
            QVERIFY2(qAbs(drawn.left() - expected) <= slack * ratio(), qPrintable(what));
            QVERIFY2(qAbs(drawn.width() - line.ink.width()) <= 1, qPrintable(what));
        }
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

// The title sizes itself to its text: near the box that Arial gives it, and ending
// before the picture beside it.
void LayoutTest::farewellTitleFitsBeforeThePicture() {
    WindowSet set;
    const QWidget *title = set.farewellWindow().findChild<QLabel *>(FarewellWindow::TitleLabel);
    const QWidget *picture = set.farewellWindow().findChild<QLabel *>(FarewellWindow::PictureLabel);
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

// The program reads its 32-pixel icon from a PNG, for speed: it is the ICO's image, pixel for
// pixel, 256 colours and a transparency mask.
void LayoutTest::programIconIsTheIcosImage() {
#ifdef Q_OS_WIN
    // Qt for Windows is built without an ICO reader, which the program never uses; the same
    // resources are compared on Linux.
    QSKIP("no ICO reader in the program's Qt for Windows");
#endif
    QImage ico(QString::fromUtf8(ZORVANEL_ICO));
    QVERIFY(!ico.isNull());
    const QImage drawn = programIcon().pixmap(QSize(32, 32), 1).toImage();
    // Premultiplied: a transparent pixel has no colour.
    QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             ico.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// The program icon is a 32 by 32 image whose disc, 30 by 30 opaque pixels, stands 1 pixel in
// from its top left corner. The start button shows it at that size, centred on its face: the
// disc is what the icon changes of the button's drawing.
void LayoutTest::startButtonShowsTheIconAtItsOwnSize() {
    const QIcon icon = programIcon();
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    const QImage image = icon.pixmap(QSize(32, 32), 1).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(inkIn(image), QRect(1, 1, 30, 30));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);     // outside the disc
    QCOMPARE(qAlpha(image.pixel(16, 16)), 255); // its centre
    WindowSet set;
    QPushButton *start = button(&set.startWindow(), StartWindow::StartButton);
    QVERIFY(start->text().isEmpty());
    const QImage face = start->grab().toImage();
    start->setIcon(QIcon());
    const QImage bare = start->grab().toImage();
    start->setIcon(icon);
    QCOMPARE(face.size(), bare.size());
    const QRect disc =
        inkIn(face, [&](int x, int y) { return face.pixel(x, y) != bare.pixel(x, y); });
    const QString what = QStringLiteral("the disc drawn at %1 device pixels on a %2x%3 button")
                             .arg(describe(disc))
                             .arg(face.width())
                             .arg(face.height());
    // On a denser screen the icon's drawing for it, whose disc is as large.
    const QRect drawing = inkIn(icon.pixmap(QSize(32, 32), ratio()).toImage());
    QVERIFY2(disc.size() == drawing.size(), qPrintable(what));
    // Its middle at the button's middle; an odd number of pixels left over cannot be halved.
    const QPointF middle = QRectF(disc).center();
    QVERIFY2(qAbs(middle.x() - face.width() / 2.0) <= ratio() &&
                 qAbs(middle.y() - face.height() / 2.0) <= ratio(),
             qPrintable(what));
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
