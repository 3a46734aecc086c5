// Which window system the program asks Qt for on each kind of desktop: X11 wherever an X server
// is offered, so that the program places and frames its windows itself, except where the
// Wayland compositor would magnify X11 windows; the user's own choice always; Wayland where it
// is alone; none without a desktop. And how the screens a desktop tells show that magnification.
#include "desktop_policy_linux.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<zorvanel::WaylandOutput>)

using namespace zorvanel;

class PlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void platformForDesktop_data();
    void platformForDesktop();
    void magnifiedX11_data();
    void magnifiedX11();
};

void PlatformTest::platformForDesktop_data() {
    QTest::addColumn<QByteArray>("chosen");   // QT_QPA_PLATFORM
    QTest::addColumn<QByteArray>("x11");      // DISPLAY
    QTest::addColumn<QByteArray>("wayland");  // WAYLAND_DISPLAY
    QTest::addColumn<QByteArray>("platform"); // empty: no desktop
    // Whether the compositor magnifies X11 windows, where it is asked: only where both are offered
    // and nothing is chosen.
    QTest::addColumn<bool>("magnified");
    QTest::newRow("no desktop") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                                << false;
    QTest::newRow("X11") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("xcb")
                         << false;
    QTest::newRow("XWayland beside Wayland")
        << QByteArray() << QByteArray(":1") << QByteArray("wayland-0") << QByteArray("xcb;wayland")
        << false;
    QTest::newRow("Wayland alone") << QByteArray() << QByteArray() << QByteArray("wayland-0")
                                   << QByteArray("wayland") << false;
    QTest::newRow("wayland chosen beside XWayland")
        << QByteArray("wayland") << QByteArray(":1") << QByteArray("wayland-0")
        << QByteArray("wayland") << false;
    QTest::newRow("xcb chosen on Wayland alone")
        << QByteArray("xcb") << QByteArray() << QByteArray("wayland-0") << QByteArray("xcb")
        << false;
    QTest::newRow("offscreen chosen without a desktop")
        << QByteArray("offscreen") << QByteArray() << QByteArray() << QByteArray("offscreen")
        << false;
    QTest::newRow("an empty choice on X11")
        << QByteArray("") << QByteArray(":0") << QByteArray() << QByteArray("xcb") << false;
    QTest::newRow("a list chosen on X11") << QByteArray("wayland;xcb") << QByteArray(":0")
                                          << QByteArray() << QByteArray("wayland;xcb") << false;
    QTest::newRow("XWayland magnified beside Wayland")
        << QByteArray() << QByteArray(":1") << QByteArray("wayland-0") << QByteArray("wayland;xcb")
        << true;
    QTest::newRow("xcb chosen where XWayland is magnified")
        << QByteArray("xcb") << QByteArray(":1") << QByteArray("wayland-0") << QByteArray("xcb")
        << true;
}

void PlatformTest::platformForDesktop() {
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, platform);
    QFETCH(bool, magnified);
    bool asked = false;
    const std::optional<std::string> result =
        platformFor({chosen.constData(), x11.constData(), wayland.constData()}, [&] {
            asked = true;
            return magnified;
        });
    QCOMPARE(asked, chosen.isEmpty() && !x11.isEmpty() && !wayland.isEmpty());
    QCOMPARE(QByteArray::fromStdString(result.value_or("")), platform);
    QCOMPARE(result.has_value(), !platform.isEmpty());
}

// The desktops as they tell their screens: each output's mode and logical place (xdg-output),
// and XWayland's screen. Sizes as GNOME 43's mutter, KDE Plasma 5.27's KWin and weston report
// them for one monitor of 2560 by 1600 (or 1280 by 1024) pixels.
void PlatformTest::magnifiedX11_data() {
    QTest::addColumn<std::vector<WaylandOutput>>("outputs");
    QTest::addColumn<int>("x11Width"); // 0: XWayland not asked or silent
    QTest::addColumn<int>("x11Height");
    QTest::addColumn<bool>("magnified");
    const WaylandOutput unscaled{2560, 1600, 0, 0, 2560, 1600};
    const WaylandOutput scaled2{2560, 1600, 0, 0, 1280, 800};
    QTest::newRow("unscaled") << std::vector{unscaled} << 2560 << 1600 << false;
    QTest::newRow("unscaled, X not asked") << std::vector{unscaled} << 0 << 0 << false;
    QTest::newRow("mutter physical layout at 2, X at full resolution")
        << std::vector{unscaled} << 2560 << 1600 << false;
    QTest::newRow("mutter logical layout at 2, weston at 2, KWin scaling X at 2")
        << std::vector{scaled2} << 1280 << 800 << true;
    QTest::newRow("mutter logical layout at 1.5")
        << std::vector{WaylandOutput{2560, 1600, 0, 0, 1707, 1067}} << 1707 << 1067 << true;
    QTest::newRow("mutter logical layout at 1.25")
        << std::vector{WaylandOutput{1280, 1024, 0, 0, 1024, 819}} << 1024 << 819 << true;
    QTest::newRow("KWin at 2, X11 programs scaling themselves")
        << std::vector{scaled2} << 2560 << 1600 << false;
    QTest::newRow("scaled, XWayland silent") << std::vector{scaled2} << 0 << 0 << true;
    QTest::newRow("rotated output, unscaled")
        << std::vector{WaylandOutput{1600, 2560, 0, 0, 1600, 2560}} << 1600 << 2560 << false;
    QTest::newRow("scaled laptop left of an unscaled monitor, logical layout")
        << std::vector{scaled2, WaylandOutput{1920, 1080, 1280, 0, 1920, 1080}} << 3200 << 1080
        << true;
    QTest::newRow("two unscaled monitors, one below the other")
        << std::vector{WaylandOutput{1920, 1080, 0, 0, 1920, 1080},
                       WaylandOutput{2560, 1440, 0, 1080, 2560, 1440}}
        << 2560 << 2520 << false;
    QTest::newRow("scaled laptop beside a monitor, KWin with X11 programs scaling themselves")
        << std::vector{scaled2, WaylandOutput{1920, 1080, 1280, 0, 1920, 1080}} << 6400 << 2160
        << false;
    QTest::newRow("no output") << std::vector<WaylandOutput>{} << 1280 << 800 << false;
}

void PlatformTest::magnifiedX11() {
    QFETCH(std::vector<WaylandOutput>, outputs);
    QFETCH(int, x11Width);
    QFETCH(int, x11Height);
    QFETCH(bool, magnified);
    QCOMPARE(magnifiesX11({outputs, x11Width, x11Height}), magnified);
}

QTEST_APPLESS_MAIN(PlatformTest)
#include "desktop_policy_linux_test.moc"
