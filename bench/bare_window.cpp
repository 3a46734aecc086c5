// The toolkit's floor for start-up: a Qt window of the start window's size with one label and
// one button, nothing else.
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
    auto *label = new QLabel(QStringLiteral("Label"), &window);
    label->move(64, 48);
    auto *button = new QPushButton(QStringLiteral("Button"), &window);
    button->setGeometry(136, 168, 113, 81);
    window.show();
    return QApplication::exec();
}
