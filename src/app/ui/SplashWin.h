#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace ardulen {

// The start picture: caption, logo text and "Desktop.bmp"/"Desktop.jpg" of the start
// directory; closes itself after five seconds.
class TfrmSplashWin : public QWidget {
    Q_OBJECT
public:
    static constexpr int LifetimeMs = 5000;
    TfrmSplashWin(const QString& caption, const QString& logo, const QString& startDirectory,
                  QWidget* parent = nullptr);
    QLabel* picture() const { return m_picture; }

private:
    QLabel* m_picture = nullptr;
    QTimer m_close;
};

} // namespace ardulen
