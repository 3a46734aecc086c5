#include "application.h"

#include "fonts.h"
#include "form.h"
#include "program_icon.h"

#include <QAccessible>
#include <QApplication>

namespace zorvanel::ui {

namespace {
// Keeps the windows' accessibility factory installed while the application it belongs to lives.
class AccessibleForms : public QObject {
public:
    explicit AccessibleForms(QObject *application)
        : QObject(application) {
        QAccessible::installFactory(Form::accessibleInterface);
    }
    ~AccessibleForms() override { QAccessible::removeFactory(Form::accessibleInterface); }
    AccessibleForms(const AccessibleForms &) = delete;
    AccessibleForms &operator=(const AccessibleForms &) = delete;
};
} // namespace

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Zorvanel"));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("io.github.zorvanel.Zorvanel"));
    QApplication::setWindowIcon(programIcon());
    // Hiding a window between games is not closing it.
    QApplication::setQuitOnLastWindowClosed(false);
    // The faces the program carries in the folder "fonts" beside it: the Windows build carries
    // its three faces there. Linux's packages install them for the whole system.
    addFacesIn(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    installFontSubstitutions();
    // Owned by the application, and so removed with it.
    new AccessibleForms(QCoreApplication::instance());
}

} // namespace zorvanel::ui
