// The windows on the colour themes and styles a desktop applies to every program: a dark theme,
// white on black high contrast, a light theme with a pale selection colour. Each text must stay
// readable, measured from the pixels drawn (WCAG 2.1: 4.5:1, 3:1 for large text), and each window
// must look as on a desktop without a theme.
#include "ui_test_support.h"

#include <QStyleFactory>

#include <cmath>
#include <map>

using namespace zorvanel::ui;
using namespace zorvanel::ui::test;

namespace {

// A desktop's colour theme: its window, text, button and selection colours.
struct Theme {
    QColor window;
    QColor text;
    QColor button;
    QColor highlight;
};

QPalette paletteOf(const Theme &theme) {
    QPalette palette(theme.text, theme.button, theme.button.lighter(150), theme.button.darker(150),
                     theme.button.darker(120), theme.text,
                     theme.window.lightness() < 128 ? Qt::black : Qt::white, theme.window,
                     theme.window);
    palette.setColor(QPalette::ButtonText, theme.text);
    palette.setColor(QPalette::ToolTipText, theme.text);
    palette.setColor(QPalette::Highlight, theme.highlight);
    palette.setColor(QPalette::HighlightedText, theme.window);
    palette.setColor(QPalette::Link, theme.highlight);
    return palette;
}

// The desktop themes, by name; "default" is none: the platform's own look.
const std::map<QString, Theme> &themes() {
    static const std::map<QString, Theme> all{
        // qt6ct's "darker" scheme.
        {QStringLiteral("dark"),
         {QColor(0x22, 0x20, 0x20), Qt::white, QColor(0x42, 0x42, 0x45), QColor(0x12, 0x60, 0x8a)}},
        {QStringLiteral("high contrast"), {Qt::black, Qt::white, Qt::black, Qt::cyan}},
        // KDE's Breeze.
        {QStringLiteral("pale selection"),
         {QColor(0xef, 0xf0, 0xf1), QColor(0x23, 0x26, 0x29), QColor(0xfc, 0xfc, 0xfc),
          QColor(0x3d, 0xae, 0xe9)}},
    };
    return all;
}

// Applies a theme as a desktop does, to the whole application: its palette, and a style of the
// desktop's choice if one is named.
void applyDesktopTheme(const QString &name, const QString &style) {
    if (!style.isEmpty())
        QApplication::setStyle(QStyleFactory::create(style));
    if (const auto theme = themes().find(name); theme != themes().end())
        QApplication::setPalette(paletteOf(theme->second));
}

// ---- WCAG 2.1 contrast ----------------------------------------------------------------------

double luminance(const QColor &colour) {
    const auto channel = [](int value) {
        const double s = value / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

double contrast(const QColor &a, const QColor &b) {
    const auto [darker, lighter] = std::minmax({luminance(a), luminance(b)});
    return (lighter + 0.05) / (darker + 0.05);
}

// Large text, 14 pt bold and larger or 18 pt and larger, needs 3:1; all other text 4.5:1.
double thresholdFor(const QFont &font) {
    const double points = font.pointSizeF();
    return points >= 18 || (font.bold() && points >= 14) ? 3.0 : 4.5;
}

// A text as drawn: the colour that fills most of its box, and the colour in the box that stands
// out most from it, the strongest ink of the text.
struct Drawn {
    QColor background;
    QColor ink;
    double ratio = 1;
};

Drawn measure(const QImage &picture) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000];
    }
    Drawn drawn;
    int most = 0;
    for (auto each = counts.cbegin(); each != counts.cend(); ++each) {
        if (each.value() > most) {
            most = each.value();
            drawn.background = QColor::fromRgb(each.key());
        }
    }
    drawn.ink = drawn.background;
    for (auto each = counts.cbegin(); each != counts.cend(); ++each) {
        const double ratio = contrast(QColor::fromRgb(each.key()), drawn.background);
        if (ratio > drawn.ratio) {
            drawn.ratio = ratio;
            drawn.ink = QColor::fromRgb(each.key());
        }
    }
    return drawn;
}

// A button's frame is no part of its caption.
constexpr int ButtonFrame = 4;

// Every text the window shows: each visible label with text and each visible button with a
// caption, measured inside its box on the window as drawn.
void checkTexts(Form *window) {
    QVERIFY(window);
    // The greeting scrolls in from the left; where it is does not change its colours.
    if (auto *greeting = window->findChild<QLabel *>(FarewellWindow::GreetingLabel))
        greeting->move(0, greeting->y());
    const QImage picture = window->grab().toImage();
    int measured = 0;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<QLabel *>(control);
        const auto *push = qobject_cast<QPushButton *>(control);
        const QString text = label ? label->text() : push ? push->text() : QString();
        if (text.isEmpty() || !control->isVisibleTo(window))
            continue;
        const QRect box = push ? control->geometry().marginsRemoved(
                                     {ButtonFrame, ButtonFrame, ButtonFrame, ButtonFrame})
                               : control->geometry();
        const Drawn drawn = measure(picture.copy(box & window->rect()));
        const double needed = thresholdFor(control->font());
        QVERIFY2(drawn.ratio >= needed,
                 qPrintable(QStringLiteral("%1 %2 \"%3\": %4:1 (%5 on %6), needs %7:1")
                                .arg(window->objectName(), control->objectName(), text)
                                .arg(drawn.ratio, 0, 'f', 2)
                                .arg(drawn.ink.name(), drawn.background.name())
                                .arg(needed)));
        ++measured;
    }
    QVERIFY2(measured > 0, qPrintable(window->objectName()));
}

// Every window of the program, each as drawn now.
QList<QImage> pictures(Program &program) {
    QList<QImage> all;
    for (Form *form : everyForm(*program.windows))
        all.append(form->grab().toImage());
    return all;
}

} // namespace

class ColourThemeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void textsReadable_data();
    void textsReadable();
    void windowsLookAsWithoutTheme_data();
    void windowsLookAsWithoutTheme();

private:
    QPalette m_platformPalette;
    QString m_platformStyle;
};

void ColourThemeTest::initTestCase() {
    initProgram();
    m_platformPalette = QApplication::palette();
    m_platformStyle = QApplication::style()->name();
}

void ColourThemeTest::cleanup() {
    QApplication::setStyle(QStyleFactory::create(m_platformStyle));
    QApplication::setPalette(m_platformPalette);
}

void ColourThemeTest::textsReadable_data() {
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("whileRunning");
    QTest::addRow("default") << QStringLiteral("default") << QString() << false;
    for (const bool whileRunning : {false, true}) {
        const char *when = whileRunning ? "changed while running" : "at start";
        for (const auto &[name, theme] : themes()) {
            QTest::addRow("%s, %s", qPrintable(name), when) << name << QString() << whileRunning;
        }
        QTest::addRow("dark, Windows style, %s", when)
            << QStringLiteral("dark") << QStringLiteral("Windows") << whileRunning;
    }
}

// One game to the result, a second one to the reproach, and the farewell, with every window's
// texts measured as it is shown.
void ColourThemeTest::textsReadable() {
    QFETCH(QString, theme);
    QFETCH(QString, style);
    QFETCH(bool, whileRunning);
    if (!whileRunning)
        applyDesktopTheme(theme, style);
    Program program;
    if (whileRunning) {
        everyForm(*program.windows);
        applyDesktopTheme(theme, style);
    }
    checkTexts(program.visible());
    program.click(StartWindow::StartButton);
    const QString answers = QStringLiteral("YNYYNYN"); // 45
    for (const QChar answer : answers) {
        checkTexts(program.visible());
        program.click(answer == u'Y' ? PageWindow::YesButton : PageWindow::NoButton);
    }
    checkTexts(program.visible());
    program.click(ResultWindow::AgainButton);
    program.playByMouse(QStringLiteral("YYYYYYY"));
    checkTexts(program.visible()); // the reproach
    checkTexts(program.click(ResultWindow::ExitButton));
}

void ColourThemeTest::windowsLookAsWithoutTheme_data() {
    textsReadable_data();
}

// Pixel for pixel, whether the theme came before the windows or while they were there.
void ColourThemeTest::windowsLookAsWithoutTheme() {
    QFETCH(QString, theme);
    QFETCH(QString, style);
    QFETCH(bool, whileRunning);
    QList<QImage> plain;
    {
        Program program;
        plain = pictures(program);
    }
    if (!whileRunning)
        applyDesktopTheme(theme, style);
    Program program;
    everyForm(*program.windows);
    if (whileRunning)
        applyDesktopTheme(theme, style);
    const QList<QImage> themed = pictures(program);
    QCOMPARE(themed.size(), plain.size());
    for (qsizetype i = 0; i < plain.size(); ++i)
        QVERIFY2(themed[i] == plain[i], qPrintable(QStringLiteral("Form%1").arg(i + 1)));
}

QTEST_MAIN(ColourThemeTest)
#include "colour_theme_test.moc"
