// Linked into a start-up benchmark program next to its own main: once the program's first
// window has been exposed and painted, prints the monotonic clock and the peak resident memory
// ("<ns> <KiB>") and ends the process on the spot. The program itself is left as it is.
#include "measure.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

class FirstExposeProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!m_seen && event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow *>(watched)->isExposed()) {
            m_seen = true;
            // The window paints while it handles its expose event: report once that is done.
            QMetaObject::invokeMethod(this, &FirstExposeProbe::report, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void report() {
        using namespace zorvanel::bench;
        const std::int64_t now = monotonicNs();
        std::printf("%lld %ld\n", static_cast<long long>(now), peakResidentKib());
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    }

    bool m_seen = false;
};

void installProbe() {
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new FirstExposeProbe(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
