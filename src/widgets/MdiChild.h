#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>

namespace ardulen {

// Shows `window` as a child of `area` that frees itself when closed and calls its
// FormActivate() whenever it becomes the active child.
template <class Window>
Window* ShowMdiChild(QMdiArea& area, std::unique_ptr<Window> made) {
    Window* window = made.release(); // the sub-window owns it from here
    QMdiSubWindow* sub = area.addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<Window> guard(window);
    QObject::connect(&area, &QMdiArea::subWindowActivated, window,
                     [guard, sub](QMdiSubWindow* active) {
                         if (guard && active == sub)
                             guard->FormActivate();
                     });
    return window;
}

} // namespace ardulen
