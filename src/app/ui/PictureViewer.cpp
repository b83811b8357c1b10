/*
 * Shows one picture file in a child window. A centred label inside a resizable scroll area fills
 * the widget, and load reads the file through QImageReader, puts it on the label and records its
 * size.
 */
#include "PictureViewer.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ardulen {

PictureViewer::PictureViewer(const QString& caption, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPictureViewer"));
    setWindowTitle(caption);
    auto* scroll = new QScrollArea(this);
    m_label = new QLabel(scroll);
    m_label->setAlignment(Qt::AlignCenter);
    scroll->setWidget(m_label);
    // Resizable, so the label fills the area and a small picture sits centred while a larger one
    // scrolls.
    scroll->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    resize(640, 480);
}

bool PictureViewer::load(const QString& path, QString* error) {
    QImageReader reader(path);
    // A hostile file must not make us allocate without bound (megabytes).
    reader.setAllocationLimit(256);
    const QImage image = reader.read();
    // On failure the label and the stored size stay as they were.
    if (image.isNull()) {
        if (error)
            *error = reader.errorString();
        return false;
    }
    m_size = image.size();
    m_label->setPixmap(QPixmap::fromImage(image));
    return true;
}

} // namespace ardulen
