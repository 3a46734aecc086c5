// The greeting's cost: the CPU share of one core while the farewell window's greeting scrolls,
// against a bare label moved 40 twips every 10 ms by a QTimer, measured in turns in one run.
// Prints a Markdown table. Usage: bench_greeting [--seconds S] (per turn, default 2).
#include "application.h"
#include "farewell_window.h"
#include "fonts.h"
#include "measure.h"
#include "window_set.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace zorvanel::bench;

namespace {

constexpr int Turns = 3;
constexpr double DefaultSeconds = 2;
constexpr double MsPerSecond = 1000;

// The floor: a plain window whose label, the greeting in its font, a QTimer moves 40 twips (at 15
// twips a pixel) to the right every 10 ms, coming back in from the left once it has left the
// window.
class BareMarquee : public QWidget {
public:
    BareMarquee() {
        constexpr int Width = 389;
        constexpr int Height = 309;
        constexpr int Top = 280;
        resize(Width, Height);
        // The greeting's own text and font, so that only the machinery around them differs.
        m_label->setFont(zorvanel::ui::fontOf(zorvanel::ui::DefaultFont));
        m_label->adjustSize();
        m_label->move(static_cast<int>(m_left), Top);
        m_timer->setInterval(10);
        connect(m_timer, &QTimer::timeout, this, &BareMarquee::tick);
        m_timer->start();
    }

private:
    void tick() {
        constexpr float StepPx = 40.0F / 15.0F;
        if (m_left > static_cast<float>(width()))
            m_left = -static_cast<float>(m_label->width());
        m_left += StepPx;
        m_label->move(static_cast<int>(m_left), m_label->y());
    }

    QLabel *const m_label{new QLabel(
        QStringLiteral("المهندس Varnesh يحيكم ويتمنى لكم وقتاً ممتعاً مع هذا البرنامج"), this)};
    QTimer *const m_timer{new QTimer(this)};
    float m_left = -280;
};

// Runs the event loop for `seconds` and returns the CPU share of one core it took, in percent.
double cpuShareWhileRunning(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * MsPerSecond), &loop, &QEventLoop::quit);
    const double cpuBefore = cpuSeconds();
    const std::int64_t wallBefore = monotonicNs();
    loop.exec();
    const double wall = static_cast<double>(monotonicNs() - wallBefore) / 1e9;
    return 100 * (cpuSeconds() - cpuBefore) / wall;
}

double farewellTurn(double seconds) {
    zorvanel::ui::WindowSet windows;
    windows.farewellWindow().showForm();
    QCoreApplication::processEvents();
    return cpuShareWhileRunning(seconds);
}

double bareTurn(double seconds) {
    BareMarquee window;
    window.show();
    QCoreApplication::processEvents();
    return cpuShareWhileRunning(seconds);
}

} // namespace

int main(int argc, char *argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    zorvanel::ui::setUpApplication();
    const double seconds =
        argc == 3 && std::strcmp(argv[1], "--seconds") == 0 ? std::atof(argv[2]) : DefaultSeconds;

    std::vector<double> farewell;
    std::vector<double> bare;
    for (int turn = 0; turn < Turns; ++turn) {
        farewell.push_back(farewellTurn(seconds));
        bare.push_back(bareTurn(seconds));
    }
    std::printf("Platform `%s`, median of %d alternating turns of %g s each.\n\n",
                std::getenv("QT_QPA_PLATFORM"), Turns, seconds);
    std::printf("| scrolling text | CPU share of one core (%%) |\n|---|---:|\n");
    std::printf("| farewell window's greeting | %.2f |\n", median(farewell));
    std::printf("| bare label moved by a QTimer | %.2f |\n", median(bare));
    std::printf("| **ratio farewell / bare** (target at most 1.2) | **%.2f** |\n",
                median(farewell) / median(bare));
    return EXIT_SUCCESS;
}
