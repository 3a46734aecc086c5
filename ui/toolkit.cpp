#include "toolkit.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvanel::ui {

namespace {
constexpr double TwipsPerInch = 1440.0;
constexpr std::uint32_t SystemColorFlag = 0x80000000;

// A screen reader announces each of our windows as a window, by its title; Qt would present a
// plain top-level QWidget as a client area.
QAccessibleInterface *accessibleForm(const QString &, QObject *object) {
    auto *form = qobject_cast<Form *>(object);
    return form ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}
void installFontSubstitutions() {
    // The windows name Arial and MS Sans Serif with the Arabic character set. Neither face is
    // on Linux, and the usual stand-ins draw Arabic through a wider fallback that overflows the
    // labels. Scheherazade (fonts-sil-scheherazade, the same version in Debian 12, 13 and
    // testing) has a bold of its own, draws every hamza and fits every text of the program;
    // at 8.25 points its letters blur, so the buttons and the greeting take Noto Sans Arabic UI
    // (fonts-noto-ui-core), made for small interface text. Digits and Latin letters come from
    // Liberation Sans (fonts-liberation), which has Arial's measures (fontOf).
    QFont::insertSubstitution(QStringLiteral("Arial"), QString::fromLatin1(ArabicFace));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                              QString::fromLatin1(SmallArabicFace));
}

// How many pixels the ink of `text`, laid out from left to right in `font`, reaches left of the
// point where the line starts: a final reh sweeps its tail below and past it.
int inkLeftOfStart(const QFont &font, const QString &text) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qreal left = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            left = std::min(left, positions[i].x() + run.rawFont().boundingRect(glyphs[i]).left());
    }
    return static_cast<int>(std::ceil(-left));
}

// The colours of one palette role: in an active or inactive window, and on a disabled control.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

// The windows' own palette, whatever colour theme the desktop has: the light grey face, black
// text and white fields of a classic desktop, as Qt's Fusion style draws them. The fixed colours
// of the texts (a black question, a blue heading, a red result) were chosen against this face
// and lose it on a dark theme. The highlight is Fusion's blue made darker, the same hue and
// saturation: 4.96:1 on the face, as small text needs, where Fusion's own #308cc6 gives 3.2:1.
constexpr QRgb HighlightColour = 0xff256c99;
constexpr std::array<RoleColours, 21> WindowColours{{
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, HighlightColour, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
}};

const QPalette &windowPalette() {
    static const QPalette palette = [] {
        QPalette colours;
        for (const RoleColours &each : WindowColours) {
            colours.setColor(QPalette::Active, each.role, QColor::fromRgba(each.enabled));
            colours.setColor(QPalette::Inactive, each.role, QColor::fromRgba(each.enabled));
            colours.setColor(QPalette::Disabled, each.role, QColor::fromRgba(each.disabled));
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        colours.setColor(QPalette::Accent, QColor::fromRgba(HighlightColour));
#endif
        return colours;
    }();
    return palette;
}

// The style the windows and their controls are drawn in, whatever style the desktop or
// QT_STYLE_OVERRIDE gives the application: Fusion, Qt's own, which draws them in the windows'
// palette. Set on each widget, it also outlasts a style the desktop changes while we run.
QStyle *windowStyle() {
    static QStyle *const style = [] {
        QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        fusion->setParent(QCoreApplication::instance());
        return fusion;
    }();
    return style;
}

Qt::Alignment labelAlignment(const LabelStyle &style) {
    // A left-aligned label keeps its text at the left edge even when the text is Arabic; Qt would
    // otherwise mirror the alignment for right-to-left text.
    const Qt::Alignment horizontal =
        style.alignment == Qt::AlignLeft ? Qt::AlignLeft | Qt::AlignAbsolute : style.alignment;
    return horizontal | Qt::AlignTop;
}
} // namespace

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Zorvanel"));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("io.github.zorvanel.Zorvanel"));
    QApplication::setWindowIcon(programIcon());
    // Hiding a window between games is not closing it.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
}

double pixelsPerTwip() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi / TwipsPerInch;
}

int px(double twips) {
    return static_cast<int>(std::lround(twips * pixelsPerTwip()));
}

QRect pxRect(const QRectF &twips) {
    return {px(twips.left()), px(twips.top()), px(twips.width()), px(twips.height())};
}

float twipsFromPx(int pixels) {
    return static_cast<float>(pixels / pixelsPerTwip());
}

QColor colorOf(std::uint32_t value) {
    if (value & SystemColorFlag) {
        const QPalette &palette = windowPalette();
        switch (value) {
        case SystemColor::Highlight:
            return palette.color(QPalette::Highlight);
        case SystemColor::ActiveBorder:
            // Classic desktops draw the active border in the 3-D face colour; Button is the
            // nearest role Qt has.
            return palette.color(QPalette::Button);
        default: // SystemColor::ButtonText and the rest
            return palette.color(QPalette::WindowText);
        }
    }
    return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>((value >> 16) & 0xFF)};
}

QFont fontOf(const FontSpec &design) {
    // Asking for the stand-in face itself draws the same glyphs, but spares Qt a search of every
    // installed font for the design face, and for its fallbacks, the first time a text is drawn.
    const QString face = QFont::substitute(QString::fromLatin1(design.face));
    QFont font(face);
    const QString latin = QString::fromLatin1(LatinFace);
    if (face.compare(QLatin1String(ArabicFace), Qt::CaseInsensitive) == 0) {
        // Scheherazade has digits and Latin letters of its own, drawn like Times: Arial's come
        // first. The line, and so where a text stands in its label, is then Arial's too.
        font.setFamilies({latin, face});
    } else if (face.compare(latin, Qt::CaseInsensitive) != 0) {
        // Noto Sans Arabic UI has no Latin letters. It stays first, so that the line of an
        // autosized label, the greeting, is tall enough for its Arabic letters.
        font.setFamilies({face, latin});
    }
    font.setPointSizeF(design.points);
    font.setBold(design.bold);
    return font;
}

void prepareToDraw(const QList<LabelDesign> &labels) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The screen's density and resolution, which give the fonts their pixel sizes.
    const qreal ratio = screen->devicePixelRatio();
    const int dotsPerMeter = qRound(screen->logicalDotsPerInch() / 0.0254);
    QImage canvas(QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    for (const LabelDesign &label : labels) {
        // Each text at the same place in a box of the same size as in its window, so that its
        // glyphs fall on the same fractions of a pixel.
        const QRect box(QPoint(), pxRect(label.box).size());
        if (canvas.size() != box.size() * ratio) {
            canvas = QImage(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            canvas.setDevicePixelRatio(ratio);
            canvas.setDotsPerMeterX(dotsPerMeter);
            canvas.setDotsPerMeterY(dotsPerMeter);
        }
        QPainter painter(&canvas);
        painter.setFont(fontOf(label.style.font));
        painter.setLayoutDirection(label.style.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        painter.drawText(box, int(labelAlignment(label.style)), label.text);
    }
}

QIcon programIcon() {
    static const QIcon icon = [] {
        QIcon drawings(QStringLiteral(":/zorvanel/zorvanel.ico"));
        for (const int size : {64, 128})
            drawings.addFile(QStringLiteral(":/zorvanel/zorvanel-%1.png").arg(size));
        return drawings;
    }();
    return icon;
}

QMargins FrameMemory::expected(Frame kind) const {
    const QMargins frame = m_frames[index(kind)];
    if (!frame.isNull())
        return frame;
    return m_frames[index(kind == Frame::ToolWindow ? Frame::Sizable : Frame::ToolWindow)];
}

void FrameMemory::learn(Frame kind, const QMargins &frame) {
    m_frames[index(kind)] = frame;
}

std::size_t FrameMemory::index(Frame kind) {
    return kind == Frame::ToolWindow ? 1 : 0;
}

Form::Form(FrameMemory &frames, const QString &name, const QString &caption, double clientWidth,
           double clientHeight, Frame frame)
    : QWidget(nullptr, Qt::Window)
    , m_frames(frames)
    , m_frame(frame) {
    static const bool accessibleAsWindow = (QAccessible::installFactory(accessibleForm), true);
    Q_UNUSED(accessibleAsWindow);
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(programIcon());
    setFont(fontOf(DefaultFont));
    // Every role set here: none of the desktop's colours reaches the window or its controls.
    setPalette(windowPalette());
    setStyle(windowStyle());
    const QSize size(px(clientWidth), px(clientHeight));
    if (frame == Frame::ToolWindow) {
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        setFixedSize(size);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
        resize(size);
    }
}

QLabel *Form::addLabel(const QString &name, const QString &text, QRectF box,
                       const LabelStyle &style) {
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setStyle(windowStyle());
    label->setFont(fontOf(style.font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colorOf(style.foreColor));
    label->setPalette(palette);
    label->setAlignment(labelAlignment(style));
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
    button->setStyle(windowStyle());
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
    const bool first = !m_placed;
    if (first) {
        m_placed = true;
        placeCentred(m_frames.expected(m_frame));
    }
    describeContent();
    show();
    raise();
    activateWindow();
    if (first) {
        m_framing = true;
        windowHandle()->installEventFilter(this);
    }
}

void Form::placeCentred(const QMargins &frame) {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect outer = rect().marginsAdded(frame);
        outer.moveCenter(screen->availableGeometry().center());
        moveFrameTo(outer.topLeft());
        m_placedAt = outer.topLeft();
        m_placedWith = frame;
    }
}

void Form::moveFrameTo(QPoint corner) {
    // Every move gives the corner of the frame, before the window is on the screen and after
    // alike, so that Qt tells the window manager the same kind of position at every show: the
    // frame's corner, with north-west gravity. A frame-exclusive move would switch the window to
    // its client area's corner with static gravity for good; mutter and metacity leave a hidden
    // window's client area at its frame's corner, which Qt hands back at the next show as the
    // client area's place, and the window would rise by its title bar at every show.
    if (QWindow *window = windowHandle())
        window->setFramePosition(corner);
    else
        move(corner);
}

bool Form::eventFilter(QObject *watched, QEvent *event) {
    if (watched == windowHandle()) {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Expose || type == QEvent::Move) && windowHandle()->isExposed()) {
            if (m_framing)
                learnFrame();
            if (!m_exposed) {
                m_exposed = true;
                Q_EMIT firstExposed();
            }
        } else if (type == QEvent::Hide) {
            m_framing = false;
        }
        if (!m_framing && m_exposed)
            watched->removeEventFilter(this);
    }
    return QWidget::eventFilter(watched, event);
}

void Form::learnFrame() {
    // Asked of the platform window: QWidget keeps a copy of the frame that may not have caught
    // up with the window manager yet.
    const QMargins frame = windowHandle()->frameMargins();
    // No frame at all until the window manager has framed the window: metacity, mutter and
    // openbox have framed it by the time it is first exposed, KWin only some moments later.
    if (frame.isNull())
        return;
    m_framing = false;
    m_frames.learn(m_frame, frame);
    // Centred again if the frame is not the one it was centred with, unless the window no longer
    // stands where it was put: then the user has moved it already.
    if (frame != m_placedWith && windowHandle()->framePosition() == m_placedAt)
        placeCentred(frame);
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

} // namespace zorvanel::ui
