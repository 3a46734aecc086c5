#include "farewell_window.h"

#include "units.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace zorvanel::ui {

namespace {
// The title has no Arabic letter, so it is set in the Latin face alone: the label then sizes
// itself to Arial's line, not to the Arabic stand-in's, which is a third taller.
const LabelStyle Title{
    .font = {LatinFace, 21.75, Weight::Bold}, .alignment = Qt::AlignHCenter, .autoSize = true};
const LabelStyle Greeting{
    .foreColor = SystemColor::Highlight, .alignment = Qt::AlignHCenter, .autoSize = true};
constexpr float GreetingStart = -4200.0F;
constexpr float GreetingTop = 4200.0F;
constexpr float Step = 40.0F;
constexpr int TimerInterval = 10;
constexpr double IconBox = 360;
} // namespace

FarewellWindow::FarewellWindow(FormShared &shared)
    // A title of one blank: an empty one would make Qt put the program's name in the title bar.
    : Form(shared, formName(Number), QStringLiteral(" "), 5835, 4635, Frame::Sizable)
    , m_timer(new QTimer(this))
    , m_greetingLeft(GreetingStart) {
    // The title is blank; a screen reader calls the window by the program's name instead.
    setAccessibleName(QApplication::applicationName());
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, colorOf(SystemColor::ActiveBorder));
    setPalette(background);

    addLabel(TitleLabel, QStringLiteral("Zorvanel"), {2160, 360, 1755, 510}, Title);
    QLabel *image = addLabel(PictureLabel, QString(), {4080, 360, IconBox, IconBox}, LabelStyle{});
    image->setScaledContents(true);
    image->setPixmap(windowIcon() // the program icon
                         .pixmap(px(IconBox), px(IconBox)));
    image->setAccessibleName(QStringLiteral("Zorvanel"));

    m_greeting =
        addLabel(GreetingLabel,
                 QStringLiteral("المهندس Varnesh يحيكم ويتمنى لكم وقتاً ممتعاً مع هذا البرنامج"),
                 {GreetingStart, GreetingTop, 4455, 195}, Greeting);

    m_timer->setObjectName(GreetingTimer);
    m_timer->setInterval(TimerInterval);
    connect(m_timer, &QTimer::timeout, this, &FarewellWindow::onTimer);
    m_timer->start();
}

void FarewellWindow::onTimer() {
    float left = m_greetingLeft;
    if (left > outerWidthTwips())
        left = -twipsFromPx(m_greeting->width());
    left += Step;
    m_greetingLeft = left;
    m_greeting->move(px(left), m_greeting->y());
}

} // namespace zorvanel::ui
