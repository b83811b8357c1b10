/*
 * Shows a white, frameless, always-on-top start window of fixed 392×273 pixels, with the caption
 * and logo text as centred labels. It can also show a picture read from the start directory,
 * scaled to splashPictureSize. The window centres itself on the primary screen and closes through
 * a single-shot timer after LifetimeMs. Because it deletes itself on close, no pointer to it may
 * be used after that.
 */
#include "SplashWin.h"

#include "app/ShellRules.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>

namespace ardulen {

TfrmSplashWin::TfrmSplashWin(const QString& caption, const QString& logo,
                             const QString& startDirectory, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplashWin"));
    // With this attribute, the close triggered by the timer also destroys the widget and its
    // labels.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(392, 273);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    auto* title = new QLabel(caption, this);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSize(16);
    title->setFont(big);
    title->setAlignment(Qt::AlignHCenter);
    // The labels use fixed pixel positions in the fixed-size window: the caption band starts at y
    // 190 and the logo band at y 230.
    title->setGeometry(0, 190, width(), 32);
    auto* small = new QLabel(logo, this);
    QFont smallFont = small->font();
    smallFont.setBold(true);
    small->setFont(smallFont);
    small->setAlignment(Qt::AlignHCenter);
    small->setGeometry(0, 230, width(), 24);

    m_picture = new QLabel(this);
    const QDir dir(startDirectory);
    // The BMP is tried first; the first file that reads as a picture wins, and if neither does,
    // the picture label stays empty.
    for (const char* name : {"Desktop.bmp", "Desktop.jpg"}) {
        QImageReader reader(dir.filePath(QString::fromLatin1(name)));
        // A hostile file must not make us allocate gigabytes.
        reader.setAllocationLimit(64);
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        const QSize shown = splashPictureSize(image.size());
        m_picture->setPixmap(QPixmap::fromImage(
            image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        // The picture is centred horizontally and around y 105; for a 200×150 picture, x is
        // (392-200)/2 = 96 and y is 105-75 = 30.
        m_picture->setGeometry((width() - shown.width()) / 2, 105 - shown.height() / 2,
                               shown.width(), shown.height());
        break;
    }

    // Without a primary screen the window keeps its default position.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    m_close.setSingleShot(true);
    connect(&m_close, &QTimer::timeout, this, &QWidget::close);
    m_close.start(LifetimeMs);
}

} // namespace ardulen
