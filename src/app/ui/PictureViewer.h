#pragma once

#include <QWidget>

class QLabel;

namespace ardulen {

// A picture file in a child window, captioned with the file name.
class PictureViewer : public QWidget {
    Q_OBJECT
public:
    explicit PictureViewer(const QString& caption, QWidget* parent = nullptr);
    // False (and nothing shown) when the file is not a readable picture.
    bool load(const QString& path, QString* error);
    QSize pictureSize() const { return m_size; }

private:
    QLabel* m_label = nullptr;
    QSize m_size;
};

} // namespace ardulen
