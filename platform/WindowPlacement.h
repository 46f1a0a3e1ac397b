#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tutor {

// What a window manager's frame may add around a window's client area, in
// logical pixels. The frame comes only after the first show, so a window
// placed before it must allow for one: a title bar and thin borders as the
// common desktops draw them. Too much only pulls a window that nearly fills
// the screen up a little; too little lets its bottom edge run off.
inline constexpr QMargins kFrameAllowance{4, 32, 4, 8};

// Where the frame's top-left corner of a window goes when it is first shown,
// for a client area of the given size in freeArea (a screen less its panels).
// On each axis the client area is centred in freeArea, then moved back as far
// as the window with frame needs to end inside it, but never past freeArea's
// start: a window larger than the free area keeps its size, and its title
// bar and the buttons on it stay on the screen.
QPoint openingFramePosition(const QSize& client, const QMargins& frame, const QRect& freeArea);

// Moves a window not yet shown to where openingFramePosition puts it on the
// primary screen, the screen the program's windows open on. A window
// manager keeps a position set this way and puts the frame's corner there.
void placeForFirstShow(QWidget& window);

}  // namespace tutor
