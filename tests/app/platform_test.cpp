// Which window system the program asks Qt for on each kind of desktop: X11 wherever an X server
// is offered, so that the program places and frames its windows itself; the user's own choice
// always; Wayland where it is alone; none without a desktop.
#include "platform.h"

#include <QTest>

using namespace zorvanel;

class PlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void platformForDesktop_data();
    void platformForDesktop();
};

void PlatformTest::platformForDesktop_data() {
    QTest::addColumn<QByteArray>("chosen");   // QT_QPA_PLATFORM
    QTest::addColumn<QByteArray>("x11");      // DISPLAY
    QTest::addColumn<QByteArray>("wayland");  // WAYLAND_DISPLAY
    QTest::addColumn<QByteArray>("platform"); // empty: no desktop
    QTest::newRow("no desktop") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("X11") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("xcb");
    QTest::newRow("XWayland beside Wayland")
        << QByteArray() << QByteArray(":1") << QByteArray("wayland-0") << QByteArray("xcb;wayland");
    QTest::newRow("Wayland alone")
        << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland");
    QTest::newRow("wayland chosen beside XWayland")
        << QByteArray("wayland") << QByteArray(":1") << QByteArray("wayland-0")
        << QByteArray("wayland");
    QTest::newRow("xcb chosen on Wayland alone")
        << QByteArray("xcb") << QByteArray() << QByteArray("wayland-0") << QByteArray("xcb");
    QTest::newRow("offscreen chosen without a desktop")
        << QByteArray("offscreen") << QByteArray() << QByteArray() << QByteArray("offscreen");
    QTest::newRow("an empty choice on X11")
        << QByteArray("") << QByteArray(":0") << QByteArray() << QByteArray("xcb");
    QTest::newRow("a list chosen on X11") << QByteArray("wayland;xcb") << QByteArray(":0")
                                          << QByteArray() << QByteArray("wayland;xcb");
}

void PlatformTest::platformForDesktop() {
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, platform);
    const std::optional<std::string> result =
        platformFor({chosen.constData(), x11.constData(), wayland.constData()});
    QCOMPARE(QByteArray::fromStdString(result.value_or("")), platform);
    QCOMPARE(result.has_value(), !platform.isEmpty());
}

QTEST_APPLESS_MAIN(PlatformTest)
#include "platform_test.moc"
