// The toolkit's floor for start-up: a Qt window of the start window's size with one label and
// one button, nothing else. Built a second time with ZORVANEL_BARE_ARABIC, the label shows the
// start window's longer prompt in the face it is drawn in, to tell the cost of that text from
// the cost of the program around it.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {
constexpr int Width = 388;
constexpr int Height = 310;
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(Width, Height);
#ifdef ZORVANEL_BARE_ARABIC
    auto *label = new QLabel(QStringLiteral("فكر فى رقم من   0  إلى   90   ثم أضغط الزر"), &window);
    // As the program draws it: digits in Liberation Sans, Arabic letters in Scheherazade.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Scheherazade")});
    font.setPointSizeF(14.25);
    font.setBold(true);
    label->setFont(font);
#else
    auto *label = new QLabel(QStringLiteral("Label"), &window);
#endif
    label->move(48, 96);
    auto *button = new QPushButton(QStringLiteral("Button"), &window);
    button->setGeometry(136, 168, 113, 81);
    window.show();
    return QApplication::exec();
}
