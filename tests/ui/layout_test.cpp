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

// The faces the package installs: Arabic letters in the stand-in for Arial (KacstOffice) or,
// at the small default size, for MS Sans Serif (Noto Sans Arabic UI); digits and Latin letters
// in Liberation Sans, whatever else the machine has.
QString expectedFace(const QWidget &control, QChar c) {
    if (c.unicode() < 0x80 && c.isLetterOrNumber())
        return QStringLiteral("Liberation Sans");
    const bool defaultFont = qobject_cast<const QPushButton *>(&control) ||
                             control.objectName() == u"Label10"; // the greeting
    return defaultFont ? QStringLiteral("Noto Sans Arabic UI") : QStringLiteral("KacstOffice");
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initProgram(); }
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

void LayoutTest::windows_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("toolWindow");
    for (int page = 1; page <= 4; ++page)
        QTest::addRow("Form%d", page) << page << 5820 << 4650 << QString() << false;
    QTest::newRow("Form5") << 5 << 5805 << 4665 << "صفحه 5 من 7" << false;
    QTest::newRow("Form6") << 6 << 5820 << 4650 << "صفحه 6 من 7" << false;
    QTest::newRow("Form7") << 7 << 5835 << 4635 << "صفحه 7 من 7" << false;
    QTest::newRow("Form8") << 8 << 5820 << 4650 << "Zorvanel" << false;
    QTest::newRow("Form9") << 9 << 5835 << 4635 << "إليك الرقم" << true;
    QTest::newRow("Form10") << 10 << 5835 << 4635 << " " << false;
}

void LayoutTest::windows() {
    QFETCH(int, form);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, title);
    QFETCH(bool, toolWindow);
    WindowSet set;
    Form *window = formOf(set, form);
    QCOMPARE(window->objectName(), QStringLiteral("Form%1").arg(form));
    QCOMPARE(window->size(), QSize(px(width), px(height)));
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
    QTest::addColumn<QRect>("twips");
    const auto row = [](int form, const char *control, QRect twips) {
        QTest::addRow("Form%d %s", form, control) << form << QString::fromLatin1(control) << twips;
    };
    row(8, "Label1", {960, 720, 4455, 495});
    row(8, "Label2", {720, 1440, 4575, 495});
    row(8, "Command1", {2040, 2520, 1695, 1215});
    for (int page = 1; page <= 7; ++page) {
        row(page, "Command1", {4800, 4080, 900, 400});
        row(page, "Command2", {page == 7 ? 3720 : 3840, 4080, 900, 400});
    }
    for (int page = 1; page <= 5; ++page)
        row(page, "Label7", {840, 120, 4095, 375});
    row(1, "Cell1", {240, 720, 495, 495});
    row(1, "Cell90", {240, 3720, 495, 495});
    row(2, "Cell87", {4440, 3120, 495, 495});
    row(3, "Cell90", {5040, 3120, 495, 495});
    row(4, "Cell90", {3840, 3120, 495, 495});
    row(5, "Cell90", {3840, 3120, 495, 495});
    row(6, "Label1", {720, 1080, 4455, 495});
    row(6, "Label2", {1200, 1800, 3615, 615});
    row(7, "Label1", {720, 1080, 4455, 495});
    row(7, "Label2", {1440, 1800, 3135, 375});
    row(9, "Label2", {3720, 240, 1815, 375});
    row(9, "Label1", {1200, 1440, 3735, 1575});
    row(9, "Command1", {2520, 3360, 900, 400});
    row(9, "Command3", {3600, 3360, 900, 400});
    row(9, "Command2", {1440, 3360, 900, 400});
    row(9, "Command4", {1080, 4080, 900, 400});
    row(9, "Command5", {120, 4080, 900, 400});
    row(10, "Image1", {4080, 360, 360, 360});
}

void LayoutTest::controls() {
    QFETCH(int, form);
    QFETCH(QString, control);
    QFETCH(QRect, twips);
    WindowSet set;
    const QWidget *widget = formOf(set, form)->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), pxRect(twips));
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

// The title sizes itself to its text: near the 117 by 34 pixels that Arial gives it, and ending
// before the picture beside it.
void LayoutTest::farewellTitleFitsBeforeThePicture() {
    WindowSet set;
    const QWidget *title = set.farewellWindow().findChild<QLabel *>(QStringLiteral("Label1"));
    const QWidget *picture = set.farewellWindow().findChild<QLabel *>(QStringLiteral("Image1"));
    QVERIFY(title && picture);
    QCOMPARE(title->pos(), QPoint(144, 24));
    QVERIFY2(qAbs(title->width() - 117) <= 5 && qAbs(title->height() - 34) <= 2,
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
