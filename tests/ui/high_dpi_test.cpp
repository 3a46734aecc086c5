// The windows on a high-density screen (run with QT_SCALE_FACTOR=2): the same
// layout as at scale 1 in device-independent pixels, drawn with as many more device pixels, and a
// sharp icon. Where the texts stand on such a screen is layout_test's, run there too.
#include "ui_test_support.h"

#include <QProcess>

using namespace zorvanel::ui;
using namespace zorvanel::ui::test;

namespace {

// Run with this argument, the test prints the layout and ends instead of testing.
constexpr QLatin1StringView PrintLayout("--print-layout");

// Each window's client size and each control's geometry, one line each, in device-independent
// pixels, as the windows stand when they are created.
QString layoutReport() {
    QString report;
    QTextStream out(&report);
    WindowSet windows;
    for (const Form *form : everyForm(windows)) {
        out << form->objectName() << ' ' << form->width() << 'x' << form->height() << '\n';
        for (const QWidget *control : form->findChildren<QWidget *>()) {
            const QRect g = control->geometry();
            out << form->objectName() << '/' << control->objectName() << ' ' << g.x() << ','
                << g.y() << ' ' << g.width() << 'x' << g.height() << '\n';
        }
    }
    return report;
}

// The same report from this program on a screen at scale 1.
QString layoutReportAtScaleOne() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {PrintLayout});
    if (!child.waitForFinished() || child.exitCode() != 0)
        return QString();
    return QString::fromUtf8(child.readAllStandardOutput());
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void layoutIsTheSameAsAtScaleOne();
    void windowsAreDrawnWithDevicePixels();
    void iconIsDrawnAtTheScreenResolution();
};

void HighDpiTest::initTestCase() {
    initProgram();
    // Without a high-density screen this test would prove nothing.
    QVERIFY2(qApp->devicePixelRatio() > 1, "run with QT_SCALE_FACTOR=2");
}

// Guards against a length conversion that follows the screen's density instead of Qt's
// device-independent pixels: the windows would grow and their controls drift apart.
void HighDpiTest::layoutIsTheSameAsAtScaleOne() {
    const QString atScaleOne = layoutReportAtScaleOne();
    QVERIFY2(!atScaleOne.isEmpty(), "the layout at scale 1 could not be read");
    const QStringList expected = atScaleOne.split(u'\n');
    const QStringList actual = layoutReport().split(u'\n');
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i)
        QCOMPARE(actual[i], expected[i]);
}

void HighDpiTest::windowsAreDrawnWithDevicePixels() {
    const qreal ratio = qApp->devicePixelRatio();
    Program program;
    for (Form *form : everyForm(*program.windows)) {
        form->showForm();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(form->devicePixelRatioF(), ratio);
        const QPixmap picture = form->grab();
        QCOMPARE(picture.deviceIndependentSize().toSize(), form->size());
        QCOMPARE(picture.size(), (QSizeF(form->size()) * ratio).toSize());
        form->hide();
    }
}

// The start button's picture is 32 by 32 pixels, drawn from as many device pixels as the screen
// gives it: the 32-pixel icon alone would come out blown up and blurred.
void HighDpiTest::iconIsDrawnAtTheScreenResolution() {
    const qreal ratio = qApp->devicePixelRatio();
    WindowSet windows;
    const QPushButton *start = button(&windows.startWindow(), StartWindow::StartButton);
    QCOMPARE(start->iconSize(), QSize(32, 32));
    const QPixmap picture = start->icon().pixmap(start->iconSize(), ratio);
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(32, 32));
    QCOMPARE(picture.size(), (QSizeF(32, 32) * ratio).toSize());
}

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (QCoreApplication::arguments().contains(PrintLayout)) {
        initProgram();
        QTextStream(stdout) << layoutReport();
        return 0;
    }
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "high_dpi_test.moc"
