// How each text is drawn: its colour, which for a system colour is that of the windows' own light
// palette whatever the desktop's theme, its face, size and weight, how far a left-aligned text
// moves right for ink left of its line's start, and the farewell window's background.
#include "ui_test_support.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

using namespace zorvanel::ui;
using namespace zorvanel::ui::test;

namespace {

// The installed faces that draw the windows' two faces, which Linux does not have. Change them
// here, and only here, when the stand-ins change.
const QString ArialStandIn = QStringLiteral("Scheherazade");            // its Arabic letters
const QString SansSerifStandIn = QStringLiteral("Noto Sans Arabic UI"); // MS Sans Serif
// Arial's digits and Latin letters; the farewell title, which has nothing else, is set in it alone.
const QString ArialLatin = QStringLiteral("Liberation Sans");

// The system colours of the windows' own palette: the black text and light grey face of a classic
// desktop, and a highlight of Fusion's hue dark enough for the small greeting (5:1 on the face).
const QColor TextColour(0, 0, 0);
const QColor FaceColour(0xef, 0xef, 0xef);
const QColor HighlightColour(0x25, 0x6c, 0x99);

// The face that draws `letter` in `font`.
QString faceOf(const QFont &font, QChar letter) {
    QTextLayout layout(QString(letter), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Qt keeps the names of substituted faces in lower case.
    return runs.size() == 1 ? runs.front().rawFont().familyName().toCaseFolded() : QString();
}

// A desktop's palette in which every role has a colour of its own, none of them black, red or
// blue, nor the windows' own: a text that took its colour from the desktop cannot pass.
QPalette distinctPalette() {
    QPalette palette;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setColor(r, QColor::fromHsv((role * 37) % 360, 120, 100 + role * 6));
    }
    return palette;
}

// How many pixels of the control, drawn on its window, are `colour` but for a rounding of
// antialiasing: the strokes of small text cover few pixels whole. The palette's roles lie much
// further apart than that.
bool nearly(const QColor &a, const QColor &b) {
    constexpr int Tolerance = 8;
    return qAbs(a.red() - b.red()) <= Tolerance && qAbs(a.green() - b.green()) <= Tolerance &&
           qAbs(a.blue() - b.blue()) <= Tolerance;
}

int pixelsOf(QWidget *control, const QColor &colour) {
    const QImage image = control->window()->grab(control->geometry()).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += nearly(image.pixelColor(x, y), colour) ? 1 : 0;
    }
    return count;
}

// How many pixels are at least half covered by ink in a transparent picture.
int inkedPixels(const QImage &picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += qAlpha(picture.pixel(x, y)) >= InkAlpha ? 1 : 0;
    }
    return count;
}

// The ink of `text` drawn in `font` on its own.
int inkOf(const QFont &font, const QString &text) {
    const QFontMetrics metrics(font);
    QImage canvas = canvasOf(metrics.boundingRect(text).size() + QSize(8, 8));
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.drawText(QPoint(4, 4 + metrics.ascent()), text);
    painter.end();
    return inkedPixels(canvas);
}

// The ink of the label as it draws itself, without its background.
int inkOf(QLabel &label) {
    QImage canvas = canvasOf(label.size());
    label.render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
    return inkedPixels(canvas);
}

// Every cell of a card, as controlsOf() takes it.
const QString EveryCell = CardWindow::cellName(QStringLiteral("*"));

// Each text's font as the design gives it.
struct FontRow {
    int form;
    QString control;
    QString face;
    double points;
    bool bold;
};

QList<FontRow> fontRows() {
    QList<FontRow> rows{{8, StartWindow::QuestionLabel, ArialStandIn, 14.25, true},
                        {8, StartWindow::InstructionLabel, ArialStandIn, 14.25, true},
                        {8, StartWindow::StartButton, SansSerifStandIn, 8.25, false}};
    for (int page = 1; page <= 5; ++page) {
        rows.append({page, CardWindow::QuestionLabel, ArialStandIn, 12, true});
        rows.append({page, EveryCell, ArialStandIn, 14.25, true});
    }
    for (int page = 6; page <= 7; ++page) {
        rows.append({page, RangeWindow::QuestionLabel, ArialStandIn, 14.25, true});
        rows.append({page, RangeWindow::RangeLabel, ArialStandIn, 14.25, true});
    }
    for (int page = 1; page <= 7; ++page) {
        rows.append({page, PageWindow::YesButton, SansSerifStandIn, 8.25, false});
        rows.append({page, PageWindow::NoButton, SansSerifStandIn, 8.25, false});
    }
    rows.append({9, ResultWindow::HeadingLabel, ArialStandIn, 14.25, true});
    rows.append({9, ResultWindow::ResultLabel, ArialStandIn, 48, true});
    for (const QLatin1StringView button :
         {ResultWindow::CorrectButton, ResultWindow::WrongLeftButton,
          ResultWindow::WrongRightButton, ResultWindow::AgainButton, ResultWindow::ExitButton})
        rows.append({9, button, SansSerifStandIn, 8.25, false});
    rows.append({10, FarewellWindow::TitleLabel, ArialLatin, 21.75, true});
    rows.append({10, FarewellWindow::GreetingLabel, SansSerifStandIn, 8.25, false});
    return rows;
}

// How far the ink of text, laid out from left to right in font as a whole line, reaches left of
// the line's start, in whole pixels: every glyph's ink box, wherever it stands.
int inkLeftOfLine(const QFont &font, const QString &text) {
    QTextLayout layout(text, font);
    layOutAsOneLine(layout);
    qreal left = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            left = std::min(left,
                            run.positions()[i].x() + run.rawFont().boundingRect(glyphs[i]).left());
    }
    return qCeil(-left);
}

void addFontRow(const FontRow &row) {
    QTest::addRow("Form%d %s", row.form, qPrintable(row.control))
        << row.form << row.control << row.face << row.points << row.bold;
}

} // namespace

class LabelStyleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void textColours_data();
    void textColours();
    void fonts_data();
    void fonts();
    void boldTextsLookBold_data();
    void boldTextsLookBold();
    void farewellBackgroundIsTheActiveBorderColour();
    void leftAlignedLabelsKeepTheirInkInside();
    void inkLeftOfStartIsTheLayoutsAtEverySize();
};

void LabelStyleTest::initTestCase() {
    initProgram();
    // As a desktop's colour theme would.
    QApplication::setPalette(distinctPalette());
}

void LabelStyleTest::textColours_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("colour");
    const auto row = [](int form, const QString &label, QColor colour) {
        QTest::addRow("Form%d %s", form, qPrintable(label)) << form << label << colour;
    };
    // The toolkit's default text colour.
    row(8, StartWindow::QuestionLabel, TextColour);
    row(8, StartWindow::InstructionLabel, TextColour);
    for (int page = 6; page <= 7; ++page) {
        row(page, RangeWindow::QuestionLabel, TextColour);
        row(page, RangeWindow::RangeLabel, TextColour);
    }
    row(10, FarewellWindow::TitleLabel, TextColour);
    // &H00000000&, black.
    for (int page = 1; page <= 5; ++page)
        row(page, CardWindow::QuestionLabel, QColor(0, 0, 0));
    // &H8000000D&, the highlight colour.
    for (int page = 1; page <= 5; ++page)
        row(page, EveryCell, HighlightColour);
    row(10, FarewellWindow::GreetingLabel, HighlightColour);
    row(9, ResultWindow::HeadingLabel, QColor(0, 0, 255)); // &H00FF0000&, blue
    row(9, ResultWindow::ResultLabel, QColor(255, 0, 0));  // &H000000FF&, red
}

void LabelStyleTest::textColours() {
    QFETCH(int, form);
    QFETCH(QString, label);
    QFETCH(QColor, colour);
    WindowSet windows;
    const QList<QWidget *> labels = controlsOf(windows, form, label);
    QVERIFY(!labels.isEmpty());
    for (const QWidget *each : labels) {
        QVERIFY(qobject_cast<const QLabel *>(each));
        QCOMPARE(each->palette().color(QPalette::WindowText), colour);
    }

    // And that is the colour its letters are drawn in. The greeting starts outside the window;
    // the result is empty until a game ends.
    auto *text = static_cast<QLabel *>(labels.front());
    if (form == 10 && label == FarewellWindow::GreetingLabel)
        text->move(0, text->y());
    if (text->text().isEmpty())
        text->setText(QStringLiteral("45"));
    QVERIFY2(pixelsOf(text, colour) >= 3, "no letter drawn in the expected colour");
}

void LabelStyleTest::fonts_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    for (const FontRow &row : fontRows())
        addFontRow(row);
}

// The font as it is drawn: the faces really found for an Arabic letter and for a digit and a
// Latin letter (Arial's measures, in which Arial's line is laid out), its size and its weight.
void LabelStyleTest::fonts() {
    QFETCH(int, form);
    QFETCH(QString, control);
    QFETCH(QString, face);
    QFETCH(double, points);
    QFETCH(bool, bold);
    WindowSet windows;
    const QList<QWidget *> widgets = controlsOf(windows, form, control);
    QVERIFY(!widgets.isEmpty());
    for (const QWidget *each : widgets) {
        QVERIFY(each);
        const QFontInfo drawn(each->font());
        // The small face's line holds its own Arabic letters; Arial's line is Liberation Sans'.
        QCOMPARE(drawn.family(), face == SansSerifStandIn ? face : ArialLatin);
        if (face != ArialLatin)
            QCOMPARE(faceOf(each->font(), u'\u0639'), face.toCaseFolded()); // ain
        QCOMPARE(faceOf(each->font(), u'Z'), ArialLatin.toCaseFolded());
        if (face != SansSerifStandIn)
            QCOMPARE(faceOf(each->font(), u'7'), ArialLatin.toCaseFolded());
        QCOMPARE(drawn.pointSizeF(), points);
        QCOMPARE(drawn.bold(), bold);
        QCOMPARE(drawn.weight() >= QFont::Bold, bold);
    }
}

void LabelStyleTest::boldTextsLookBold_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("control");
    for (const FontRow &row : fontRows()) {
        if (row.bold)
            QTest::addRow("Form%d %s", row.form, qPrintable(row.control))
                << row.form << row.control;
    }
}

// A bold text must look bold: each label draws each of its texts with clearly more ink than the
// same text in the regular weight of its face, also where the face has no bold of its own and is
// emboldened (the 48-point reproach among them).
void LabelStyleTest::boldTextsLookBold() {
    QFETCH(int, form);
    QFETCH(QString, control);
    WindowSet windows;
    const QList<QWidget *> labels = controlsOf(windows, form, control);
    QVERIFY(!labels.isEmpty());
    for (QWidget *each : labels) {
        auto *label = qobject_cast<QLabel *>(each);
        QVERIFY(label);
        QFont regular = label->font();
        regular.setBold(false);
        for (const QString &text : textsShownIn(*label)) {
            label->setText(text);
            const int ink = inkOf(*label);
            const int regularInk = inkOf(regular, text);
            QVERIFY2(ink > regularInk * 1.15,
                     qPrintable(QStringLiteral("%1 \"%2\": %3 pixels of ink, %4 in the regular "
                                               "weight")
                                    .arg(label->objectName(), text)
                                    .arg(ink)
                                    .arg(regularInk)));
        }
    }
}

// &H8000000A&, the active window border, which classic desktops draw in the button face colour.
void LabelStyleTest::farewellBackgroundIsTheActiveBorderColour() {
    WindowSet windows;
    FarewellWindow &farewell = windows.farewellWindow();
    const QColor border = FaceColour;
    QCOMPARE(farewell.palette().color(QPalette::Window), border);
    const QImage picture = farewell.grab().toImage();
    QCOMPARE(picture.pixelColor(1, 1).rgb(), border.rgb());
    QCOMPARE(picture.pixelColor(picture.width() - 2, picture.height() / 2).rgb(), border.rgb());
}

// A final reh sweeps its tail left of where its line starts: a label whose text stands at its
// left edge moves the text right by exactly as much as a layout of the whole line says.
void LabelStyleTest::leftAlignedLabelsKeepTheirInkInside() {
    WindowSet windows;
    int moved = 0;
    for (const Form *form : everyForm(windows)) {
        for (const QLabel *label : form->findChildren<QLabel *>()) {
            if (!(label->alignment() & Qt::AlignLeft))
                continue;
            const int inset = inkLeftOfLine(label->font(), label->text());
            QVERIFY2(label->contentsMargins().left() == inset,
                     qPrintable(QStringLiteral("%1/%2: inset %3, the line's ink reaches %4 left")
                                    .arg(form->objectName(), label->objectName())
                                    .arg(label->contentsMargins().left())
                                    .arg(inset)));
            moved += inset > 0 ? 1 : 0;
        }
    }
    // The start window's second line ends in a reh.
    QVERIFY(moved >= 1);
}

// Every text of every window, in its label's font at this size and at larger ones (the pixel
// sizes of denser screens): the inset is the whole line's, not a guess from a part of it.
void LabelStyleTest::inkLeftOfStartIsTheLayoutsAtEverySize() {
    WindowSet windows;
    int reaching = 0;
    for (const Form *form : everyForm(windows)) {
        for (QWidget *control : form->findChildren<QWidget *>()) {
            for (const QString &text : textsShownIn(*control)) {
                for (const qreal scale : {1.0, 1.5, 2.0, 3.0}) {
                    QFont font = control->font();
                    font.setPointSizeF(font.pointSizeF() * scale);
                    const int expected = inkLeftOfLine(font, text);
                    QVERIFY2(inkLeftOfStart(font, text) == expected,
                             qPrintable(QStringLiteral("%1/%2 \"%3\" at %4 points: %5, the "
                                                       "layout's %6")
                                            .arg(form->objectName(), control->objectName(), text)
                                            .arg(font.pointSizeF())
                                            .arg(inkLeftOfStart(font, text))
                                            .arg(expected)));
                    reaching += expected > 0 ? 1 : 0;
                }
            }
        }
    }
    QVERIFY(reaching >= 4);
}

QTEST_MAIN(LabelStyleTest)
#include "label_style_test.moc"
