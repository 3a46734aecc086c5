#include "form.h"

#include "form_placement.h"
#include "units.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace zorvanel::ui {

namespace {
Qt::WindowFlags flagsOf(Frame frame) {
    if (frame == Frame::ToolWindow)
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}
} // namespace

QString formName(int number) {
    return QStringLiteral("Form%1").arg(number);
}

Form::Form(FormShared &shared, const QString &name, const QString &caption, double clientWidth,
           double clientHeight, Frame frame)
    : QWidget(nullptr, flagsOf(frame))
    , m_look(shared.look)
    , m_placement(new FormPlacement(*this, shared.frames, frame)) {
    setObjectName(name);
    setWindowTitle(caption);
    setFont(fontOf(DefaultFont));
    // Every role set here: none of the desktop's colours reaches the window or its controls.
    setPalette(m_look.palette());
    setStyle(m_look.style());
    const QSize size(px(clientWidth), px(clientHeight));
    if (frame == Frame::ToolWindow)
        setFixedSize(size);
    else
        resize(size);
}

QLabel *Form::addLabel(const QString &name, const QString &text, QRectF box,
                       const LabelStyle &style) {
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setStyle(m_look.style());
    label->setFont(fontOf(style.font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colorOf(style.foreColor));
    label->setPalette(palette);
    label->setAlignment(textAlignment(style));
    label->setTextFormat(Qt::PlainText);
    if (style.rightToLeft)
        label->setLayoutDirection(Qt::RightToLeft);
    label->setGeometry(pxRect(box));
    // A text aligned to the left edge keeps all its ink inside the label, also a letter that
    // reaches left of where the line starts.
    if (style.alignment == Qt::AlignLeft)
        label->setContentsMargins(inkLeftOfStart(label->font(), text), 0, 0, 0);
    if (style.autoSize)
        label->adjustSize();
    return label;
}

QPushButton *Form::addButton(const QString &name, const QString &text, QRectF box) {
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setStyle(m_look.style());
    // A focused button answers Enter as well as the space bar, as on every desktop.
    button->setAutoDefault(true);
    button->setGeometry(pxRect(box));
    return button;
}

void Form::onClick(QPushButton *button, std::function<void()> handler) {
    connect(button, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
        if (isVisible())
            handler();
    });
}

void Form::showForm() {
    show();
    raise();
    activateWindow();
}

void Form::setVisible(bool visible) {
    if (!visible) {
        QWidget::setVisible(false);
        return;
    }
    m_placement->show([this] {
        describeContent();
        QWidget::setVisible(true);
    });
    if (!m_shown) {
        m_shown = true;
        windowHandle()->installEventFilter(this);
    }
}

bool Form::eventFilter(QObject *watched, QEvent *event) {
    QWindow *window = windowHandle();
    if (watched == window && (event->type() == QEvent::Expose || event->type() == QEvent::Move) &&
        window->isExposed()) {
        window->removeEventFilter(this);
        Q_EMIT firstExposed();
    }
    return QWidget::eventFilter(watched, event);
}

void Form::closeEvent(QCloseEvent *event) {
    QWidget::closeEvent(event);
    Q_EMIT closed();
}

// A screen reader speaks a window's name, role and description when the window becomes active,
// but not its labels. The description therefore gives what a sighted user reads first: every
// label not hidden, in the order the window added it, except a text the window's name already
// says. The Arabic comma lets the speech pause between the texts.
void Form::describeContent() {
    const QString name = accessibleName().isEmpty() ? windowTitle() : accessibleName();
    QStringList texts;
    for (const QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (!label->isHidden() && !label->text().isEmpty() && label->text() != name)
            texts.append(label->text());
    }
    setAccessibleDescription(texts.join(QStringLiteral("، ")));
}

float Form::outerWidthTwips() const {
    return twipsFromPx(frameGeometry().width());
}

QAccessibleInterface *Form::accessibleInterface(const QString &, QObject *object) {
    auto *form = qobject_cast<Form *>(object);
    return form ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

} // namespace zorvanel::ui
