// The toolkit's floor for start-up: a Qt window of the start window's size with one label and
// one button, nothing else. Built a second time with ZORVANEL_BARE_ARABIC, the label shows the
// start window's longer prompt in the face it is drawn in, to tell the cost of that text from
// the cost of the program around it; that one, run with --faces, prints the faces that really
// draw its prompt and ends without a window.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#ifdef ZORVANEL_BARE_ARABIC
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

#include <cstdio>
#include <cstring>
#endif

namespace {
constexpr int Width = 388;
constexpr int Height = 310;

#ifdef ZORVANEL_BARE_ARABIC
// "Family Style" of each face the text is laid out in, in alphabetical order.
QString facesOf(const QString &text, const QFont &font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString face = run.rawFont().familyName() + u' ' + run.rawFont().styleName();
        if (!faces.contains(face))
            faces.append(face);
    }
    faces.sort();
    return faces.join(QStringLiteral(", "));
}
#endif
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(Width, Height);
#ifdef ZORVANEL_BARE_ARABIC
    const QString prompt = QStringLiteral("فكر فى رقم من   0  إلى   90   ثم أضغط الزر");
    auto *label = new QLabel(prompt, &window);
    // As the program draws it: digits in Liberation Sans, Arabic letters in Scheherazade.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Scheherazade")});
    font.setPointSizeF(14.25);
    font.setBold(true);
    label->setFont(font);
    if (argc == 2 && std::strcmp(argv[1], "--faces") == 0) {
        std::printf("%s\n", facesOf(prompt, font).toUtf8().constData());
        return 0;
    }
#else
    auto *label = new QLabel(QStringLiteral("Label"), &window);
#endif
    label->move(48, 96);
    auto *button = new QPushButton(QStringLiteral("Button"), &window);
    button->setGeometry(136, 168, 113, 81);
    window.show();
    return QApplication::exec();
}
