/*
 * Works out where a window's frame corner goes before the window is first shown, and moves the
 * window there on the primary screen. On each axis the client area is centred in the free area,
 * then pulled back so the window with its frame ends inside that area, but never before the area's
 * start.
 */
#include "platform/WindowPlacement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tutor {

namespace {

// Clamps the centred start so the framed length ends inside the area, with the area's start
// winning. For example, start 0, length 1000, framed 1100 and centred -40 gives min(-40, -100) =
// -100, then max(0, -100) = 0.
int along(int centred, int areaStart, int areaLength, int framedLength) {
    return std::max(areaStart, std::min(centred, areaStart + areaLength - framedLength));
}

}  // namespace

QPoint openingFramePosition(const QSize& client, const QMargins& frame, const QRect& freeArea) {
    const QPoint centred = freeArea.center() - QPoint(client.width() / 2, client.height() / 2);
    return {along(centred.x(), freeArea.left(), freeArea.width(),
                  client.width() + frame.left() + frame.right()),
            along(centred.y(), freeArea.top(), freeArea.height(),
                  client.height() + frame.top() + frame.bottom())};
}

void placeForFirstShow(QWidget& window) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    window.move(openingFramePosition(window.size(), kFrameAllowance, screen->availableGeometry()));
}

}  // namespace tutor
